#pragma once

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"

namespace vorrel::city {

/// A power line on wooden poles, in three sagging spans from a source to the plant's wall. Its wire is the renderer
/// that the plant turns dark when that source stops.
MeshRenderer& AddPowerCable(Scene& scene, const std::string& name, const Vec3& from, const Vec3& to,
                            const MaterialPtr& lit);

/// A material that glows, for lit cables and lamps.
MaterialPtr GlowingMaterial(const Color& color, float glow);

} // namespace vorrel::city
