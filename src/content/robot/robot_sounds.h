#pragma once

#include "engine/audio/audio_clip.h"

namespace vorrel::sounds {

/// A heavy metal foot coming down.
const AudioClipPtr& RobotStep();

/// The robot's twin cannon.
const AudioClipPtr& RobotShot();

/// Machinery starting up, for the robot's arrival.
const AudioClipPtr& RobotPowerUp();

/// A rising shimmer, for the portal opening.
const AudioClipPtr& PortalOpening();

} // namespace vorrel::sounds
