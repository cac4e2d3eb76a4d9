/*
 * Turns the arrow keys into commands, first for all followers and then for the one civilian that
 * the inherited ray has found. UpdateMe refreshes the ray, drops or changes the target, and only
 * then reads the single commands, so these reach a target that was alive when checked. Friends
 * holds the followers: Recruit adds to it and removes from it, and GroupCommands walks it whether
 * or not anyone is aimed at.
 */
#include "game/player/checkers/vcivil_checker.h"

#include "engine/physics/collider.h"
#include "game/audio/sound_manager.h"
#include "game/core/constant_scriptable.h"
#include "game/core/input_utility.h"
#include "game/core/time_scale_manager.h"
#include "game/player/human/vhuman.h"
#include "game/player/vorrel_manager.h"
#include "game/ui/touch/touch_button_manager.h"
#include "game/world/enemies/enemy_civil.h"
#include "game/world/enemies/special/tv_man.h"

namespace vorrel {
namespace {

constexpr float voiceSpread = 50.0f; ///< Percent.

void ShowCivilButtons(bool isShown)
{
    if (TouchButtonManager* touch = TouchButtonManager::Instance())
        touch->ButtonCivilActive(isShown);
}

VHuman* Human()
{
    const VorrelManager* hub = VorrelManager::Instance();
    return hub ? hub->VHumanScript.Get() : nullptr;
}

} // namespace

void VCivilChecker::OnFirstFrame()
{
    IgnoreLayer = ignoreLayer;
    triggers = Triggers::Include; // The civilians' markers are triggers.
}

void VCivilChecker::UpdateMe()
{
    // The base update runs even at a time scale of zero; the commands below do not.
    RaycastDraw::UpdateMe();
    if (TimeScaleManager::TimeScale() == 0.0f)
        return;
    GroupCommands();

    // Without a target there is nothing more to read: the last hit would be stale.
    if (!RayCheck() || (enemyController && enemyController->HP <= 0.0f)) {
        Forget();
        return;
    }
    SceneObject* hit = Hit.collider ? &Hit.collider->Object() : nullptr;
    // A hit on anything else keeps the earlier target, but no single command is read in this
    // update.
    if (!hit || hit->tag != ConstantScriptable::Tag_Civil)
        return;
    if (currentEnemyCivil.Get() != hit->Get<EnemyCivil>())
        Aim(*hit);
    // Aim empties this when the new target has no controller or no health left.
    if (!enemyController)
        return;
    ShowCivilButtons(true);
    SingleCommands(*enemyController);
}

void VCivilChecker::GroupCommands()
{
    const bool greets = InputUtility::GetKeyDown(Key::Left);
    const bool dances = InputUtility::GetKeyDown(Key::Right);
    if (!greets && !dances)
        return;
    // If both keys go down together, the greeting wins for the player and the followers alike.
    if (VHuman* human = Human())
        greets ? human->Greet() : human->Dance();
    // Empty handles must go before the loop, which dereferences each one.
    std::erase(Friends, Ref<EnemyController>());
    for (const Ref<EnemyController>& follower : Friends)
        follower->ModeChange(greets ? AgentMode::Greet : AgentMode::Dance);
}

void VCivilChecker::Forget()
{
    ShowCivilButtons(false);
    currentEnemyCivil = nullptr;
    enemyController = nullptr;
}

void VCivilChecker::Aim(SceneObject& target)
{
    EnemyCivil* civil = target.Get<EnemyCivil>();
    EnemyController* civilian = civil ? civil->EnemyControllerScript() : nullptr;
    // The buttons are hidden here too, since an earlier target may have left them showing.
    if (!civilian || civilian->HP <= 0.0f) {
        Forget();
        return;
    }
    currentEnemyCivil = *civil;
    enemyController = *civilian;
}

void VCivilChecker::SingleCommands(EnemyController& civilian)
{
    // A TVMan speaks with his own voice in place of the common gesture sound; the change of mode
    // is the same for both.
    if (InputUtility::GetKeyDown(Key::Left)) {
        if (const auto* tvMan = dynamic_cast<const TVMan*>(&civilian))
            tvMan->PlayVoice();
        else
            SoundManager::PlaySound_PitchRandom(SoundIndex::Gesture, voiceSpread, civilian.Object().Position());
        civilian.ModeChange(AgentMode::Greet);
    }
    if (InputUtility::GetKeyDown(Key::Up))
        Recruit(civilian);
    if (InputUtility::GetKeyDown(Key::Right))
        civilian.ModeChange(AgentMode::Dance);
}

void VCivilChecker::Recruit(EnemyController& civilian)
{
    const Ref<EnemyController> handle(civilian);
    // The erase doubles as the membership test: a count above zero means that the civilian was
    // following and is now let go. Otherwise it is added, so this method never enters anyone
    // twice.
    if (std::erase(Friends, handle) > 0) {
        SoundManager::PlaySound(SoundIndex::Unequip);
        civilian.ModeChange(AgentMode::Escape);
        return;
    }
    Friends.push_back(handle);
    SoundManager::PlaySound(SoundIndex::Jump);
    civilian.ModeChange(AgentMode::Follow);
}

} // namespace vorrel
