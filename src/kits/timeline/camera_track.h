#pragma once

#include "engine/scene/scene_object.h"
#include "kits/timeline/keys.h"
#include "kits/timeline/track.h"

namespace vorrel {

class VirtualCamera;

/// Where a camera stands and what it looks at, in the space of the rig's parent.
struct Framing {
    Vec3 position;
    Vec3 target;
    float fieldOfView = 45.0f;

    Framing operator+(const Framing& o) const
    {
        return {position + o.position, target + o.target, fieldOfView + o.fieldOfView};
    }
    Framing operator-(const Framing& o) const { return *this + o * -1.0f; }
    Framing operator*(float factor) const { return {position * factor, target * factor, fieldOfView * factor}; }
};

/// Takes over the view for as long as its timeline plays.
class CameraTrack : public Track {
public:
    /// Makes the track's own camera below `stage`, in whose space the shots are given. Impulses shake it.
    void BuildRig(SceneObject& stage);

    /// Cuts to `from` at `start` and moves to `to` by `end`. Add shots in order.
    CameraTrack& Shot(float start, float end, const Framing& from, const Framing& to, Ease ease = Ease::InOutSine);

    void Begin() override;
    void Evaluate(const TimelineStep& step) override;
    void End() override;

private:
    Ref<VirtualCamera> rig;
    Keys<Framing> framings;
};

} // namespace vorrel
