#pragma once

#include "engine/base/event.h"
#include "engine/math/random_source.h"
#include "engine/particles/particle.h"
#include "engine/particles/particle_settings.h"
#include "engine/render/drawable.h"
#include "engine/render/scratch_mesh.h"
#include "engine/scene/scene_object.h"

namespace vorrel {

struct RaycastHit;

/// Emits, moves and draws particles. It has random numbers of its own, so a changed look never changes a run.
/// Disabling it ends its particles.
class ParticleSystem : public Drawable {
public:
    ParticleSettings settings;
    bool loops = false;
    bool playsWhenEnabled = true;
    bool usesRealTime = false;
    bool destroysObjectWhenDone = false; ///< Once it has played, and neither it nor a system below it is alive.

    /// A particle has met one of the layers in `settings.collidesWith`.
    Event<const RaycastHit&> collided;

    /// These two also reach the systems below this object. Playing again starts a new round.
    void Play();
    /// Stops emitting; the particles that are out live on.
    void Stop();

    /// At once, whether it is playing or not.
    void Emit(int count);

    /// Emitting.
    bool IsPlaying() const { return isPlaying; }
    /// Emitting, or some particles are still out.
    bool IsAlive() const { return isPlaying || !particles.empty(); }
    int ParticleCount() const { return int(particles.size()); }

    /// To read, steer or kill. Good until the next particle is emitted or the frame ends.
    std::span<Particle> Particles() { return particles; }

    void Submit(DrawList& list) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnPresent() override;

private:
    void Start();
    void RunEmitter(float seconds);
    void Move(float seconds);

    std::vector<Particle> particles;
    std::optional<RandomSource> random;
    bool isPlaying = false;
    bool hasPlayed = false;
    bool wasEnabled = false;
    bool wasStoppedEarly = false; ///< Before it was first enabled.
    bool isBurstDue = false;
    float roundTime = 0.0f; ///< Below 0 during the delay.
    float owed = 0.0f;      ///< The part of a particle that the rate has not yet paid out.
    std::optional<Vec3> lastPosition;
    ScratchMesh sprites;
};

} // namespace vorrel
