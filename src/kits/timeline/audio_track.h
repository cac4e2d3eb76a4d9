#pragma once

#include "engine/audio/audio_source.h"
#include "kits/timeline/track.h"

namespace vorrel {

/// Plays sounds at their times. A seek plays none of those that it passes, and the timeline's end cuts them off.
class AudioTrack : public Track {
public:
    struct Cue {
        float time = 0.0f;
        AudioClipPtr clip;
        float volume = 1.0f;
    };

    Ref<AudioSource> source; ///< For this track alone.
    std::vector<Cue> cues;

    void Begin() override { SetSourceEnabled(true); }
    void End() override { SetSourceEnabled(false); }

    void Evaluate(const TimelineStep& step) override
    {
        for (const Cue& cue : cues) {
            if (source && !step.isSeek && step.Passes(cue.time))
                source->PlayOneShot(cue.clip, cue.volume);
        }
    }

private:
    void SetSourceEnabled(bool isEnabled)
    {
        if (source)
            source->SetEnabled(isEnabled);
    }
};

} // namespace vorrel
