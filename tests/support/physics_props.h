#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace vorrel::props {

inline BoxCollider& Block(const Vec3& position, const Vec3& size = Vec3(1.0f), Layer layer = Layer::Default)
{
    SceneObject& object = NewObject("Block");
    object.SetPosition(position);
    object.SetLayer(layer);
    auto& box = object.Add<BoxCollider>();
    box.size = size;
    return box;
}

/// A thin slab whose top is at height 0.
inline BoxCollider& Floor()
{
    return Block({0, -0.05f, 0}, {600, 0.1f, 600}, Layer::Ground);
}

/// A square of two triangles at height 0 that faces up.
inline MeshCollider& Sheet(float side = 600.0f)
{
    auto mesh = std::make_shared<Mesh>();
    for (const Vec3& corner : {Vec3(-1, 0, -1), Vec3(-1, 0, 1), Vec3(1, 0, 1), Vec3(1, 0, -1)})
        mesh->vertices.push_back({corner * side * 0.5f});
    mesh->indices = {0, 1, 2, 0, 2, 3};
    mesh->Commit();
    auto& collider = NewObject("Sheet").Add<MeshCollider>();
    collider.mesh = mesh;
    return collider;
}

inline Rigidbody& Crate(const Vec3& position, const Vec3& size = Vec3(1.0f))
{
    return Block(position, size).Object().Add<Rigidbody>();
}

/// A crate that feels neither gravity nor drag.
inline Rigidbody& Floater(const Vec3& position, const Vec3& size = Vec3(1.0f))
{
    Rigidbody& body = Crate(position, size);
    body.SetUseGravity(false);
    body.SetDrag(0.0f, 0.0f);
    return body;
}

} // namespace vorrel::props
