#include "game/player/attack/vblow_off.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/find.h"
#include "engine/time/clock.h"
#include "game/core/data_asset_registry.h"
#include "game/player/combat/damage_manager.h"
#include "game/player/combat/effect_manager.h"
#include "game/player/health/throw_bound.h"
#include "game/player/neck/head_controller.h"
#include "game/player/vorrel_manager.h"
#include "game/vehicles/traffic/car_path.h"

namespace vorrel {

void VBlowOff::BlowOff(const Vec3& hitPos)
{
    const Vec3 direction = Horizontal(Normalized(Object().Position() - hitPos)) + axis::up;
    if (GoLimp())
        DamageManager::BlowOff(direction, DataAssetRegistry::Constant().FORCE_LARGE);
}

void VBlowOff::ThrowFrom(const Vec3& from, float back, float up)
{
    Vec3 away = Normalized(Horizontal(Object().Position() - from));
    if (const ThrowBound* bound = FindFirst<ThrowBound>())
        away = bound->Inward(Object().Position(), away);
    const Vec3 velocity = away * back + axis::up * up;
    // No spin: the blow's own spin, at these speeds, turned the deer over in the air and laid it on its back.
    if (!GoLimp())
        return;
    VorrelManager::Instance()->VorrelPuppetPelvisRigidbody->AddForce(velocity, ForceMode::VelocityChange);
    thrownAlongAt = Time().Now();
}

void VBlowOff::FixedUpdateMe()
{
    if (VorrelManager::StateEquals(VSTATE::Ragdoll))
        lastLimpAt = Time().Now();
    if (!thrownAlongAt || Time().Now() - *thrownAlongAt > uprightTime || !VorrelManager::StateEquals(VSTATE::Ragdoll))
        return;
    // Hooves that catch the ground as the body flies off trip it over sideways: the flight turns it back, about
    // the level axes only, so that it lands on its feet or its side and can be seen getting up.
    Rigidbody& pelvis = *VorrelManager::Instance()->VorrelPuppetPelvisRigidbody;
    const Vec3 up = pelvis.Object().Up();
    Vec3 axisOfTurn = Cross(up, axis::up);
    if (Length(axisOfTurn) < 1e-3f)
        axisOfTurn = pelvis.Object().Forward(); // Upside down: either way over will do.
    const Vec3 wanted = Normalized(axisOfTurn) * Radians(Angle(up, axis::up)) * uprightRate;
    const Vec3 change = Horizontal(wanted - pelvis.AngularVelocity());
    pelvis.AddTorque(change * std::min(Time().Delta() * uprightRate, 1.0f), ForceMode::VelocityChange);
}

bool VBlowOff::GoLimp()
{
    if (lastBlowOffTime && Time().Now() - *lastBlowOffTime < invincibleTime)
        return false;
    if (VorrelManager::StateEquals(VSTATE::Normal) && lastLimpAt && Time().Now() - *lastLimpAt < getUpGrace)
        return false;
    lastBlowOffTime = Time().Now();

    if (VorrelManager::StateEquals(VSTATE::Normal))
        VorrelManager::Instance()->HeadControllerScript->ActivateRagDoll(false);
    return (VorrelManager::StateEquals(VSTATE::Ragdoll) || VorrelManager::StateEquals(VSTATE::Dead)) &&
           VorrelManager::Instance()->VorrelPuppetPelvisRigidbody;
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
