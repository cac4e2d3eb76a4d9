#pragma once

#include "engine/audio/audio_clip.h"

namespace vorrel::sounds {

/// The giant dog's lines, by the number its animations give: a growl, a bark as it punches, a howl as it rears up, a
/// huff as it stamps, a dazed whine, a yelp when an arm is torn off, and a spinning yowl.
const std::vector<AudioClipPtr>& DogVoices();

} // namespace vorrel::sounds
