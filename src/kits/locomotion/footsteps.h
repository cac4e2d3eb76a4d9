#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "kits/locomotion/animal_locomotion.h"

namespace vorrel {

/// The sound and dust of an animal's feet: one for each "Footstep" event of the Animator on its object, and all four
/// when the AnimalLocomotion there lands.
class Footsteps : public Component {
public:
    std::vector<Ref<SceneObject>> feet; ///< By the event's number.
    std::vector<AudioClipPtr> sounds;   ///< At least one; played in turn.
    AudioClipPtr jumpSound;
    AudioClipPtr landingSound;
    Ref<AudioSource> source;
    Ref<ParticleSystem> dust; ///< Moved to the foot and asked for a few particles.
    bool active = true;

protected:
    void OnCreated() override;

private:
    void OnClipEvent(const AnimationEvent& event);
    void OnLanded(float fallSpeed);
    void RaiseDust(const SceneObject& foot, int particles);

    Ref<AnimalLocomotion> animal;
    std::size_t stepCount = 0;
};

} // namespace vorrel
