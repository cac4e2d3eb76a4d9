/*
 * Collects and fires one-shot effects. StartList gathers particle systems and Startables from an
 * object or its hierarchy, and EverythingStarter sets them all off with one start call. The other
 * starters each do one thing: set a trigger, play a clip or spawn a copy. DustGenerator measures
 * its own speed in each physics step and hands it to a Dust1, which then moves and removes itself
 * frame by frame.
 */
#include "game/mechanisms/walking/startables.h"

#include "engine/animation/animator.h"
#include "engine/math/random_source.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"

namespace vorrel::strida {
namespace {

/// A thrown flake's lifetime and fall.
constexpr float dustLife = 2;
constexpr Vec3 dustFall{0, -10, 0};
constexpr Vec3 dustThrow{0, 0, 5};

// The length of angleSpeed is the turning rate: 1 radian per second over 0.02 s turns by about
// 1.15 degrees. The turn is multiplied on the left, so the axis is a world one.
void Tumble(SceneObject& object, const Vec3& angleSpeed, const Vec3& speed, float dt)
{
    const float angle = Length(angleSpeed) * dt;
    // Without any spin there is no axis to turn about, so the rotation is left as it is.
    const Quat turn = angle > 0 ? AngleAxis(Degrees(angle), angleSpeed) : Quat();
    object.SetPose(object.Position() + speed * dt, turn * object.Rotation());
}

} // namespace

void DestroyAfter(Component& owner, SceneObject& spawned, float seconds)
{
    // Holds a Ref and tests it later, because the copy may have been destroyed by other means
    // before the time is up.
    owner.After(Seconds{seconds}, [copy = Ref<SceneObject>(&spawned)] {
        if (copy)
            copy->DestroyLater();
    });
}

void StartList::collect(SceneObject& scope, bool withChildren)
{
    particleSystems.clear();
    _startables.clear();
    if (withChildren) {
        for (ParticleSystem* system : scope.GetAllInChildren<ParticleSystem>(Inactive::Include))
            particleSystems.emplace_back(system);
        _startables = scope.GetAllInChildren<Startable>(Inactive::Include);
        return;
    }
    // Components marked as removed can still be in the list, so they are skipped here. Inactive
    // objects are included in the search above, and startAll decides later what may run.
    for (const auto& component : scope.Components()) {
        if (component->IsRemoved())
            continue;
        if (auto* system = dynamic_cast<ParticleSystem*>(component.get()))
            particleSystems.emplace_back(system);
        if (auto* startable = dynamic_cast<Startable*>(component.get()))
            _startables.push_back(startable);
    }
}

void StartList::startAll(const Startable* except, bool onlyActive) const
{
    for (const Ref<ParticleSystem>& system : particleSystems) {
        if (system)
            system->Play();
    }
    for (Startable* startable : _startables) {
        // Startable knows nothing of being enabled, so the cast across to Component finds that
        // out. An enabled starter on an inactive object still starts unless onlyActive is set.
        const auto* component = dynamic_cast<const Component*>(startable);
        if (startable == except || !component || !component->IsEnabled())
            continue;
        if (onlyActive && !component->IsActiveAndEnabled())
            continue;
        startable->start();
    }
}

void EverythingStarter::OnCreated()
{
    Startables.collect(target ? *target : Object(), lookInChildren);
}

void EverythingStarter::start()
{
    // If A and B collect each other, A starts B, B calls A again, and that call returns here.
    if (isStarting)
        return;
    isStarting = true;
    Startables.startAll(this, true);
    isStarting = false;
}

void AnimationTrigger::OnEnabled()
{
    if (!animator)
        animator = Object().Get<Animator>();
}

void AnimationTrigger::start()
{
    if (animator)
        animator->SetTrigger(triggerName);
}

void SoundStarter::OnEnabled()
{
    if (!audioSource)
        audioSource = Object().Get<AudioSource>();
}

void SoundStarter::start()
{
    if (!audioSource || !audioClip)
        return;
    if (audioSource->IsPlaying())
        audioSource->Stop();
    audioSource->clip = audioClip;
    audioSource->volume = volume;
    audioSource->Play();
    audioSource->SetTime(startAt);
}

void Instancer::start()
{
    if (!dust)
        return;
    DestroyAfter(*this, Instantiate(dust, {Object().Position(), Object().Rotation()}), ttl);
}

void Dust1::OnFrame()
{
    if (ttl == -1)
        return;
    const float dt = Time().Delta();
    localTime += dt;
    // Speed changes before the move: from rest, with a fall of -10 and a frame of 0.1 s, the first
    // frame already drops the flake by 0.1.
    speed += acceleration * dt;
    Tumble(Object(), angleSpeed, speed, dt);
    if (localTime >= ttl)
        Object().DestroyLater();
}

void DustGenerator::OnEnabled()
{
    // Forgets the old position, so a move made while disabled does not count as speed in the first
    // step afterwards.
    hasLastPos = false;
}

void DustGenerator::OnStep()
{
    const Vec3 position = Object().Position();
    // The first step has nothing to measure against: a speed from the origin would fling the first dust away.
    speed = hasLastPos ? (position - lastPos) / Time().Delta() : Vec3();
    lastPos = position;
    hasLastPos = true;
}

void DustGenerator::start()
{
    if (!dust)
        return;
    SceneObject& copy = Instantiate(dust, {Object().Position(), Object().Rotation()});
    Dust1& flake = copy.GetOrAdd<Dust1>();
    // The throw is 5 along the generator's own z axis, plus the speed of its last step. From a
    // still, unturned generator the flake starts at (0,0,5) and after one second moves at
    // (0,-10,5).
    flake.speed = speed + Object().Rotation() * dustThrow;
    flake.acceleration = dustFall;
    // A random axis with a length of up to 1, so a flake spins at no more than one radian per
    // second.
    flake.angleSpeed = Random().OnUnitSphere() * Random().Range(0.0f, 1.0f);
    flake.localTime = 0;
    flake.ttl = dustLife;
}

} // namespace vorrel::strida
