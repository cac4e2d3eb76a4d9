#pragma once

#include "content/creatures/rig/anatomy.h"
#include "engine/animation/animator_controller.h"

namespace vorrel {

/// The animator bools of a townsperson or park animal, each set while the brain is in that activity.
namespace resident {

inline const std::string rest = "Rest"; ///< The second idle: grazing for animals, a stretch for people.
inline const std::string walk = "Walk"; ///< The gaits follow the ground speed in "MoveSpeed" whatever is set.
inline const std::string run = "Run";
inline const std::string attack = "Attack";
inline const std::string death = "Death"; ///< Never cleared: a dead animal stays down.
inline const std::string sit = "Sit";     ///< At a desk.

/// The states of a walker steered by speed and heading ("Speed", "AngularSpeed" and "Direction"): it stands, walks,
/// turns on the spot, and plants a foot to turn sharply to either side as it walks.
inline const std::string standing = "Locomotion.Idle";
inline const std::string turningOnSpot = "Locomotion.TurnOnSpot";
inline const std::string plantTurnLeft = "Locomotion.PlantNTurnLeft";
inline const std::string plantTurnRight = "Locomotion.PlantNTurnRight";
inline const std::string walking = "Locomotion.WalkRun";

} // namespace resident

/// The clips a townsperson or park animal plays, besides its gaits. Events name the sound hooks that they call:
/// "AnimalSound" and "Eating" while it grazes, "Attacking", "Death", "Sleeping" while it sits, and each gait's
/// "Footstep".
struct ResidentClips {
    std::vector<BlendTree::Child> gaits; ///< By ground speed, standing first.
    ClipPtr attack;
};

ControllerPtr ResidentAnimation(const Anatomy& anatomy, const ResidentClips& clips);

/// A four-legged creature lowers its head to the ground, a two-legged one bows and stretches.
ClipPtr GrazeClip(const Anatomy& anatomy);

/// Folds its legs and settles on its seat.
ClipPtr SitClip(const Anatomy& anatomy);

/// Keels over onto its side and stays there.
ClipPtr KeelOverClip(const Anatomy& anatomy);

/// A lunge of head and shoulders.
ClipPtr ButtClip(const Anatomy& anatomy);

} // namespace vorrel
