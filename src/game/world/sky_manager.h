#pragma once

#include "game/core/singleton_behaviour.h"

namespace vorrel {

class SkyCycleManager;

/// Keeps the sky at the time of the city's clock.
class SkyManager : public SingletonBehaviour<SkyManager> {
public:
    Template skyboxCycleManagerObj;
    Template skyboxDayNightCycle;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    Ref<SkyCycleManager> cycle;
};

} // namespace vorrel
