#pragma once

#include "content/creatures/rig/sculptor.h"

namespace vorrel {

/// The shapes that an Anatomy leaves open, in metres.
struct QuadrupedBody {
    Paint coat;
    Paint stockings; ///< The lower legs.
    Paint hooves;
    float depth = 1.1f; ///< The barrel's height as a multiple of its width.
    Vec2 neckRoot;      ///< Radii.
    Vec2 neckEnd;
    float thighRadius;
    float hoofRadius;
};

/// From the rump to the breast.
void AddBarrel(Sculptor& model, const Anatomy& anatomy, const QuadrupedBody& body);

/// A police vest that fits the barrel. It leaves the model bound to the middle of the back.
void AddVest(Sculptor& model, const Anatomy& anatomy, const QuadrupedBody& body);

void AddNeckAndLegs(Sculptor& model, const Anatomy& anatomy, const QuadrupedBody& body);

/// A thin tail that hangs from its bone and ends in a tuft.
void AddTuftedTail(Sculptor& model, float length, const Paint& cord, const Paint& tuft);

} // namespace vorrel
