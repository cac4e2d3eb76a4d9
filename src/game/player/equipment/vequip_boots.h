#pragma once

#include "game/player/equipment/vequipment.h"
#include "game/player/vstate.h"

#include <map>

namespace vorrel {

/// Running boots: the deer and the human run twice as fast, and the boots that fit the current body show.
class VEquip_Boots : public VEquipment {
public:
    static constexpr float speedFactor = 2.0f;

    std::map<VSTATE, std::vector<Ref<SceneObject>>> Boots; ///< Under Normal, Human and Ride.

    void StateChanged(VSTATE vSTATE);
    void OnEquip() override;
    void OnUnequip() override;

private:
    void HideAll();
    void SetSpeed(float factor);

    float appliedFactor = 1.0f;
};

} // namespace vorrel
