#pragma once

#include "game/core/selectable.h"
#include "game/core/singleton_behaviour.h"
#include "game/player/vstate.h"

namespace vorrel {

class Animator;
class Camera;
class CameraShake;
class CamTargetController;
class Collider;
class HeadController;
class Puppet;
class Rigidbody;
class SpeedEffect;
class VAttack;
class VBread;
class VEnemyChecker;
class VHuman;
class VEquipChecker;
class VGrabChecker;
class VTreasureChecker;
class VHitbox;
class VMesh;
class VRider;
class VStatus;
enum class ZoneType;

/// The player's hub, on the root of its object tree: everyone reaches the player's parts through it. It holds the
/// player's state and tells the parts about each change before the setter returns.
class VorrelManager : public SingletonBehaviour<VorrelManager> {
public:
    /// Change it with SetValueIfNotEqual.
    Selectable<VSTATE> CurrentSTATE{VSTATE::Normal};
    bool IsNoDamage = false;
    bool IsMaxPower = false;

    Ref<HeadController> HeadControllerScript; ///< On the deer's body.
    Ref<VHuman> VHumanScript;
    Ref<VHitbox> VHitboxScript;
    Ref<vorrel::VEnemyChecker> VEnemyChecker;
    Ref<VEquipChecker> VEquipCheckerScript;
    Ref<VGrabChecker> VGrabCheckerScript; ///< On the human's hand, when there is a human.
    Ref<vorrel::VTreasureChecker> VTreasureChecker;
    Ref<SpeedEffect> SpeedEffectScript;
    Ref<CameraShake> CameraShakeScript;
    Ref<Animator> Animator_Normal;
    Ref<Animator> Animator_Human;
    Ref<Camera> VorrelCamera;
    Ref<Puppet> VorrelPuppet;
    Ref<Rigidbody> VorrelPuppetPelvisRigidbody;
    Ref<Rigidbody> VorrelPuppetNeckRigidbody;
    Ref<Collider> inPauseCollider;
    Ref<VBread> VBreadScript;
    Ref<VRider> VRiderScript; ///< The seat that rides carry.

    // Found on the hub's own object when it is created.
    Ref<CamTargetController> CamTargetCTRL;
    Ref<VMesh> VMeshScript;
    Ref<VAttack> VAttackScript;
    Ref<VStatus> VStatusScript;

    // The static operations are safe in a scene without a player, which counts as Normal at the origin.
    static VSTATE CurrentSTATEValue();
    static bool StateEquals(VSTATE state) { return CurrentSTATEValue() == state; }
    static bool StateIsNormalOrHuman() { return StateEquals(VSTATE::Normal) || StateEquals(VSTATE::Human); }

    /// Of the hit box: the middle of the body, not the feet.
    static Vec3 VPosition();

    /// The left stick; zero while the game is paused and after death.
    static Vec2 MoveInput();

    static void InPauseCollider(bool active);

    /// From Normal only: the deer rolls into the human.
    void BecomeHuman();

    /// Back to Normal, if the state is `fromState`, unless the human is greeting or dancing.
    void BecomeDeerFrom(VSTATE fromState);

    /// Into photo mode from the feet, or out of it again.
    void BecomePhoto();

    void AttackFinish();

    /// Puts the deer on its feet at that point, at rest, and the camera with it. A dead deer stays limp and dead.
    void Teleport(const Vec3& position);

    /// To the start point, behind a fade.
    void SetStartPosition();
    void SetPosition(ZoneType zone);

    /// Drops it from above the middle of the world.
    void SetPosition_Air();

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDisabled() override;

private:
    void StateChanged(VSTATE state);
    void CarryTheFallen(const Vec3& position);
};

} // namespace vorrel
