#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"

namespace vorrel {

/// The dragon cow: it moos and milk jets from its teats for as long as its animator says that it flies ("Fly"), and
/// it tells the cow's animator whether it is flying ("isFlying") and walking ("isWalking").
class CowFly : public Component {
public:
    /// A teat. Only how many there are matters: each has its jet in `particles`.
    struct Chikubi {
        Ref<SceneObject> top;
        Ref<SceneObject> angle;
    };

    static constexpr float walkingSpeed = 0.1f; ///< Of the dragon's "Speed" in m/s: slower is standing.

    Ref<Animator> animator_cow;
    std::vector<Chikubi> chikubis;
    std::vector<Ref<ParticleSystem>> particles; ///< At least one for each of `chikubis`.
    bool IsRiding = true;
    Ref<AudioSource> moo;

    /// For animation events.
    void Moo();
    void MilkStart();
    void MilkFinish();

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    Ref<Animator> animator_dragon; ///< On the same object.
};

} // namespace vorrel
