#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace vorrel::Pastora {

/// An animal's sounds, for its clips' events to call. Each plays where the animal is; an unset one is silent.
class PlaySound : public Component {
public:
    AudioClipPtr animalSound;
    AudioClipPtr walking;
    AudioClipPtr eating;
    AudioClipPtr running;
    AudioClipPtr attacking;
    AudioClipPtr death;
    AudioClipPtr sleeping;

    void AnimalSound() const { Play(animalSound); }
    void Walking() const { Play(walking); }
    void Eating() const { Play(eating); }
    void Running() const { Play(running); }
    void Attacking() const { Play(attacking); }
    void Death() const { Play(death); }
    void Sleeping() const { Play(sleeping); }

private:
    void Play(const AudioClipPtr& clip) const;
};

} // namespace vorrel::Pastora
