#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/template.h"

#include <vector>

namespace vorrel {
class Animator;
class ParticleSystem;
} // namespace vorrel

namespace vorrel::strida {

/// Something that a shot or a landing leg sets off once: a sound, a burst, a spawned object, a push.
class Startable {
public:
    virtual void start() = 0;

protected:
    ~Startable() = default;
};

/// The spawned object goes after that many seconds of game time, unless the owner goes first.
void DestroyAfter(Component& owner, SceneObject& spawned, float seconds);

class StartableComponent : public Component, public Startable {};

/// The particle systems and starters of a scope, on its object alone or in its whole hierarchy.
struct StartList {
    std::vector<Ref<ParticleSystem>> particleSystems;
    std::vector<Startable*> _startables;

    void collect(SceneObject& scope, bool withChildren);
    /// Plays every burst, then starts every enabled starter but `except`.
    void startAll(const Startable* except = nullptr, bool onlyActive = false) const;
};

/// Starts every effect of its target at once.
class EverythingStarter : public StartableComponent {
public:
    Ref<SceneObject> target; ///< The own object when empty.
    bool lookInChildren = false;
    StartList Startables; ///< Its particle systems and starters.

    /// Once at a time: two starters that collect each other start each other once, not for ever.
    void start() override;

protected:
    void OnCreated() override;

private:
    bool isStarting = false;
};

/// Sets a trigger of an animator.
class AnimationTrigger : public StartableComponent {
public:
    Ref<Animator> animator; ///< The own one when empty.
    std::string triggerName;

    void start() override;

protected:
    void OnEnabled() override;
};

/// Plays a clip from an offset, restarting it if it plays.
class SoundStarter : public Component, public Startable {
public:
    Ref<AudioSource> audioSource; ///< The own one when empty.
    AudioClipPtr audioClip;
    float startAt = 0; ///< Seconds into the clip.
    float volume = 1;

    void start() override;

protected:
    void OnEnabled() override;
};

/// Spawns a copy of a template where it stands, for a while.
class Instancer : public Component, public Startable {
public:
    Template dust;
    float ttl = 0; ///< Seconds until the copy goes.

    void start() override;
};

/// A flake of dust or a spark that flies, tumbles and goes. With a ttl of -1 it stays still.
class Dust1 : public Component {
public:
    float localTime = 0;
    float ttl = -1;
    Vec3 speed;
    Vec3 acceleration;
    Vec3 angleSpeed; ///< Axis times radians per second.

protected:
    void OnFrame() override;
};

/// Throws dust from where it stands, with its own speed added.
class DustGenerator : public Component, public Startable {
public:
    Template dust; ///< Its root carries a Dust1.
    Vec3 lastPos;
    Vec3 speed;

    void start() override;

protected:
    void OnEnabled() override;
    void OnStep() override;

private:
    bool hasLastPos = false;
};

} // namespace vorrel::strida
