/*
 * Switches an attack volume on and off through its capsule, which is looked up when first needed.
 */
#include "game/player/combat/hit_collider.h"

#include "engine/physics/collider.h"

namespace vorrel {

void HitCollider::Disable()
{
    if (CapsuleCollider* capsule = Capsule())
        capsule->SetEnabled(false);
}

void HitCollider::Enable()
{
    if (CapsuleCollider* capsule = Capsule()) {
        // Made a trigger before it is enabled, so it does not go live solid.
        capsule->SetTrigger(true);
        capsule->SetEnabled(true);
    }
}

CapsuleCollider* HitCollider::Capsule()
{
    if (!capsuleCollider)
        capsuleCollider = Object().Get<CapsuleCollider>();
    return capsuleCollider.Get();
}

} // namespace vorrel
