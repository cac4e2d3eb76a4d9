/*
 * Arms a missile, ends it, and produces its trail, sounds, explosion and hit message. The
 * lifetime, the fuse and the collider all end it through DestroyMissile::DestroyExplosion, which
 * acts once and asks for destruction at the end of the frame. The explosion effect and the hit
 * message come later, from the OnDestroyed callbacks of their own parts, and read what the
 * collider left in HitPosition and HitObject. Parts that look up DestroyMissile do so when they
 * are created, so it has to be on the object before them.
 */
#include "game/mechanisms/missiles/missile_lifecycle.h"

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/math/ray.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "game/player/combat/destroy_after.h"

namespace vorrel::kestro {
namespace {

/// How long the explosion's sound object outlives the missile.
constexpr float explosionSoundLifetime = 5.0f;

bool IsMissile(const SceneObject& object)
{
    return object.Get<KestroMissile>() != nullptr;
}

/// What the scene tells nobody while it is being taken down.
bool SceneIsUnloading()
{
    return Scenes().IsUnloading();
}

} // namespace

void DestroyMissile::OnCreated()
{
    KestroMissileBase::OnCreated();
    m_rb = Object().Get<Rigidbody>();
}

void DestroyMissile::OnFirstFrame()
{
    m_aliveTime = 0;
    if (!parent)
        return;
    const KestroMissile& missile = *parent;
    // A -1 in either bound leaves m_destroyTime at -1, which OnFrame reads as no limit. Bounds of
    // 3 and 5 with a draw of 0.5 give 4 seconds.
    if (missile.m_destroyTimeMin != -1 && missile.m_destroyTimeMax != -1)
        m_destroyTime =
            missile.m_destroyTimeMin + (missile.m_destroyTimeMax - missile.m_destroyTimeMin) * Random().Value();
    parent->IsFall = false;
}

void DestroyMissile::OnFrame()
{
    // The object still exists for the rest of the frame in which it exploded, so the flag keeps
    // the lifetime and the fall from acting on it again.
    if (!parent || exploded)
        return;
    KestroMissile& missile = *parent;
    const float dt = Time().Delta();
    if (m_destroyTime != -1) {
        m_aliveTime += dt;
        if (m_aliveTime >= m_destroyTime) {
            m_aliveTime = 0;
            DestroyExplosion();
            // A missile that has just ended must not start to fall.
            return;
        }
    }
    if (!missile.m_canFallFlag)
        return;
    m_fallTime += dt;
    // m_fallTime is not reset, so once the start time is reached the steps below run on every
    // later frame and keep the nose along the path.
    if (m_fallTime < missile.m_fallStartTime)
        return;
    if (m_rb) {
        m_rb->SetUseGravity(true);
        m_rb->SetDrag(missile.m_drag, m_rb->AngularDrag());
        // Undoes the limits that Movement sets at the start for Translate, so that gravity can act
        // on the body.
        m_rb->SetFreeAxes({1, 1, 1}, {1, 1, 1});
    }
    // A missile that has not moved has no path to look along, so its nose direction stands in. The
    // shared field itself is changed, and the other parts read this value until the next physics
    // step.
    if (missile.MoveVector == Vec3(0, 0, 0))
        missile.MoveVector = Object().Forward();
    if (Length(missile.MoveVector) > 1e-5f)
        Object().SetRotation(LookRotation(missile.MoveVector));
    // From here on Movement stops turning the missile toward its target.
    missile.IsFall = true;
}

void DestroyMissile::DestroyExplosion()
{
    if (exploded || !parent)
        return;
    // Set before anything else, so that a second cause in the same frame returns at the check
    // above.
    exploded = true;
    KestroMissile& missile = *parent;
    if (SceneObject* sound = missile.AudioSourceSEObj.Get()) {
        DestroyAfter::Schedule(*sound, explosionSoundLifetime);
        if (missile.AudioSourceSE && missile.m_explosionSE)
            missile.AudioSourceSE->PlayOneShot(missile.m_explosionSE, missile.m_explosionSEVolume);
    }
    // Only a trail that was spawned is let go; the template itself is never touched.
    if (SceneObject* smoke = missile.m_smokeEffectObj.Get(); smoke && !missile.m_keepChild) {
        // As a child the trail would go with the missile, so it is detached before the
        // destruction. Its particle systems are then stopped, and it is removed after
        // m_smokeDestroyTime seconds.
        smoke->SetParent(nullptr);
        for (ParticleSystem* particles : smoke->GetAllInChildren<ParticleSystem>())
            particles->Stop();
        DestroyAfter::Schedule(*smoke, missile.m_smokeDestroyTime);
    }
    // Removal waits for the end of the frame, so the other parts can still run and read the shared
    // state until then.
    Object().DestroyLater();
}

void Fuse::OnCreated()
{
    KestroMissileBase::OnCreated();
    m_destroyComp = Object().Get<DestroyMissile>();
}

void Fuse::OnFrame()
{
    // Without a DestroyMissile on the object the fuse does nothing, and its clock does not run
    // either.
    if (parent && m_destroyComp && ShouldDetonate())
        m_destroyComp->DestroyExplosion();
}

bool Fuse::ShouldDetonate()
{
    const KestroMissile& missile = *parent;
    const Vec3 here = Object().Position();
    switch (missile.m_fuseType) {
    case KestroMissile::FuseTypes::Time:
        m_timeCount += Time().Delta();
        // The limit must be passed, not just reached: with a time of 2 and frames of 0.5 s, the
        // fifth frame detonates.
        return m_timeCount > missile.m_time;
    case KestroMissile::FuseTypes::Proximity: {
        const SceneObject* target = Live(missile.FollowTarget);
        return target && Distance(target->Position(), here) < missile.m_targetDistance;
    }
    case KestroMissile::FuseTypes::Height:
        // Only a descending missile counts. One launched from the ground with a height of 50 is
        // below that height at once, but must not detonate while it climbs.
        if (!(missile.MoveVector.y < 0))
            return false;
        if (missile.m_heightType == KestroMissile::HeightTypes::Position)
            return here.y < missile.m_height;
        // An empty mask can match nothing, so no ray is cast. Otherwise m_height is the length of
        // the ray.
        return missile.m_layerMask.Bits() != 0 &&
               physics::Raycast(Ray{here, axis::down}, missile.m_height, {.layers = missile.m_layerMask}).has_value();
    // SuperQuick ends here: detonation on contact is the work of MissileCollider.
    default:
        return false;
    }
}

void MissileCollider::OnCreated()
{
    KestroMissileBase::OnCreated();
    m_destroyComp = Object().Get<DestroyMissile>();
    m_boxCollider = Object().Get<BoxCollider>();
}

void MissileCollider::OnFirstFrame()
{
    if (!m_boxCollider)
        return;
    // The box stays off until the delay in OnFrame has passed. As a trigger it reports contacts
    // through OnTriggerEnter.
    m_boxCollider->SetEnabled(false);
    m_boxCollider->SetTrigger(true);
}

void MissileCollider::OnFrame()
{
    if (!parent)
        return;
    const KestroMissile& missile = *parent;
    if (missile.m_enableCollision && !m_isActiveCollider) {
        m_collisionInterval += Time().Delta();
        // A delay of 0 arms on the first frame. The flag is set even without a box collider, so
        // the sweep can work alone; with m_enableCollision off it is not set here and no sweep
        // follows.
        if (m_collisionInterval >= missile.m_enableCollisionInterval) {
            m_collisionInterval = 0;
            if (m_boxCollider)
                m_boxCollider->SetEnabled(true);
            m_isActiveCollider = true;
        }
    }
    if (m_isActiveCollider && missile.m_rayCollider != KestroMissile::RayColliders::None)
        Sweep();
}

void MissileCollider::Sweep()
{
    KestroMissile& missile = *parent;
    const float length = Length(missile.MoveVector);
    // A missile that has barely moved gives no usable direction, and a zero length would break the
    // division below.
    if (length <= 1e-5f)
        return;
    // A MoveVector of (0, 0, 3) gives direction (0, 0, 1) and length 3, so the line checks exactly
    // the last step, from BeforePosition to AfterPosition.
    const Vec3 direction = missile.MoveVector / length;
    // The capsule spans the last step and is cast over it again, so it looks twice as far ahead as the line.
    const std::optional<RaycastHit> hit = missile.m_rayCollider == KestroMissile::RayColliders::Line
                                              ? physics::Raycast(Ray{missile.BeforePosition, direction}, length)
                                              : physics::CapsuleCast(missile.BeforePosition, missile.AfterPosition,
                                                                     missile.m_capsuleLinerRadius, direction, length);
    if (!hit || !hit->collider)
        return;
    SceneObject& struck = hit->collider->Object();
    if (&struck == &Object() || Ignores(struck))
        return;
    // The explosion effect is placed at this point, and the hit message goes to this object, once
    // the missile is destroyed.
    missile.HitPosition = hit->point;
    missile.HitObject = &struck;
    Detonate();
}

bool MissileCollider::Ignores(const SceneObject& hit) const
{
    // Only other missiles are ever ignored, and only while m_collideEachOther is off.
    return !parent->m_collideEachOther && IsMissile(hit);
}

void MissileCollider::OnTriggerEnter(Collider& other)
{
    if (!parent || !parent->m_enableCollision)
        return;
    SceneObject& touched = other.Object();
    if (&touched == &Object() || Ignores(touched))
        return;
    // A trigger contact brings no hit point here. HitPosition stays as it is, and if no sweep has
    // set it the explosion appears at the missile's own position.
    parent->HitObject = &touched;
    Detonate();
}

void MissileCollider::Detonate()
{
    if (m_destroyComp)
        m_destroyComp->DestroyExplosion();
}

void CreateEffect::OnCreated()
{
    // The base call comes first in these overrides, because the code after it relies on `parent`.
    KestroMissileBase::OnCreated();
    if (!parent || !parent->m_smokeEffect)
        return;
    SceneObject& own = Object();
    SceneObject& smoke =
        Instantiate(parent->m_smokeEffect, {.position = own.Position(), .rotation = own.Rotation(), .parent = &own});
    // The offset is in the missile's local space, so the trail keeps its place on the missile as
    // it turns.
    smoke.SetLocalPosition(parent->m_smokeOffset);
    // DestroyExplosion finds the trail through this reference when it has to detach it.
    parent->m_smokeEffectObj = &smoke;
}

void CreateEffect::OnDestroyed()
{
    // New objects must not be spawned into a scene that is being taken down.
    if (!parent || !parent->m_explosionEffect || SceneIsUnloading())
        return;
    const KestroMissile& missile = *parent;
    const SceneObject& own = Object();
    const Vec3 at = missile.HitPosition == Vec3(0, 0, 0) ? own.Position() : missile.HitPosition;
    // The explosion gets no parent, since the missile is going away, and is removed after its own
    // lifetime.
    SceneObject& explosion = Instantiate(missile.m_explosionEffect, {.position = at, .rotation = own.Rotation()});
    explosion.SetLocalScale(Vec3(missile.m_explosionScale));
    DestroyAfter::Schedule(explosion, explosionLifetime);
}

void CreateAudioObject::OnCreated()
{
    KestroMissileBase::OnCreated();
    if (!parent)
        return;
    KestroMissile& missile = *parent;
    // One source plays the shot and the explosion as one-shots, each at its own volume; the second
    // is kept for the looping flight sound.
    SceneObject& shot = Object().AddChild("AudioSource_SE");
    auto& shotSource = shot.Add<AudioSource>();
    shotSource.isSpatial = true;
    missile.AudioSourceSEObj = &shot;
    missile.AudioSourceSE = &shotSource;

    SceneObject& move = Object().AddChild("AudioSource_SE_MOVE");
    auto& moveSource = move.Add<AudioSource>();
    moveSource.isSpatial = true;
    moveSource.loops = true;
    moveSource.clip = missile.m_moveSE;
    moveSource.volume = missile.m_moveSEVolume;
    m_audioObj_bgm = &move;
    m_audioSource_bgm = &moveSource;
    // Without a clip the second source still exists but stays silent.
    if (missile.m_moveSE)
        moveSource.Play();
}

void CreateAudioObject::OnFirstFrame()
{
    if (parent && parent->m_shotSE && parent->AudioSourceSE)
        parent->AudioSourceSE->PlayOneShot(parent->m_shotSE, parent->m_shotSEVolume);
}

void EventSender::OnFirstFrame()
{
    if (!parent || !parent->m_valueList.empty())
        return;
    KestroMissile& missile = *parent;
    // The order must follow the Values enum, because OnDestroyed uses the enum's number minus one
    // as the index. The entries are copies, so later changes to the fields do not reach the
    // message.
    missile.m_valueList = {missile.m_intValue,    missile.m_floatValue,    missile.m_stringValue,
                           missile.m_boolValue,   missile.m_vector2Value,  missile.m_vector3Value,
                           missile.m_objectValue, missile.m_audioClipValue};
}

void EventSender::OnDestroyed()
{
    if (!parent || SceneIsUnloading())
        return;
    const KestroMissile& missile = *parent;
    SceneObject* hit = missile.HitObject.Get();
    const SceneObject* followed = missile.FollowTarget.Get();
    // A missile that ended without hitting anything, such as by its lifetime or fuse, sends no
    // message.
    if (!hit || missile.m_callMethodName.empty() || !followed)
        return;
    bool matches = false;
    switch (missile.m_searchType) {
    case KestroMissile::SearchTypes::Name:
        // The hit object need not be the followed one; an equal name is enough, or an equal tag
        // below. Without a match the message is still sent, but carries no value.
        matches = hit->name == followed->name;
        break;
    case KestroMissile::SearchTypes::Tag:
        matches = hit->tag == followed->tag;
        break;
    default:
        SendMissileMessage(*hit, missile.m_callMethodName, nullptr);
        return;
    }
    // Float is 2 and so picks entry 1. None gives -1, which wraps to a huge index, and the check
    // for None below keeps it from being used.
    const std::size_t entry = std::size_t(int(missile.m_eventValues) - 1);
    // A list given from outside may be shorter than the chosen value needs: the message then goes without one.
    const bool withValue =
        matches && missile.m_eventValues != KestroMissile::Values::None && entry < missile.m_valueList.size();
    SendMissileMessage(*hit, missile.m_callMethodName, withValue ? &missile.m_valueList[entry] : nullptr);
}

void SendMissileMessage(SceneObject& to, std::string_view name, const MissileValue* value)
{
    bool handled = false;
    for (const auto& component : to.Components()) {
        // The call stands before `|| handled` on purpose: the other way round, the first receiver
        // to handle the message would keep later ones from being called.
        if (auto* receiver = dynamic_cast<MissileMessageReceiver*>(component.get()))
            handled = receiver->OnMissileMessage(name, value) || handled;
    }
    if (!handled)
        LogWarning("no receiver of the message \"{}\" on \"{}\"", name, to.name);
}

} // namespace vorrel::kestro
