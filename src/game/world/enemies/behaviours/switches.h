#pragma once

#include "engine/audio/audio_clip.h"
#include "kits/behaviour_graph/state_behaviour.h"

namespace vorrel {

class LookAtIk;
class ParticleSystem;

/// Switches something one way when its state begins, and one way when it ends.
class SwitchBehaviour : public StateBehaviour {
protected:
    SwitchBehaviour(bool atBegin, bool atEnd) : _BeginActive(atBegin), _EndActive(atEnd) {}

    virtual void Switch(bool isOn) = 0;

    void OnStateBegin() override { Switch(_BeginActive); }
    void OnStateEnd() override { Switch(_EndActive); }

private:
    bool _BeginActive;
    bool _EndActive;
};

class ActivateOtherObject : public SwitchBehaviour {
public:
    ActivateOtherObject(Ref<SceneObject> target, bool atBegin, bool atEnd)
        : SwitchBehaviour(atBegin, atEnd), _Target(target)
    {
    }

protected:
    void Switch(bool isOn) override;

private:
    Ref<SceneObject> _Target;
};

/// Lets the head follow its target, or not.
class AgentLookAt : public SwitchBehaviour {
public:
    AgentLookAt(Ref<LookAtIk> head, bool atBegin, bool atEnd) : SwitchBehaviour(atBegin, atEnd), lookAt(head) {}

protected:
    void Switch(bool isOn) override;

private:
    Ref<LookAtIk> lookAt;
};

class GraphParticle : public SwitchBehaviour {
public:
    GraphParticle(Ref<ParticleSystem> system, bool atBegin, bool atEnd)
        : SwitchBehaviour(atBegin, atEnd), particle(system)
    {
    }

protected:
    void Switch(bool isOn) override;

private:
    Ref<ParticleSystem> particle;
};

/// Plays the clip once wherever it is switched on.
class PlaySoundState : public SwitchBehaviour {
public:
    PlaySoundState(AudioClipPtr clip, bool atBegin, bool atEnd)
        : SwitchBehaviour(atBegin, atEnd), audioClip(std::move(clip))
    {
    }

protected:
    void Switch(bool isOn) override;

private:
    AudioClipPtr audioClip;
};

} // namespace vorrel
