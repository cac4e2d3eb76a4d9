#include "game/player/combat/vhit_collider.h"

#include "engine/physics/collider.h"
#include "game/player/combat/damage_manager.h"
#include "game/player/combat/own_body.h"

namespace vorrel {

void VHitCollider::Enable()
{
    HitCollider::Enable();
    AttackedObjects.clear();
    EnsureOwnBody(Object());
}

void VHitCollider::OnTriggerEnter(Collider& other)
{
    // A trigger takes no damage, so it must not use up its object's one hit either.
    if (!other.IsTrigger() && Record(DamageManager::TargetOf(other)))
        DamageManager::DamageFromDeer(other, vAttackType, {}, other.Object().tag != noEffectTag);
}

bool VHitCollider::Record(SceneObject& target)
{
    if (std::ranges::count(AttackedObjects, Ref<SceneObject>(target)) > 0)
        return false;
    AttackedObjects.emplace_back(target);
    return true;
}

} // namespace vorrel
