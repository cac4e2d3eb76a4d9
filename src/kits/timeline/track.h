#pragma once

namespace vorrel {

/// The stretch of a timeline that one frame covers, in seconds.
struct TimelineStep {
    float from = 0.0f; ///< Below 0 in the first frame, so that what is set for time 0 is passed too.
    float to = 0.0f;
    bool isSeek = false; ///< The time jumped here.

    bool Passes(float time) const { return from < time && time <= to; }
};

/// One strand of a timeline.
class Track {
public:
    virtual ~Track() = default;

    virtual void Begin() {}
    virtual void Evaluate(const TimelineStep& step) = 0;
    virtual void End() {}
};

} // namespace vorrel
