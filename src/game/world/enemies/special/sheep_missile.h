#pragma once

#include "engine/animation/animator.h"
#include "game/player/combat/effect_type.h"
#include "game/world/destructibles/object_has_health_bar.h"
#include "game/world/enemies/enemy_hit_collider_special.h"

namespace vorrel {

/// A homing sheep that the muscle sheep sets out and launches. Placed, it turns towards the player and waits; launched,
/// it flies along its nose with a wobble until its time runs out, it is shot down or it hits the player. Unlike other
/// destructibles it is ticked, in its bucket as set.
class SheepMissile : public ObjectHasHealthBar {
public:
    Ref<SceneObject> target; ///< The player's hit box, taken at the first tick.
    float speed = 5.0f;      ///< In m/s.
    float rotSpeed = 180.0f; ///< Degrees a second of turn towards the target.
    EffectType effect = EffectType::Explosion_M;
    float lifeTime = 10.0f; ///< Seconds of flight left.
    bool IsActive = false;  ///< Launched.
    Vec2 noise;             ///< Degrees of wobble about x and y.
    float noiseSpeed = 1.0f;

    void UpdateMe() override;

    /// Gone at once, without the explosion: it hit.
    void Vanish();

protected:
    void OnCreated() override {}
    void OnFirstFrame() override;

    /// Explodes instead of falling to pieces: it gives no thrill and drops nothing.
    void Break() override;

private:
    void TurnTowardsTarget();

    float random = 0.0f;
};

/// The missile's trigger: it hurts the player on touching, launched or not, and then the missile is gone.
class SheepMissileHitCollider : public EnemyHitColliderSpecial {
public:
    Ref<SheepMissile> sheepMissile;

protected:
    void OnTriggerEnter(Collider& other) override;
};

/// Puts the animator's object back where it stood when the animation state began.
class SheepMissileState : public AnimatorStateHook {
public:
    void OnStateEnter(Animator& animator) override { startPosition = animator.Object().Position(); }
    void OnStateExit(Animator& animator) override { animator.Object().SetPosition(startPosition); }

private:
    Vec3 startPosition;
};

} // namespace vorrel
