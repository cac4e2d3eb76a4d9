#pragma once

#include "engine/audio/audio_clip.h"

namespace vorrel::sounds {

/// A ride's four engine loops, at pitch 1: the game raises their pitch with the speed.
struct EngineLoops {
    AudioClipPtr accelHigh, accelLow, decelHigh, decelLow;
};

/// The present's are petrol engines that rumble and rasp; the future's hum and whine.
EngineLoops EngineSounds(bool isFuture);

/// The knock of a ride against something hard.
const AudioClipPtr& VehicleKnock();

} // namespace vorrel::sounds
