#pragma once

#include "game/mechanisms/missiles/kestro_missile.h"

namespace vorrel {
class BoxCollider;
}

namespace vorrel::kestro {

/// The missile's lifetime and fall, and the one way it ends.
class DestroyMissile : public KestroMissileBase {
public:
    float m_destroyTime = -1; ///< -1: no lifetime.
    float m_aliveTime = 0;
    float m_fallTime = 0;
    Ref<Rigidbody> m_rb;

    /// Lets the sounds and the trail outlive the missile, then destroys it. However many causes meet in one frame,
    /// the missile ends once.
    void DestroyExplosion();
    bool HasExploded() const { return exploded; }

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    bool exploded = false;
};

/// Detonates the missile by time, by nearness to its follow target or by height.
class Fuse : public KestroMissileBase {
public:
    Ref<DestroyMissile> m_destroyComp;
    float m_timeCount = 0;

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    bool ShouldDetonate();
};

/// Arms the box collider after a delay, detonates on contact, and can sweep the last step's movement so that a fast
/// missile does not pass through thin things.
class MissileCollider : public KestroMissileBase {
public:
    float m_collisionInterval = 0;
    Ref<BoxCollider> m_boxCollider;
    bool m_isActiveCollider = false;
    Ref<DestroyMissile> m_destroyComp;

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void Sweep();
    bool Ignores(const SceneObject& hit) const;
    void Detonate();
};

/// The smoke trail and the explosion.
class CreateEffect : public KestroMissileBase {
public:
    static constexpr float explosionLifetime = 5.0f;

protected:
    void OnCreated() override;
    void OnDestroyed() override;
};

/// The missile's two sound objects, and the shot sound at start.
class CreateAudioObject : public KestroMissileBase {
public:
    Ref<SceneObject> m_audioObj_bgm;
    Ref<AudioSource> m_audioSource_bgm;

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
};

/// Tells what the missile hit, by a named message with an optional value.
class EventSender : public KestroMissileBase {
protected:
    void OnFirstFrame() override;
    void OnDestroyed() override;
};

/// Sends a named message to every receiver on the object. A missing receiver is reported as an error.
void SendMissileMessage(SceneObject& to, std::string_view name, const MissileValue* value);

} // namespace vorrel::kestro
