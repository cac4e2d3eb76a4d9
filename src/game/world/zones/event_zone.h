#pragma once

#include "game/core/constant_scriptable.h"
#include "game/core/update_from_ex.h"
#include "game/world/zone_type.h"

namespace vorrel {

/// Marks the trigger on its object as a zone.
class EventZone : public UpdateFromEx {
public:
    ZoneType zoneType = ZoneType::Other;

protected:
    void OnCreated() override { order = ApplicationUpdateOrder::EventZone; }
    void OnFirstFrame() override { Object().tag = ConstantScriptable::Tag_Zone; }
};

} // namespace vorrel
