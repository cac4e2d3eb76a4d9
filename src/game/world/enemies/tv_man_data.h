#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/render/material.h"

namespace vorrel {

/// One channel of the enemy with a television for a head.
struct TVManAsset {
    std::string TName;
    MaterialPtr TMaterial;
    AudioClipPtr TVoice;
};

struct TVManData {
    float TVChangeInterval = 3.0f; ///< Seconds between channel changes.
    float TVNoiseTime = 0.5f;      ///< Seconds of noise during a change.
    MaterialPtr TVNoiseMaterial;
    std::vector<TVManAsset> TVManAssets;
};

} // namespace vorrel
