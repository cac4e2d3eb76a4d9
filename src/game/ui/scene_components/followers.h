#pragma once

#include "engine/particles/particle_system.h"
#include "engine/physics/rigidbody.h"
#include "game/core/update_from_ex.h"

/// Objects that follow others, or hold back those that go too fast.
namespace vorrel {

/// Keeps a blob shadow or another projector at a fixed offset from its parent without turning with it.
class ProjectorsDirection : public UpdateFromEx {
public:
    void UpdateMe() override;

protected:
    void OnFirstFrame() override;

private:
    Quat r;
    Vec3 buffer;
};

/// Chases its target on a damped spring.
class SmoothTracker : public UpdateFromEx {
public:
    Ref<SceneObject> m_target;
    float m_speed = 5.0f;
    float m_attenuation = 0.5f;

    void UpdateMe() override;

private:
    Vec3 m_velocity;
};

/// Caps the speed of the listed bodies.
class SpeedLimitter : public UpdateFromEx {
public:
    float MaxMagnitude = 100.0f; ///< m/s.
    std::vector<Ref<Rigidbody>> RigidbodyList;

    void FixedUpdateMe() override;
};

/// Stays within a distance of its target, closing in by a part of the way each step.
class FlyFollower : public Component {
public:
    Ref<SceneObject> target;
    float speed = 100.0f; ///< The part of the way a second, so 100 closes in at once.
    float distance = 2.0f;

protected:
    void OnStep() override;
};

/// A plume that plays where the object touches something, for as long as it does.
class FlyEffect : public UpdateFromEx {
public:
    Ref<ParticleSystem> particle;

protected:
    void OnFirstFrame() override;
    void OnCollisionStay(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;
};

} // namespace vorrel
