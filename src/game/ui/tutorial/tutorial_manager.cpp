/*
 * Runs the first play's tutorial as a state machine on currentIndex: -1 during the opening wait,
 * then the watched step, then past the end once the last mark is ticked. OnFirstFrame switches the
 * component off if the save says the tutorial is done; otherwise it starts Opening, which shows
 * the panel and begins at Move. OnFrame polls the watched step's condition and calls Next, and the
 * last tick leads to TutorialDone.
 */
#include "game/ui/tutorial/tutorial_manager.h"

#include "engine/storage/user_data.h"
#include "game/audio/sound_manager.h"
#include "game/core/input_utility.h"
#include "game/core/save_key_utility.h"
#include "game/player/health/vhitbox.h"
#include "game/player/neck/head_controller.h"
#include "game/player/vorrel_manager.h"
#include "game/ui/ui_manager.h"
#include "kits/tween/tweens.h"

namespace vorrel {
namespace {

constexpr Seconds openingWait{3.0f};
constexpr Seconds closingWait{5.0f};
constexpr float walkedDistance = 3.0f;
constexpr float humanHeldTime = 2.0f;
constexpr float neckStuckTime = 0.3f;
constexpr Vec3 punch{0.7f, 0.7f, 0.7f};
constexpr float punchTime = 0.1f;

UIManager* Hud()
{
    return UIManager::Instance();
}

} // namespace

bool TutorialManager::IsPlayingTutorial()
{
    const TutorialManager* tutorial = Instance();
    return tutorial && tutorial->_IsPlayingTutorial;
}

void TutorialManager::Next()
{
    // Before the opening ends and after the last tick there is no step to tick, so a stray call
    // changes nothing.
    if (currentIndex < 0 || currentIndex >= int(CheckMarks.size()))
        return;
    if (SceneObject* mark = CheckMarks[std::size_t(currentIndex)].Get()) {
        mark->SetActive(true);
        // The punch ends by setting the scale back to exactly 1. The callback tests its Ref, as
        // the mark may be gone by then.
        tween::PunchScale(*mark, punch, punchTime, 1, 0.0f).OnComplete([mark = Ref<SceneObject>(mark)] {
            if (mark)
                mark->SetLocalScale(Vec3(1.0f));
        });
    }
    // Uses the index before it goes up: with h at 95, ticking Human (2) scrolls the list to y =
    // 190.
    if (content)
        tween::LocalMove(content->Object(), Vec3(content->Object().LocalPosition().x, h * float(currentIndex), 0.0f),
                         duration);
    ++currentIndex;
    if (currentIndex < int(CheckMarks.size()))
        SoundManager::PlaySound(SoundIndex::TutorialStep);
    else
        TutorialDone();
}

// Next still checks the range, so Clear(-1) during the opening matches currentIndex yet ticks
// nothing.
void TutorialManager::Clear(int index)
{
    if (index == currentIndex)
        Next();
}

void TutorialManager::OnFirstFrame()
{
    UIManager* hud = Hud();
    if (SaveStore().Load(SaveKeyUtility::TutorialDone, false)) {
        if (hud && hud->TutorialPanel)
            hud->TutorialPanel->Object().SetActive(false);
        SetEnabled(false);
        return;
    }
    _IsPlayingTutorial = true;
    if (hud && hud->ThirilLevel)
        hud->ThirilLevel->Object().SetActive(false);
    StartRoutine(Opening());
    for (const Ref<SceneObject>& mark : CheckMarks) {
        if (mark)
            mark->SetActive(false);
    }
    if (const VorrelManager* hub = VorrelManager::Instance()) {
        hitBox = hub->VHitboxScript ? &hub->VHitboxScript->Object() : nullptr;
        head = hub->HeadControllerScript;
    }
    // Taken now, not when Move begins, so ground covered during the opening wait counts towards
    // the walked distance.
    if (hitBox)
        firstPosition = hitBox->Position();
}

Routine TutorialManager::Opening()
{
    co_await openingWait;
    if (UIManager* hud = Hud(); hud && hud->TutorialPanel)
        hud->TutorialPanel->SetActive(true);
    currentIndex = Move;
}

void TutorialManager::OnFrame()
{
    // A step ticked in this frame lets the next one be checked at once.
    if (currentIndex == Move && hitBox && Distance(hitBox->Position(), firstPosition) > walkedDistance)
        Next();
    if (currentIndex == Jump && InputUtility::GetButtonDown("Jump"))
        Next();
    if (currentIndex == Human) {
        const Vec2 stick = InputUtility::LeftStick();
        const bool isRunningHuman = InputUtility::GetButton("Human") && (stick.x != 0.0f || stick.y != 0.0f);
        // The run must be unbroken: after 1.9 s, one frame without the button or the stick starts
        // the count again from 0.
        humanTime = isRunningHuman ? humanTime + Time().Delta() : 0.0f;
        if (humanTime > humanHeldTime)
            Next();
    }
    if (currentIndex == Attack && InputUtility::GetButtonDown("Attack"))
        Next();
    if (currentIndex == Neck) {
        stuckTime = head && head->IsStuck() ? stuckTime + Time().Delta() : 0.0f;
        if (stuckTime > neckStuckTime)
            Next();
    }
}

void TutorialManager::TutorialDone()
{
    _IsPlayingTutorial = false;
    UIManager* hud = Hud();
    if (hud && hud->ThirilLevel)
        hud->ThirilLevel->SetActive(true);
    SoundManager::PlaySound(SoundIndex::Fanfare);
    SaveStore().Save(SaveKeyUtility::TutorialDone, true);
    // The panel stays up a while with its last tick. The HUD is looked up again at the end, as it
    // may have gone with its scene.
    After(closingWait, [] {
        if (UIManager* panelOwner = Hud(); panelOwner && panelOwner->TutorialPanel)
            panelOwner->TutorialPanel->SetActive(false);
    });
}

} // namespace vorrel
