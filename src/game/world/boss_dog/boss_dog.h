#pragma once

#include "game/core/update_from_ex.h"
#include "game/player/combat/effect_type.h"
#include "game/world/boss_dog/boss_dog_hit_type.h"
#include "kits/tween/ease.h"

namespace vorrel {

class Animator;
class BehaviourGraph;
class DogSounds;
class EnemyController;
class Fighter;
class ImpulseSource;
class ParticleSystem;
class Tween;
struct AnimationEvent;

namespace plates {
class Switch;
}

/// The giant dog of the arena. Its two long arms punch out at the deer, each with a police car stuck on it; a smashed
/// car frees the arm's switch, and the switch tears the arm off. With both arms gone only the body is left, which
/// spins until its last part is broken.
class BossDog : public UpdateFromEx {
public:
    enum class ArmSTATE { Normal, CarBroken, ArmBroken };

    Ref<SceneObject> BearSpine_L; ///< The arms that shoot out, each a fist with a car on it.
    Ref<SceneObject> BearSpine_R;
    Ref<SceneObject> Origin_L; ///< Where each arm rests, under the part of the body that it returns to.
    Ref<SceneObject> Origin_R;
    Ref<SceneObject> Shoulder_R;
    Ref<SceneObject> Shoulder_L;
    Ref<SceneObject> DogShoulder_R; ///< Hidden when that arm is torn off.
    Ref<SceneObject> DogShoulder_L;
    Ref<SceneObject> BearRagdoll_R; ///< Shown, and left lying, when that arm is torn off.
    Ref<SceneObject> BearRagdoll_L;
    Ref<SceneObject> DogHead; ///< The whole dog with its arms; hidden once both are gone.

    float punchDuration = 0.5f; ///< Seconds for an arm to reach where the deer was.
    float backDuration = 0.8f;  ///< Seconds for it to come back.
    Ease punchEase = Ease::OutCubic;
    Vec3 lookAtBuffer; ///< Degrees that an arm turns further, in its own frame, once it faces the deer.

    Ref<SceneObject> wayCube;        ///< The stretched spine along an extended arm, which the deer can run up.
    Vec3 RotateCarAngles{0, 0, 160}; ///< A smashed car swings this far about its arm, in degrees.
    float RotatedDuration = 0.6f;
    EffectType DestroyedEfectType = EffectType::Explosion_L;
    Ref<SceneObject> dogOnly; ///< The armless body, hidden until both arms are gone.

    Ref<ParticleSystem> bothArmEffect; // Optional, as are the rest but the switches.
    Ref<ParticleSystem> footEffect;
    Ref<ImpulseSource> impulseSource_Big;
    Ref<ImpulseSource> impulseSource_Small;
    Ref<plates::Switch> switch_R;
    Ref<plates::Switch> switch_L;
    Ref<SceneObject> arrowParticle; ///< Points at the way up an extended arm.

    float distance_Far = 70.0f;  ///< Metres: beyond this a fighting dog sits back and waits.
    float distance_Near = 45.0f; ///< Metres: within this a waiting dog fights.
    bool isIdleFar = true;

    ArmSTATE ArmSTATE_R = ArmSTATE::Normal;
    ArmSTATE ArmSTATE_L = ArmSTATE::Normal;

    bool BothArmBroken() const { return ArmSTATE_R == ArmSTATE::ArmBroken && ArmSTATE_L == ArmSTATE::ArmBroken; }

    // Events of its animations.
    void _SpineLong_Start_R();
    void _SpineLong_Start_L();
    void _SpineLong_Finish_R();
    void _SpineLong_Finish_L();
    void _BothArmPunch_Start();
    void _BothArmPunch_Finish();
    void _FootAttack();
    void _DogStart() {}
    void _ImpulseSmall();
    void _ImpulseBig();
    void _ArrowActivate();

    void HitBoxDestroyed(BossDogHitType hitType);
    void OnSwitchPressed(bool isRight);
    void ReturnArms();

    /// Looked up on first use.
    vorrel::Fighter* Fighter();
    vorrel::Animator* Animator();
    vorrel::EnemyController* EnemyController();
    vorrel::BehaviourGraph* BehaviourGraph();
    vorrel::DogSounds* DogSounds();

    void UpdateMe() override;

protected:
    void OnFirstFrame() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    struct Side {
        Ref<SceneObject>& spine;
        Ref<SceneObject>& shoulder;
        Ref<SceneObject>& origin;
        Ref<SceneObject>& dogShoulder;
        Ref<SceneObject>& ragdoll;
        Ref<plates::Switch>& button;
        ArmSTATE& state;
    };
    Side SideOf(bool isRight);

    void ClipEvent(const AnimationEvent& event);
    void SetState(std::string_view state);
    void ShowArms(bool isShown);
    void SpineLongStart(bool isRight);
    void SpineLongFinish(bool isRight);
    void ReturnArm(bool isRight);
    void LayWayCube(bool isRight);
    void PunchHit();
    void CarBroken(bool isRight);
    void AllHitsOff();

    Ref<SceneObject> parent;
    Ref<Tween> BearSpineTweener;
    Ref<vorrel::Fighter> fighter;
    Ref<vorrel::Animator> animator;
    Ref<vorrel::EnemyController> enemyController;
    Ref<vorrel::BehaviourGraph> behaviourGraph;
    Ref<vorrel::DogSounds> dogSounds;
};

} // namespace vorrel
