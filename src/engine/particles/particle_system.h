#pragma once

#include "engine/scene/scene_object.h"

namespace vorrel {

/// Emits, moves and draws particles.
class ParticleSystem : public Component {
public:
    bool loops = false;
    bool playsWhenEnabled = true;
    bool usesRealTime = false;

    /// These two also reach the systems below this object.
    void Play();
    /// Stops emitting; the particles that are out live on.
    void Stop();

    /// Emitting.
    bool IsPlaying() const;
    /// Emitting, or some particles are still out.
    bool IsAlive() const;
    int ParticleCount() const;
};

} // namespace vorrel
