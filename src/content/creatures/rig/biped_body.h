#pragma once

#include "content/creatures/rig/sculptor.h"

namespace vorrel {

/// The shapes and clothes that an Anatomy leaves open, in metres.
struct BipedBody {
    Paint shirt, forearms, hands;
    Paint trousers, shins, feet;
    Vec2 hips; ///< Radii, sideways and from front to back.
    Vec2 waist;
    Vec2 shoulders;
    float handRadius;
    Vec3 footSize;
};

/// Everything but the head.
void AddBipedBody(Sculptor& model, const Anatomy& anatomy, const BipedBody& body);

/// A tube from the collar into the head, out of sight at rest, that stretches after a head that leaves its place, as
/// one does that reaches for food.
void AddStretchingNeck(Sculptor& model, const Anatomy& anatomy, const Paint& skin, float radius);

} // namespace vorrel
