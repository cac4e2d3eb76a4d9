#pragma once

#include "kits/modelling/model_builder.h"

namespace vorrel {

/// A ring with everything about it settled.
struct LoftSection {
    Vec3 centre;
    Vec2 radius;
    Paint paint;
    Binding binding;
    Vec3 right{};
    Vec3 up{};
};

/// Fills in what the rings leave unset, adds the smoothing rings and turns each one square to the path.
/// Fewer than two rings make no path.
std::vector<LoftSection> LoftPath(const std::vector<Ring>& rings, const LoftOptions& options, Paint paint,
                                  const Binding& binding);

} // namespace vorrel
