#pragma once

#include "game/core/singleton_behaviour.h"

namespace vorrel {

/// The global pause, with everything that must go along with it. Pauses do not nest: the last call wins.
class TimeScaleManager : public SingletonBehaviour<TimeScaleManager> {
public:
    /// 0 while paused.
    static float TimeScale();
    static void ToZero();
    static void ToOne();
};

} // namespace vorrel
