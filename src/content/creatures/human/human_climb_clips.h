#pragma once

#include "content/creatures/rig/anatomy.h"
#include "engine/animation/animator_state.h"

namespace vorrel {

/// The human hanging from ledges and on ladders. Every move of the body comes from root motion: the climb's code only
/// holds the body in front of the edge.
struct HumanClimbClips {
    std::vector<BlendTree::Child> braced, hanging; ///< By the sideways input -1..1: shimmying left, still, right.
    std::vector<BlendTree::Child> ladder;          ///< By the forward input -1..1: down, still, up.
    ClipPtr lookToJump;
    ClipPtr braceFromDown, braceFromTop, beginHang;
    ClipPtr bracedClimbUp, hangClimbUp, hopUp, jumpBack, jumpLeft, jumpRight;
    ClipPtr dropBraced, dropHang, hangToBraced, bracedToHang;
    ClipPtr bracedTurnLeft, bracedTurnRight, hangTurnLeft, hangTurnRight;
    ClipPtr stepUp, lowerClimb;
    ClipPtr dropToLedge; ///< Over a walkway's edge, turning about, to hang below it.
};

HumanClimbClips MakeHumanClimbClips(const Anatomy& anatomy);

} // namespace vorrel
