#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace vorrel::models {

/// A column of light that narrows as it rises from its foot, seen from across the city: it marks where to go.
/// Draw it with `GlowLook()`, which adds it to what lies behind.
MeshPtr LightBeam(const Color& color, float footRadius, float height);

MaterialPtr GlowLook();

} // namespace vorrel::models
