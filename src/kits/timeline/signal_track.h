#pragma once

#include "kits/timeline/track.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace vorrel {

/// Calls functions at their times, also when a seek passes them.
class SignalTrack : public Track {
public:
    struct Signal {
        float time = 0.0f;
        std::function<void()> fire;
        bool isOnlyForShow = false; ///< A seek leaves it out.
    };

    void Add(Signal signal)
    {
        const auto later = std::ranges::upper_bound(signals, signal.time, {}, &Signal::time);
        signals.insert(later, std::move(signal));
    }

    void Evaluate(const TimelineStep& step) override
    {
        for (const Signal& signal : signals) {
            if (step.Passes(signal.time) && !(step.isSeek && signal.isOnlyForShow))
                signal.fire();
        }
    }

private:
    std::vector<Signal> signals; ///< By time.
};

} // namespace vorrel
