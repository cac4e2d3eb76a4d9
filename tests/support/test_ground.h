#pragma once

#include "engine/navigation/nav_mesh_surface.h"
#include "engine/physics/collider.h"

namespace vorrel {

/// A fixed box.
inline SceneObject& AddBlock(const Vec3& centre, const Vec3& size, Layer layer = Layer::Default)
{
    return Instantiate({"Block",
                        [=](SceneObject& block) {
                            block.SetLayer(layer);
                            block.Add<BoxCollider>().size = size;
                        }},
                       {centre});
}

/// A square of flat ground round the origin, with a navigation mesh that reaches well beyond it.
inline void AddWalkableGround(float width)
{
    AddBlock({0, -0.5f, 0}, {width, 1, width}, Layer::Ground);
    NewObject("Navigation").Add<NavMeshSurface>().bounds = Bounds::Around({}, {width + 40, 20, width + 40});
}

} // namespace vorrel
