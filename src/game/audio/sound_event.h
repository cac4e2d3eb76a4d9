#pragma once

#include "engine/scene/component.h"

namespace vorrel {

struct AnimationEvent;

/// Plays the slot of the sound list that a clip's "Sound" event names. Put it on the animator's object.
class SoundEvent : public Component {
public:
    void Play(int i);

protected:
    void OnCreated() override;

private:
    void ClipEvent(const AnimationEvent& event);
};

} // namespace vorrel
