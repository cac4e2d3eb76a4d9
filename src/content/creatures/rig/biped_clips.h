#pragma once

#include "content/creatures/rig/anatomy.h"
#include "content/creatures/rig/enemy_animation.h"

namespace vorrel {

/// Idle, walk and run; a right and a left punch; a flinch and a push.
EnemyClips BipedClips(const Anatomy& anatomy);

/// Idle, and hops on both feet.
std::vector<BlendTree::Child> HoppingGaits(const Anatomy& anatomy);

/// An attack that brings both fists down on the ground.
ClipPtr SmashClip(const Anatomy& anatomy);

ClipPtr GreetClip(const Anatomy& anatomy);
ClipPtr DanceClip(const Anatomy& anatomy);

} // namespace vorrel
