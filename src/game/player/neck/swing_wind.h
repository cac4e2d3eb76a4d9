#pragma once

#include "engine/audio/audio_clip.h"
#include "game/core/update_from_ex.h"

namespace vorrel {

class AudioSource;
class HeadController;
class TrailRenderer;

/// Makes a swing on the neck sound and look fast: the wind rises and brightens with the speed, a swoosh goes with a
/// fast release, and streaks trail from the hooves.
class SwingWind : public UpdateFromEx {
public:
    Ref<HeadController> neck;
    Ref<AudioSource> wind;      ///< A loop; this sets its volume and pitch.
    AudioClipPtr releaseSwoosh; ///< Optional.
    std::vector<Ref<TrailRenderer>> streaks;

    float quietBelow = 7.0f; ///< m/s: the wind is silent this slow.
    float loudAt = 30.0f;    ///< m/s: and at its loudest this fast.
    float lowPitch = 0.75f;
    float highPitch = 1.5f;
    float fade = 6.0f;          ///< The rate, per second, at which the wind follows the speed.
    float swooshAbove = 12.0f;  ///< m/s: a slower release makes no swoosh.
    float streaksAbove = 15.0f; ///< m/s.

    void UpdateMe() override;

protected:
    void OnFirstFrame() override;

private:
    float rush = 0.0f;
    bool wasStuck = false;
};

} // namespace vorrel
