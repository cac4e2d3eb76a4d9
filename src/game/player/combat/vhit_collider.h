#pragma once

#include "game/player/combat/hit_collider.h"
#include "game/player/combat/v_attack_type.h"

namespace vorrel {

/// One of the player's attack volumes. Between an Enable and the next, it hits each receiver at most once.
class VHitCollider : public HitCollider {
public:
    static constexpr const char* noEffectTag = "NoHitFX"; ///< Hits on objects with this tag play no effect.

    VAttackType vAttackType = VAttackType::Other;

    void Enable() override;

protected:
    void OnFirstFrame() override { Disable(); }
    void OnTriggerEnter(Collider& other) override;

private:
    /// False when the object has been hit already.
    bool Record(SceneObject& target);

    std::vector<Ref<SceneObject>> AttackedObjects;
};

} // namespace vorrel
