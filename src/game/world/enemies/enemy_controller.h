#pragma once

#include "engine/base/event.h"
#include "game/core/update_from_ex.h"
#include "game/world/enemies/agent_mode.h"
#include "game/world/enemies/enemy_data.h"

namespace vorrel {

class AgentController;
class Animator;
class BehaviourGraph;
class EnemyAgentController;
class Puppet;

/// The body of an enemy or a civilian: its health, its tumbles and its death. It is never ticked.
class EnemyController : public UpdateFromEx {
public:
    EnemyType enemyType = EnemyType::Other;
    float HP = 100.0f;
    float Durability = 1.0f;   ///< Divides every hit. Taken from the kind's row.
    bool isInvincible = false; ///< Hits only show the health bar.
    bool IsHarmony = false;    ///< Harmless: hits count as nothing and show nothing.
    bool isBoss = false;
    bool isTumbleEnabled = true;
    bool Grabbed = false;

    float waitToRevive = 0.0f;   ///< Seconds from a tumble to getting up; 0 leaves it lying.
    float waitToBlowOff = 0.01f; ///< Seconds from a tumble to the throw.

    // Each is optional.
    Ref<Puppet> ragdollRig; ///< Without one, the row's dead body takes the enemy's place when it dies.
    Ref<Animator> animator;
    Ref<BehaviourGraph> behaviourGraph; ///< It is jumped to "Attacked", "Die" and "AgentTransition", if it has them.
    Ref<SceneObject> destroyObject;     ///< What a dead body replaces; this object unless set.
    Ref<SceneObject> HPBarAndRagdollPosition; ///< This object unless set.

    Event<> Attacked; ///< Every hit that invincibility does not absorb.
    Event<> Died;

    /// One hit, after the hit box's divisor.
    virtual void GetDamage(float damage);

    /// A hit that is ignored within `damageInterval` seconds of the last such one; the tumble never is.
    void GetDamage(float damage, float damageInterval, bool activateRagdoll);

    /// Only the first call does anything.
    void Die(bool thrillUp);

    /// Goes limp, is thrown that way (or away from the player) and gets up again later.
    void Tumble();
    void Tumble(const Vec3& dir);
    void BlowOff(const Vec3& dir);
    void GetUp();

    void GrabbedStart();
    void GrabbedFinish();

    void ModeChange(AgentMode agentMode);

    /// Being carried by a pushing carrier, which is its parent. Any hit, tumble or change of mode ends that.
    bool IsPushing() const { return isPushing; }
    void SetIsPushing(bool pushing);

    /// Lets go of its carrier as a hit would, and turns to the fight; nothing when it is not pushing.
    void StopPushing();

    // On the graph's object; null when there is none.
    vorrel::AgentController* AgentController();
    vorrel::EnemyAgentController* EnemyAgentController();

protected:
    void OnCreated() override;

private:
    bool IsFutureDeerOutsideSpace() const;
    float EffectiveDamage(float damage) const;
    void LoseHealth(float damage);
    void ShowHealthBar(float damage);
    void Voice_Damaged() const;
    void JumpGraph(std::string_view state);
    void FinishPushing();

    void ReportDeath(bool thrillUp);
    void LeaveBody();

    void SetActing(bool isActing);
    void BeRagdoll();
    Routine BeNotRagdoll();
    SceneObject& RootBody() const;

    const Enemy* enemy = nullptr;
    Ref<vorrel::AgentController> agentController;
    RoutineHandle gettingUp;
    float lastDamagedTime = std::numeric_limits<float>::lowest();
    bool isPushing = false;
    bool isDead = false;
};

} // namespace vorrel
