#pragma once

#include "engine/animation/animator.h"
#include "game/player/equipment/vequipment.h"

namespace vorrel {

/// A fish worn on the head, with a snorkel. Holding the attack makes it thrash and spit; the spit's volume in its
/// template does the damage.
class VEquip_Fish : public VEquipment {
public:
    Ref<Animator> animator; ///< Takes the float "Speed".
    float r_high = 3.0f;
    float r_low = 1.0f;
    Ref<SceneObject> snorkel;

    void OnEquip() override;
    void OnUnequip() override;
    void Use_Start() override;
    void Use_Finish() override;

private:
    void SetSpeed(float speed);
};

} // namespace vorrel
