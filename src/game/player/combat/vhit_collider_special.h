#pragma once

#include "game/core/update_from_ex.h"
#include "game/player/combat/v_attack_type.h"

namespace vorrel {

/// The attack volume of something that the player rides: it hurts what it runs into, and with an attack that has an
/// interval it goes on hurting what it pushes against.
class VHitColliderSpecial : public UpdateFromEx {
public:
    VAttackType vAttackType = VAttackType::Other;
    float minInterval = 0.1f; ///< Seconds between two hits on entry.
    bool IsActive = true;

protected:
    void OnFirstFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

private:
    void Hit(Collider& other);

    float lastDamageTime = 0.0f;
    bool hasInterval = false;
    bool isHarmony = false; ///< It belongs to a harmless animal, whose hits play no effect.
};

} // namespace vorrel
