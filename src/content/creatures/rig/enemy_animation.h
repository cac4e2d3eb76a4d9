#pragma once

#include "engine/animation/animator_controller.h"
#include "game/player/combat/hit_collider.h"

namespace vorrel {

/// The parts of a body that a "HitStart" event arms.
namespace strike {

constexpr int leftHand = int(HitType::LEFT_HAND);
constexpr int rightHand = int(HitType::RIGHT_HAND);
constexpr int hands = leftHand | rightHand;
constexpr int legs = int(HitType::LEFT_LEG) | int(HitType::RIGHT_LEG);
constexpr int head = int(HitType::HEAD);

} // namespace strike

/// Marks the time in which a blow can land, as parts of the clip. Add strikes in the order of time.
void AddStrike(AnimationClip& clip, float from, float to, int parts);

struct EnemyClips {
    std::vector<BlendTree::Child> gaits;
    ClipPtr attack;
    ClipPtr hit;
    ClipPtr push; ///< Optional, as are the rest.
    ClipPtr greet;
    ClipPtr dance;
    /// More states, each played while the bool of its name is set.
    std::vector<std::pair<std::string, ClipPtr>> moves;
};

/// A copy of the clip whose events are these, at these parts of its length, and its strikes if it keeps them.
ClipPtr WithCues(const ClipPtr& clip, std::initializer_list<std::pair<const char*, float>> cues,
                 bool keepsStrikes = false);

/// The state machine that every creature of the bestiary has.
ControllerPtr EnemyAnimation(const EnemyClips& clips);

} // namespace vorrel
