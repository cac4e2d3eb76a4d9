#pragma once

#include "engine/scene/component.h"
#include "kits/timeline/track.h"

namespace vorrel {

/// A component whose time a timeline can set.
class TimeControl : public Component {
public:
    /// In seconds since its track took control.
    virtual void SetTime(double seconds) = 0;
    // The design gives the interface these two callbacks, though no control of ours does anything in them.
    virtual void OnControlTimeStart() {}
    virtual void OnControlTimeStop() {}
};

/// Drives a TimeControl from a time in the timeline to its end.
class ControlTrack : public Track {
public:
    Ref<TimeControl> control;
    float from = 0.0f;

    void Evaluate(const TimelineStep& step) override
    {
        if (!control || step.to < from)
            return;
        if (!std::exchange(isInControl, true))
            control->OnControlTimeStart();
        control->SetTime(step.to - from);
    }

    void End() override
    {
        if (std::exchange(isInControl, false) && control)
            control->OnControlTimeStop();
    }

private:
    bool isInControl = false;
};

} // namespace vorrel
