#pragma once

#include "engine/animation/animator.h"
#include "kits/timeline/keys.h"
#include "kits/timeline/track.h"

namespace vorrel {

/// Moves one actor about the stage and cues its animator. Keys are relative to its parent; empty ones are left alone.
class ActorTrack : public Track {
public:
    struct Cue {
        float time = 0.0f;
        std::function<void(Animator&)> apply; ///< Sets parameters, or fades to a state.
    };

    Ref<SceneObject> actor;
    Keys<Vec3> positions;
    Keys<Vec3> eulerAngles;
    Keys<Vec3> scales;
    std::vector<Cue> cues; ///< For the Animator on the actor, which runs on real time while the timeline plays.

    void Begin() override;
    void Evaluate(const TimelineStep& step) override;
    void End() override;

private:
    Ref<Animator> animator;
    bool usedRealTime = false;
};

} // namespace vorrel
