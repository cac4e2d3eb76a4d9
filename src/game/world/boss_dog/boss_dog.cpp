/*
 * Runs a boss fight from three sources: the player's distance, the events of animation clips, and
 * reports of broken hit volumes and pressed switches. Clip events take an arm through its attack:
 * `SpineLongStart` sends it at the player, `LayWayCube` lays a box along it once it lands, and
 * `SpineLongFinish` brings it home. Apart from that, each arm goes from normal through `CarBroken`
 * to torn off in `OnSwitchPressed`, and a torn arm can no longer be sent out. Tearing off the
 * second one ends the fight. The arrow, the way box and the flight tween are shared by both arms.
 */
#include "game/world/boss_dog/boss_dog.h"

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/particles/particle_system.h"
#include "game/audio/bgm_manager.h"
#include "game/audio/sound_manager.h"
#include "game/core/spawn_parent_manager.h"
#include "game/mechanisms/switches/switch.h"
#include "game/player/combat/fighter.h"
#include "game/player/vorrel_manager.h"
#include "game/ui/boss_hp_manager.h"
#include "game/world/boss_dog/dog_sounds.h"
#include "game/world/enemies/enemy_controller.h"
#include "game/world/enemy_manager.h"
#include "game/world/era_manager.h"
#include "kits/behaviour_graph/behaviour_graph.h"
#include "kits/camera_rig/impulse_source.h"
#include "kits/tween/tweens.h"

namespace vorrel {
namespace {

constexpr float soundSpread = 10.0f;
constexpr float impactLead = 0.3f; ///< Seconds before an arm lands that its blow shakes the screen.
constexpr int bothArmStrike = 16;  ///< The hit volumes flagged HEAD: the fists as they come down together.
constexpr float fullHealth = 100.0f;
constexpr float tornArmDamage = 20.0f;

/// The way box is as wide and high as this, and this much longer than the arm is out.
constexpr Vec2 wayCubeSection{6.0f, 2.0f};
constexpr float wayCubeOverlap = 20.0f;

namespace voice {
constexpr int punch = 1;
constexpr int armTorn = 5;
} // namespace voice

/// What the cache holds, looked up first if it is empty.
template <class T, class Lookup>
T* Cached(Ref<T>& cache, Lookup lookup)
{
    // A lookup that finds nothing leaves the cache empty, so the next call tries again and callers
    // must test for null.
    if (!cache)
        cache = lookup();
    return cache.Get();
}

void SetShown(const Ref<SceneObject>& object, bool isShown)
{
    if (object)
        object->SetActive(isShown);
}

} // namespace

vorrel::Fighter* BossDog::Fighter()
{
    return Cached(fighter, [this] { return Object().Get<vorrel::Fighter>(); });
}

vorrel::Animator* BossDog::Animator()
{
    return Cached(animator, [this] { return Object().GetInChildren<vorrel::Animator>(Inactive::Include); });
}

vorrel::EnemyController* BossDog::EnemyController()
{
    return Cached(enemyController, [this] { return Object().Get<vorrel::EnemyController>(); });
}

vorrel::BehaviourGraph* BossDog::BehaviourGraph()
{
    return Cached(behaviourGraph, [this] { return Object().Get<vorrel::BehaviourGraph>(); });
}

vorrel::DogSounds* BossDog::DogSounds()
{
    return Cached(dogSounds, [this] { return Object().Get<vorrel::DogSounds>(); });
}

// Gathers one side's parts so that the same code serves both arms. `state` refers to the boss's
// own field, which is why an assignment through a const `Side` still changes the boss.
BossDog::Side BossDog::SideOf(bool isRight)
{
    if (isRight)
        return {BearSpine_R, Shoulder_R, Origin_R, DogShoulder_R, BearRagdoll_R, switch_R, ArmSTATE_R};
    return {BearSpine_L, Shoulder_L, Origin_L, DogShoulder_L, BearRagdoll_L, switch_L, ArmSTATE_L};
}

void BossDog::OnFirstFrame()
{
    parent = Object().Parent();
    if (wayCube) {
        wayCube->SetActive(false);
        // Under the boss's parent the box stays where it was laid while the boss itself moves or
        // turns.
        wayCube->SetParent(parent.Get());
    }
    BossHPManager::DisplayHealthBar(int(fullHealth), EnemyType::BossDog);
    if (EnemyManager* waves = EnemyManager::Instance())
        waves->EnemyCount += 1;
    // The switches stay off until the car on their side is broken, when `CarBroken` enables them.
    for (const Ref<plates::Switch>& button : {switch_R, switch_L}) {
        if (button)
            button->IsEnabled = false;
    }
    SetShown(arrowParticle, false);
    if (vorrel::Animator* body = Animator())
        body->clipEvent.Add(*this, &BossDog::ClipEvent);
}

void BossDog::OnEnabled()
{
    UpdateFromEx::OnEnabled();
    ShowArms(true);
}

void BossDog::OnDisabled()
{
    UpdateFromEx::OnDisabled();
    ShowArms(false);
}

// An arm that has been sent out hangs under the boss's parent, so it would not vanish or return
// with the boss by itself. A torn arm stays hidden when the boss comes back.
void BossDog::ShowArms(bool isShown)
{
    for (const bool isRight : {true, false}) {
        const Side side = SideOf(isRight);
        SetShown(side.spine, isShown && side.state != ArmSTATE::ArmBroken);
    }
}

void BossDog::UpdateMe()
{
    // Once both arms are torn, the player's distance must no longer move the boss out of its
    // "Dead" state.
    if (EraManager::CurrentEra() == EraType::Space || BothArmBroken())
        return;
    const float distance = Distance(Object().Position(), VorrelManager::VPosition());
    // Two distances keep the boss from flickering between its states. With 30 and 50, say, a
    // player at 40 leaves it as it is, whichever state that is.
    if (isIdleFar && distance < distance_Near) {
        isIdleFar = false;
        SetState("Idle");
        // The bar was hidden while the player was far, so it is shown again with the health that
        // is left, cut to a whole number: 62.5 shows as 62.
        if (vorrel::EnemyController* body = EnemyController())
            BossHPManager::DisplayHealthBar(int(body->HP), EnemyType::BossDog);
        BGMManager::PlayBGM_BossDog();
    } else if (!isIdleFar && distance > distance_Far) {
        isIdleFar = true;
        SetState("Idle Far");
        BossHPManager::HideHealthBar();
        BGMManager::PlayBGM(DisasterLevel::E);
        // The player may leave while an arm is still out, so both arms are called home and the box
        // and arrow go.
        ReturnArms();
    }
}

void BossDog::SetState(std::string_view state)
{
    vorrel::BehaviourGraph* graph = BehaviourGraph();
    if (graph && graph->Jump(state))
        Log("{}", state);
    else
        Log("{}ない", state);
}

void BossDog::ClipEvent(const AnimationEvent& event)
{
    using Handler = void (BossDog::*)();
    // The names must match those of the clip events exactly. `_DogVoicePlay` is handled below the
    // table because it passes the event's number on, which these handlers do not take.
    static const std::pair<std::string_view, Handler> handlers[] = {
        {"_SpineLong_Start_R", &BossDog::_SpineLong_Start_R},
        {"_SpineLong_Start_L", &BossDog::_SpineLong_Start_L},
        {"_SpineLong_Finish_R", &BossDog::_SpineLong_Finish_R},
        {"_SpineLong_Finish_L", &BossDog::_SpineLong_Finish_L},
        {"_BothArmPunch_Start", &BossDog::_BothArmPunch_Start},
        {"_BothArmPunch_Finish", &BossDog::_BothArmPunch_Finish},
        {"_FootAttack", &BossDog::_FootAttack},
        {"_DogStart", &BossDog::_DogStart},
        {"_ImpulseSmall", &BossDog::_ImpulseSmall},
        {"_ImpulseBig", &BossDog::_ImpulseBig},
        {"_ArrowActivate", &BossDog::_ArrowActivate},
    };
    for (const auto& [name, handler] : handlers) {
        if (event.name == name)
            return (this->*handler)();
    }
    if (event.name == "_DogVoicePlay" && DogSounds())
        DogSounds()->_DogVoicePlay(event.number);
}

void BossDog::_SpineLong_Start_R()
{
    SpineLongStart(true);
}

void BossDog::_SpineLong_Start_L()
{
    SpineLongStart(false);
}

void BossDog::_SpineLong_Finish_R()
{
    SpineLongFinish(true);
}

void BossDog::_SpineLong_Finish_L()
{
    SpineLongFinish(false);
}

void BossDog::SpineLongStart(bool isRight)
{
    const Side side = SideOf(isRight);
    // Tested before any sound or timer, so that a clip that still plays the punch of a torn arm
    // has no effect.
    if (!side.spine || side.state == ArmSTATE::ArmBroken)
        return;
    if (vorrel::DogSounds* voices = DogSounds())
        voices->_DogVoicePlay(voice::punch);
    SoundManager::PlaySound_PitchRandom(SoundIndex::Launch, soundSpread);
    SceneObject& spine = *side.spine;
    // From here on the body's own movement no longer carries the arm along.
    spine.SetParent(parent.Get());
    // The shake is timed apart from the tween: a punch of 0.5 s shakes after 0.2 s, and one
    // shorter than the lead shakes at once.
    After(RealSeconds{std::max(0.0f, punchDuration - impactLead)}, [this] { PunchHit(); });

    // Both arms share this tween, so sending one out ends a flight of the other.
    if (BearSpineTweener)
        BearSpineTweener->Kill();
    // The target is taken once, at the launch, so a player who keeps moving can get out of the
    // way.
    const Vec3 target = VorrelManager::VPosition();
    BearSpineTweener = tween::Move(spine, target, punchDuration).SetEase(punchEase).OnComplete([this, isRight] {
        LayWayCube(isRight);
    });
    // With the target straight above or below there is no level direction to face, so the arm
    // keeps its rotation.
    if (Length(Horizontal(target - spine.Position())) > 0.0f)
        spine.LookAt(target);
    // Multiplied on the right, the correction turns the arm about its own axes, whichever way it
    // faces.
    spine.SetRotation(spine.Rotation() * Euler(lookAtBuffer));
}

void BossDog::LayWayCube(bool isRight)
{
    // The arm has landed, so its blow ends here, even when there is no box to lay.
    AllHitsOff();
    const Side side = SideOf(isRight);
    if (!wayCube || !side.spine || !side.shoulder || !side.origin)
        return;
    const Vec3 arm = side.spine->Position();
    const Vec3 shoulder = side.shoulder->Position();
    wayCube->SetActive(true);
    // The box is centred between hand and shoulder and turned along the arm, so its z scale is its
    // length.
    wayCube->SetPosition((arm + shoulder) * 0.5f);
    if (Length(arm - shoulder) > 0.0f)
        wayCube->LookAt(arm);
    const float reach = Distance(arm, side.origin->Position());
    // An arm 30 m from its origin gets a box 50 m long.
    wayCube->SetLocalScale({wayCubeSection.x, wayCubeSection.y, reach + wayCubeOverlap});
}

void BossDog::PunchHit()
{
    if (impulseSource_Big)
        impulseSource_Big->GenerateImpulse();
    SoundManager::PlaySound_PitchRandom(SoundIndex::Impulse, soundSpread);
}

void BossDog::SpineLongFinish(bool isRight)
{
    SoundManager::PlaySound_PitchRandom(SoundIndex::SpineReturn, soundSpread);
    ReturnArm(isRight);
}

void BossDog::ReturnArms()
{
    // Ends an outward flight first, which would otherwise pull the arm against its return and
    // could lay the way box again after it is hidden.
    if (BearSpineTweener)
        BearSpineTweener->Kill();
    ReturnArm(true);
    ReturnArm(false);
}

void BossDog::ReturnArm(bool isRight)
{
    SetShown(arrowParticle, false);
    SetShown(wayCube, false);
    const Side side = SideOf(isRight);
    if (!side.spine || !side.origin)
        return;
    SceneObject& spine = *side.spine;
    // The arm must hang under its origin's parent before the tweens start, since the local
    // position and rotation they aim for are measured there.
    spine.SetParent(side.origin->Parent());
    tween::LocalMove(spine, side.origin->LocalPosition(), backDuration).SetEase(punchEase);
    tween::LocalRotate(spine, side.origin->LocalRotation(), backDuration).SetEase(punchEase);
}

void BossDog::_BothArmPunch_Start()
{
    // These hit volumes stay on until `AllHitsOff`, which the finishing clip event calls, as does
    // a broken hit volume.
    if (vorrel::Fighter* hits = Fighter())
        hits->OnHitEventStart(bothArmStrike);
    if (bothArmEffect)
        bothArmEffect->Play();
}

void BossDog::_BothArmPunch_Finish()
{
    AllHitsOff();
}

void BossDog::_FootAttack()
{
    if (footEffect)
        footEffect->Play();
    SoundManager::PlaySound_PitchRandom(SoundIndex::BossFoot, soundSpread);
}

void BossDog::_ImpulseSmall()
{
    if (impulseSource_Small)
        impulseSource_Small->GenerateImpulse();
    SoundManager::PlaySound_PitchRandom_Soft(SoundIndex::Impulse, soundSpread);
}

void BossDog::_ImpulseBig()
{
    PunchHit();
}

void BossDog::_ArrowActivate()
{
    SetShown(arrowParticle, true);
}

void BossDog::AllHitsOff()
{
    if (vorrel::Fighter* hits = Fighter())
        hits->OnHitEventEnd();
}

void BossDog::HitBoxDestroyed(BossDogHitType hitType)
{
    // Whatever was broken, a blow in progress must not go on hurting the player.
    AllHitsOff();
    switch (hitType) {
    case BossDogHitType::Sheep:
        SetState("Down");
        break;
    case BossDogHitType::Dog:
        if (vorrel::EnemyController* body = EnemyController())
            body->Die(false);
        break;
    case BossDogHitType::PoliceCarR:
        CarBroken(true);
        break;
    case BossDogHitType::PoliceCarL:
        CarBroken(false);
        break;
    case BossDogHitType::Other:
        break;
    }
}

void BossDog::CarBroken(bool isRight)
{
    const Side side = SideOf(isRight);
    // Only an unharmed arm can lose its car, so a repeated report cannot turn a torn arm back into
    // one with a working switch.
    if (side.state != ArmSTATE::Normal)
        return;
    side.state = ArmSTATE::CarBroken;
    if (side.button) {
        side.button->IsEnabled = true;
        side.button->Press(false);
    }
}

void BossDog::OnSwitchPressed(bool isRight)
{
    const Side side = SideOf(isRight);
    // The switch counts only after the car is broken, and only once, so an arm cannot be torn off
    // or charged as damage twice.
    if (side.state != ArmSTATE::CarBroken)
        return;
    side.state = ArmSTATE::ArmBroken;
    SetShown(side.dogShoulder, false);
    if (vorrel::DogSounds* voices = DogSounds())
        voices->_DogVoicePlay(voice::armTorn);
    SoundManager::PlaySound_PitchRandom(SoundIndex::BossArmSwitch, soundSpread);
    if (side.ragdoll) {
        // The torn arm falls from where the arm was, which then goes.
        if (side.spine) {
            side.ragdoll->SetPose(side.spine->Position(), side.spine->Rotation());
            side.spine->SetActive(false);
        }
        // Shown only after it has been placed, so the loose arm does not appear at its old spot
        // first.
        side.ragdoll->SetActive(true);
        if (SpawnParentManager* nodes = SpawnParentManager::Instance(); nodes && nodes->DiedBodies)
            side.ragdoll->SetParent(nodes->DiedBodies.Get());
    }

    // This side's state was set above, so the second arm to be torn leads here, in whichever order
    // they go.
    if (BothArmBroken()) {
        SetState("Dead");
        // `UpdateMe` returns early from now on, so nothing there starts the boss music again.
        BGMManager::PlayBGM(DisasterLevel::E);
        SetShown(arrowParticle, false);
        SetShown(wayCube, false);
        SetShown(DogHead, false);
        SetShown(dogOnly, true);
    } else if (vorrel::Animator* body = Animator()) {
        // With one arm left the boss only flinches, and the fight goes on.
        body->SetTrigger("D_Hit");
    }
    // Each torn arm costs 20, so both together take 40. For the second arm this comes after the
    // jump to "Dead".
    if (vorrel::EnemyController* body = EnemyController())
        body->GetDamage(tornArmDamage);
}

} // namespace vorrel
