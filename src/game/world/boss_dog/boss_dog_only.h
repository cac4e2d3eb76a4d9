#pragma once

#include "engine/scene/template.h"
#include "game/core/update_from_ex.h"

namespace vorrel {

class Animator;
class AudioSource;
class AutoRotate;
class BehaviourGraph;
class EnemyHitColliderSpecial;

/// What is left of the dog boss once both arms are gone: it sits for a moment, then spins and hurts whatever it meets
/// until its last part is broken. Then it lies down for good as a body that can be carried.
class BossDogOnly : public Component {
public:
    static constexpr float spinWait = 3.0f; ///< Seconds from showing to spinning.

    Ref<vorrel::Animator> animator;
    Ref<AutoRotate> autoRotate;
    Ref<vorrel::BehaviourGraph> behaviourGraph; ///< Optional.
    Ref<EnemyHitColliderSpecial> hitCollider;
    Ref<AudioSource> rotateSound;
    Template ragdollPrefab;

    bool IsSpinning() const { return isSpinning; }
    bool IsDead() const { return isDead; }

    void Die();
    /// Leaves the body in its place.
    void ChangeRagdoll();

protected:
    void OnFirstFrame() override;

private:
    void StartSpinning();

    bool isSpinning = false;
    bool isDead = false;
};

/// On the body's animated model: its dying animation says when the body is left.
class BossDogOnlyChild : public Component {
public:
    Ref<BossDogOnly> bossDogOnly;

    void _ChangeRagdoll();

protected:
    void OnFirstFrame() override;
};

} // namespace vorrel
