#pragma once

#include "kits/timeline/track.h"

#include <functional>
#include <vector>

namespace vorrel {

/// Calls functions at their times, also when a seek passes them. List them in order.
class SignalTrack : public Track {
public:
    struct Signal {
        float time = 0.0f;
        std::function<void()> fire;
    };

    std::vector<Signal> signals;

    void Evaluate(const TimelineStep& step) override
    {
        for (const Signal& signal : signals) {
            if (step.Passes(signal.time))
                signal.fire();
        }
    }
};

} // namespace vorrel
