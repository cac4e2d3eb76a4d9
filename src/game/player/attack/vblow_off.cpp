#include "game/player/attack/vblow_off.h"

#include "engine/physics/collider.h"
#include "engine/time/clock.h"
#include "game/core/data_asset_registry.h"
#include "game/player/combat/damage_manager.h"
#include "game/player/combat/effect_manager.h"
#include "game/player/neck/head_controller.h"
#include "game/player/vorrel_manager.h"
#include "game/vehicles/traffic/car_path.h"

namespace vorrel {

void VBlowOff::BlowOff(const Vec3& hitPos)
{
    const Vec3 direction = Horizontal(Normalized(Object().Position() - hitPos)) + axis::up;
    Throw(direction, DataAssetRegistry::Constant().FORCE_LARGE);
}

void VBlowOff::ThrowFrom(const Vec3& from, float back, float up)
{
    const Vec3 velocity = Normalized(Horizontal(Object().Position() - from)) * back + axis::up * up;
    // The spin grows with the throw, as the blow's does with its force.
    const float speed = Length(velocity);
    if (speed > 0.0f)
        Throw(velocity / speed, speed);
}

void VBlowOff::Throw(const Vec3& direction, float force)
{
    if (lastBlowOffTime && Time().Now() - *lastBlowOffTime < invincibleTime)
        return;
    lastBlowOffTime = Time().Now();

    if (VorrelManager::StateEquals(VSTATE::Normal))
        VorrelManager::Instance()->HeadControllerScript->ActivateRagDoll(false);
    if (!VorrelManager::StateEquals(VSTATE::Ragdoll) && !VorrelManager::StateEquals(VSTATE::Dead))
        return;
    DamageManager::BlowOff(direction, force);
}

void VBlowOff::OnTriggerEnter(Collider& other)
{
    const auto* car = other.Object().Get<CarPath>();
    if (!car || !car->IsRunning())
        return;
    const Vec3 contact = other.ClosestPoint(Object().Position());
    BlowOff(contact);
    EffectManager::EffectPlay(EffectType::BlowOff_Car, contact);
}

} // namespace vorrel
