/*
 * Runs the title's idle countdown and the scene that it leads to. PVTimeChecker moves
 * lastInputTime forward whenever it sees input and loads the reel's scene once loadPVTime has
 * passed without any. There PVScript restarts the timeline each time it stops, until a press sets
 * isLeaving and the city is loaded. Each class has a flag that keeps it from asking for its scene
 * change twice.
 */
#include "game/ui/title/pv_time_checker.h"

#include "engine/base/log.h"
#include "engine/input/input_state.h"
#include "engine/storage/user_data.h"
#include "game/core/input_utility.h"
#include "game/core/save_key_utility.h"
#include "game/core/scene_changer.h"
#include "game/core/scene_name.h"
#include "game/world/zone_type.h"

#include <fmt/format.h>

namespace vorrel {
namespace {

// Compared with squared lengths, so the stick counts as moved from a deflection of about 0.00001.
constexpr float stickRest = 1e-10f;

} // namespace

bool PVTimeChecker::Check_PVTime()
{
    if (isSceneChanging)
        return false;
    const float now = Time().RealNow();
    if (AnyInput())
        lastInputTime = now;
    // With a limit of 60, a last input at 100 and the clock at 130.5, 29.5 seconds remain.
    const float remaining = loadPVTime - (now - lastInputTime);
    if (remaining <= 0.0f) {
        isSceneChanging = true;
        Log("指定秒数経過の為PV再生");
        SceneChanger::Load(pvScene);
        return true;
    }
    if (pvRemainingTimeText)
        pvRemainingTimeText->text = fmt::format("{:.1f}", remaining);
    return false;
}

void PVTimeChecker::OnFirstFrame()
{
    // Counting starts when the scene does; from zero, time already spent elsewhere would use up
    // the wait.
    lastInputTime = sceneStartedTime = Time().RealNow();
}

bool PVTimeChecker::AnyInput()
{
    const Pad& pad = InputUtility::ActiveDevice();
    if (SquaredLength(InputUtility::RightStick()) >= stickRest || SquaredLength(pad.RightStick()) >= stickRest)
        return true;
    for (int key = 0; key < keyCount; ++key) {
        // Held, not just pressed: a key kept down holds the countdown at its full length.
        if (Input().KeyState(Key(key)).isHeld)
            return true;
    }
    for (MouseButton button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle}) {
        if (Input().Mouse(button).isHeld)
            return true;
    }
    for (int button = 0; button < int(PadButton::Count); ++button) {
        if (pad.Button(PadButton(button)).isHeld)
            return true;
    }
    return false;
}

void PVScript::OnFirstFrame()
{
    if (!videoPlayer)
        return;
    videoPlayer->stopped.Add(*this, [this](TimelineDirector& reel) {
        if (!isLeaving)
            reel.Play(); // The reel loops until the player leaves.
    });
    videoPlayer->Play();
}

void PVScript::OnFrame()
{
    // A phone has no Menu button among its touch controls here, so a tap leaves as well, and so does a click.
    const bool isTapped = Input().Mouse(MouseButton::Left).wentDown;
    if (isLeaving || !(InputUtility::GetButtonDown("Menu") || isTapped))
        return;
    // Set before Stop, because the stopped handler would otherwise play the reel again.
    isLeaving = true;
    if (videoPlayer)
        videoPlayer->Stop();
    SaveStore().Save(SaveKeyUtility::CurrentZoneType, ZoneType::Other);
    SceneChanger::Load(SceneName::City);
}

} // namespace vorrel
