/*
 * Moves objects after a parent or target, caps body speeds and places a particle plume at
 * contacts. The followers work from world positions each time they run, and a missing target or
 * particle system makes them do nothing.
 */
#include "game/ui/scene_components/followers.h"

#include "engine/physics/collision.h"
#include "engine/scene/world.h"
#include "game/core/data_asset_registry.h"
#include "game/player/combat/effect_data.h"
#include "game/player/combat/effect_type.h"

namespace vorrel {

void ProjectorsDirection::OnFirstFrame()
{
    const SceneObject* parent = Object().Parent();
    buffer = Object().Position() - (parent ? parent->Position() : Vec3());
    r = Object().Rotation();
}

void ProjectorsDirection::UpdateMe()
{
    // Zeroing the local position puts the object on its parent, so the next line reads the
    // parent's world position and adds the stored world offset. Without a parent it stays where it
    // started.
    Object().SetLocalPosition({});
    Object().SetPose(Object().Position() + buffer, r);
}

void SmoothTracker::UpdateMe()
{
    if (!m_target)
        return;
    m_velocity = (m_velocity + (m_target->Position() - Object().Position()) * m_speed) * m_attenuation;
    m_velocity *= Time().Delta();
    Object().SetPosition(Object().Position() + m_velocity);
}

void SpeedLimitter::FixedUpdateMe()
{
    for (const Ref<Rigidbody>& body : RigidbodyList) {
        if (body && Length(body->Velocity()) > MaxMagnitude)
            body->SetVelocity(ClampLength(body->Velocity(), MaxMagnitude));
    }
}

void FlyFollower::OnStep()
{
    if (!target || Distance(Object().Position(), target->Position()) <= distance)
        return;
    // The clamp prevents overshoot: 100 times 0.02 s is 2, cut to 1, which lands on the target
    // itself; a speed of 5 covers a tenth of the way.
    Object().SetPosition(Lerp(Object().Position(), target->Position(), std::clamp(speed * Time().Delta(), 0.0f, 1.0f)));
}

void FlyEffect::OnFirstFrame()
{
    const auto& effects = DataAssetRegistry::EffectData().EffectList;
    const std::size_t row = std::size_t(EffectType::FlyEffect);
    if (row < effects.size() && effects[row].ParticleObject) {
        SceneObject& plume = Instantiate(effects[row].ParticleObject, {Object().Position()});
        particle = plume.GetInChildren<ParticleSystem>();
    }
}

void FlyEffect::OnCollisionStay(const Collision& collision)
{
    if (!particle)
        return;
    // Contact is reported repeatedly, so a plume already playing is only moved, not restarted.
    if (!particle->IsPlaying())
        particle->Play();
    particle->Object().SetPosition(collision.point);
}

void FlyEffect::OnCollisionExit(const Collision& /*collision*/)
{
    if (particle)
        particle->Stop();
}

} // namespace vorrel
