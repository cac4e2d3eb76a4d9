#pragma once

#include "game/core/singleton_behaviour.h"

namespace vorrel {

enum class EraType { Normal, Future, BossDeer, Space };

/// Says which era of the city a scene plays in.
class EraManager : public SingletonBehaviour<EraManager> {
public:
    EraType _CurrentEra = EraType::Normal;

    /// Normal in a scene without an era manager.
    static EraType CurrentEra() { return Instance() ? Instance()->_CurrentEra : EraType::Normal; }
};

} // namespace vorrel
