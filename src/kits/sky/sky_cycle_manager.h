#pragma once

#include "engine/scene/component.h"

namespace vorrel {

/// The time of day that a DayNightCycle shows.
class SkyCycleManager : public Component {
public:
    float progress = 40.0f;    ///< In percent of a day: 0 is midnight, 50 noon. It may run past 100.
    bool isPaused = false;     ///< Otherwise the progress advances by itself.
    float dayLength = 1440.0f; ///< In seconds of game time.

    /// 0..24.
    float Hour() const;

protected:
    void OnFrame() override;
};

} // namespace vorrel
