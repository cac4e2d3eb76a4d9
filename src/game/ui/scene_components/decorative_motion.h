#pragma once

#include "engine/particles/particle_system.h"
#include "engine/scene/scene_object.h"

/// Motion that makes a scene look alive and matters to nothing else.
namespace vorrel {

/// A fish that swims from one of the target's children to another, and picks a new one when it meets a fish bound for
/// the same point.
class PolyFishMoving : public Component {
public:
    Ref<SceneObject> target;         ///< Its children are the points to swim to.
    Vec2 fishSpeedRange{1.0f, 2.0f}; ///< m/s.
    float rotateSpeed = 1.0f;
    float hitDist = 1.0f;  ///< Metres ahead that it looks.
    float hitRange = 1.0f; ///< The radius of what it looks for.

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    SceneObject* RandomPoint() const;

    /// The nearest other fish within `hitRange` of its way over the next `hitDist`.
    const PolyFishMoving* FishAhead() const;

    float fishSpeed = 1.0f;
    Ref<SceneObject> fallowTarget;
    bool isHit = false;
};

/// Draws a stream of particles from an attacker to this object: the emitter's reach follows the distance.
class locateAttacker : public Component {
public:
    Ref<SceneObject> attacker;

protected:
    void OnEnabled() override;
    void OnFrame() override;

private:
    Ref<SceneObject> master;
    Ref<ParticleSystem> particles;
    float dist = 0.0f;
};

} // namespace vorrel
