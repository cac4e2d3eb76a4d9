/*
 * Emits, moves and retires the particles of one object, frame by frame. OnPresent first lets
 * RunEmitter add what the round owes, then has Move advance everything, so new particles already
 * move in the frame of their birth. Play and Stop act on all systems that the object lookup
 * returns, and stopping ends only the emission: particles in flight live on until they die or the
 * system is disabled.
 */
#include "engine/particles/particle_system.h"

#include "engine/particles/particle_birth.h"
#include "engine/particles/particle_drawing.h"
#include "engine/physics/queries.h"
#include "engine/time/clock.h"

namespace vorrel {
namespace {

constexpr float restingHeight = 0.02f; ///< Above what it hit, so that its next ray does not start inside.

// A velocity of (2, -4, 0) on level ground with a bounce of 0.5 becomes (1, 2, 0). With no bounce
// set the particle is only marked dead, and Move erases it after its loop.
void Rebound(Particle& particle, const RaycastHit& hit, const std::optional<float>& bounce)
{
    particle.position = hit.point + hit.normal * restingHeight;
    if (bounce)
        particle.velocity = glm::reflect(particle.velocity, hit.normal) * *bounce;
    else
        particle.Kill();
}

} // namespace

void ParticleSystem::Play()
{
    for (ParticleSystem* system : Object().GetAllInChildren<ParticleSystem>())
        system->Start();
}

void ParticleSystem::Stop()
{
    for (ParticleSystem* system : Object().GetAllInChildren<ParticleSystem>()) {
        system->isPlaying = false;
        // Stopped before it was ever enabled, the system must not start by itself when OnEnabled
        // comes; that call then clears the mark.
        system->wasStoppedEarly = !system->wasEnabled;
    }
}

void ParticleSystem::Emit(int count)
{
    // Made on first use and seeded by the object's id. RunEmitter relies on this, as it draws from
    // the source after calling Emit.
    if (!random)
        random.emplace(Object().Id());
    const Mat4 emitter = settings.isLocal ? Mat4() : Object().WorldMatrix();
    // Particles beyond the maximum are dropped, not held back for later.
    for (int i = 0; i < count && ParticleCount() < settings.maxParticles; ++i)
        particles.push_back(MakeParticle(settings, emitter, *random));
}

void ParticleSystem::Submit(DrawList& list)
{
    if (particles.empty())
        return;
    if (settings.mesh)
        SubmitParticleMeshes(particles, settings, Object(), list);
    else
        SubmitParticleSprites(particles, settings, Object(), sprites, list);
}

void ParticleSystem::OnEnabled()
{
    if (playsWhenEnabled && !wasStoppedEarly)
        Start();
    wasEnabled = true;
    wasStoppedEarly = false;
}

void ParticleSystem::OnDisabled()
{
    isPlaying = false;
    particles.clear();
    // Otherwise an object enabled again elsewhere would strew particles all the way from its old
    // place.
    lastPosition.reset();
}

void ParticleSystem::OnPresent()
{
    const float seconds = usesRealTime ? Time().RealDelta() : Time().Delta();
    if (isPlaying)
        RunEmitter(seconds);
    else
        lastPosition.reset();
    if (!particles.empty() && seconds > 0.0f)
        Move(seconds);

    // A system that has never started is not alive either, so hasPlayed keeps it from being
    // destroyed before its turn. The object also waits for the other systems in its children.
    if (destroysObjectWhenDone && hasPlayed && !IsAlive() &&
        std::ranges::none_of(Object().GetAllInChildren<ParticleSystem>(), &ParticleSystem::IsAlive))
        Object().DestroyLater();
}

void ParticleSystem::Start()
{
    isPlaying = hasPlayed = isBurstDue = true;
    // Below zero the round is still waiting: a delay of 2 starts at -2, and RunEmitter emits
    // nothing until it reaches 0.
    roundTime = -settings.delay;
}

void ParticleSystem::RunEmitter(float seconds)
{
    const float before = std::exchange(roundTime, roundTime + seconds);
    const Vec3 position = Object().Position();
    const Vec3 wayBack = lastPosition.value_or(position) - position;
    lastPosition = position;
    if (roundTime < 0.0f)
        return;
    if (std::exchange(isBurstDue, false))
        Emit(settings.burst);

    // Only time inside the round counts, so the delay adds nothing. A looping round is not cut at
    // its duration, since the excess belongs to the next one. The fraction is carried over: a rate
    // of 30 at 60 frames a second owes 0.5 each frame, which gives one particle every second
    // frame.
    owed += settings.rate * ((loops ? roundTime : std::min(roundTime, settings.duration)) - std::max(before, 0.0f));
    const int count = int(owed);
    owed -= float(count);
    // Taken after the burst, so burst particles stay where they were born and only the steady
    // stream is strewn.
    const int first = ParticleCount();
    Emit(count);
    // Strewn along the way since the last frame, so that a fast emitter leaves a line and not clumps.
    for (int i = first; i < ParticleCount() && !settings.isLocal; ++i)
        particles[std::size_t(i)].position += wayBack * random->Value();

    if (roundTime < settings.duration)
        return;
    isPlaying = loops;
    isBurstDue = settings.duration > 0.0f;
    // The overshoot carries on: with a duration of 5, 5.01 becomes 0.01. Without a duration the
    // time returns to 0 and no further burst falls due.
    roundTime = isBurstDue ? std::fmod(roundTime, settings.duration) : 0.0f;
}

void ParticleSystem::Move(float seconds)
{
    const Quat toOwnSpace = settings.isLocal ? Inverse(Object().Rotation()) : Quat();
    // Velocities of local particles are in the object's space, so world gravity is turned into it
    // first.
    const Vec3 fall = toOwnSpace * physics::gravity * (settings.gravity * seconds);
    // Exponential decay multiplies up to the same over one long frame or two short ones. With a
    // drag of 2 over half a second, 0.37 of the speed is kept and the particle covers 0.32 of its
    // speed instead of 0.5.
    const float keptSpeed = std::exp(-settings.drag * seconds);
    // The distance that drag leaves, so that a burst is the same size at any frame rate.
    const float coasting = settings.drag > 0.0f ? (1.0f - keptSpeed) / settings.drag : seconds;
    const bool collides = settings.collidesWith != LayerMask() && !settings.isLocal;

    std::vector<RaycastHit> hits;
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.angle += particle.spin * seconds;
        particle.velocity += fall;
        // The direction is the whole step, not a unit vector, so its length is the distance to
        // test.
        const Ray flight{particle.position, particle.velocity * coasting};
        particle.position += flight.direction;
        particle.velocity *= keptSpeed;
        if (!collides || particle.IsDead())
            continue;
        if (const auto hit =
                physics::Raycast(flight, Length(flight.direction), {settings.collidesWith, Triggers::Include})) {
            // The speed has already been slowed by drag here, and whatever was left of the step
            // beyond the hit is given up.
            Rebound(particle, *hit, settings.bounce);
            hits.push_back(*hit);
        }
    }
    std::erase_if(particles, std::mem_fn(&Particle::IsDead));

    // Only now, because a listener may emit particles or disable this system.
    for (const RaycastHit& hit : hits) {
        if (hit.collider)
            collided(hit);
    }
}

} // namespace vorrel
