#pragma once

#include "game/core/update_from_ex.h"

namespace vorrel {

/// Tells the zone manager which zone the trigger on its object is in. The first zone holds until any zone is left.
class VZoneChecker : public UpdateFromEx {
protected:
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

} // namespace vorrel
