#include "monkey/way_out.h"

#include "engine/base/enum_names.h"
#include "engine/platform/screen.h"
#include "engine/scene/find.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/rect_transform.h"
#include "game/core/load_scene_acync.h"
#include "game/core/scene_name.h"
#include "game/core/time_scale_manager.h"
#include "game/mechanisms/switches/key_manager.h"
#include "game/player/vorrel_manager.h"
#include "game/ui/menus/menu_manager.h"
#include "game/ui/menus/settings_gui_manager.h"
#include "game/ui/touch/touch_controls.h"
#include "game/world/cutscenes/city_timeline_manager.h"
#include "game/world/enemy_editor_manager.h"
#include "game/world/era_manager.h"
#include "monkey/monkey.h"

#include <fmt/core.h>

namespace vorrel {
namespace {

/// Seconds to wait after each way out, for panels to move and scenes to start loading.
constexpr float pause = 0.5f;

/// What closes a dialog or a panel, in every screen that has one.
constexpr std::string_view closers[] = {
    "settings.close", "title.close",   "title.erase_no", "promotion.close",
    "editor.close",   "showing.close", "ad.failed.ok",   "phone.ok",
};

/// What leads from the editor and the credits back to the title.
constexpr std::string_view backToTitle[] = {"edit.back", "credits.to_title"};

bool IsIn(std::string_view scene)
{
    return Scenes().Active().Name() == scene;
}

} // namespace

bool WayOut::Press(const std::string& button, std::string_view phoneText)
{
    if (monkey.options.isPhone && !phoneText.empty() && monkey.ClickPhrase(phoneText))
        return true;
    return monkey.Tap(button);
}

bool WayOut::ClickAnyOf(std::span<const std::string_view> phrases)
{
    for (std::string_view phrase : phrases) {
        if (monkey.ClickPhrase(phrase))
            return true;
    }
    return false;
}

bool WayOut::TakeStep()
{
    ++steps;
    // A touch toggle that was left on keeps its control held.
    for (TouchControl* control : FindAll<TouchControl>()) {
        if (auto* toggle = dynamic_cast<TouchToggle*>(control);
            toggle && toggle->IsOn() && toggle->IsActiveAndEnabled())
            monkey.Click(ScreenRectOf(toggle->Object()).Centre());
    }

    const CityTimelineManager* cutscenes = CityTimelineManager::Instance();
    if (LoadSceneAcync::IsLoading() || EraManager::IsTravering()) {
        // Nothing to press: it comes by itself.
    } else if (IsIn(SceneName::Title)) {
        if (!ClickAnyOf(closers) && !monkey.ClickPhrase("title.start"))
            monkey.Tap("Menu");
    } else if (IsIn(SceneName::CityFutureBossDeer2) && monkey.random.Chance(0.5f)) {
        // The first ending's credits lead on into space as well as back to the title.
        if (!monkey.ClickPhrase("credits.to_space"))
            monkey.Tap("Menu");
    } else if (!VorrelManager::Instance()) {
        // The editor, the credits, the reel: each goes back towards the title.
        if (!ClickAnyOf(backToTitle) && !monkey.Tap("Menu"))
            monkey.Click(Screen().Size() * 0.5f);
    } else if (SettingsGUIManager::IsOpen()) {
        Press("Menu", "settings.close");
    } else if (MenuManager::IsOpen()) {
        // Photo mode is left by its own button in the menu.
        if (!(VorrelManager::StateEquals(VSTATE::Photo) && monkey.ClickPhrase("menu.photo")))
            Press("Menu", "menu.resume");
    } else if (cutscenes && cutscenes->IsTimelinePlaying()) {
        Press("Menu");
    } else if (EnemyEditorManager::IsOpen() || KeyManager::IsOpen()) {
        if (!ClickAnyOf(closers))
            Press("Menu");
    } else if (VorrelManager::StateEquals(VSTATE::Dead)) {
        Press("Menu", "death.retry");
    } else if (VorrelManager::StateEquals(VSTATE::Ride)) {
        Press("Mount");
    } else if (VorrelManager::StateEquals(VSTATE::Ragdoll)) {
        Press("Jump");
    } else if (VorrelManager::StateEquals(VSTATE::Grab)) {
        Press("Fire3");
    } else if (VorrelManager::StateEquals(VSTATE::Photo)) {
        monkey.OpenMenu();
    } else if (!ClickAnyOf(closers) && TimeScaleManager::TimeScale() == 0.0f) {
        monkey.OpenMenu();
    }
    return monkey.RunSeconds(pause);
}

std::string WayOut::Situation() const
{
    const CityTimelineManager* cutscenes = CityTimelineManager::Instance();
    return fmt::format("after {} steps in \"{}\": loading {}, player {}, time scale {}, menu {}, settings {}, "
                       "cut-scene {}, travelling {}",
                       steps, Scenes().Active().Name(), LoadSceneAcync::IsLoading(),
                       VorrelManager::Instance() ? EnumName(VorrelManager::CurrentSTATEValue()) : "none",
                       TimeScaleManager::TimeScale(), MenuManager::IsOpen(), SettingsGUIManager::IsOpen(),
                       cutscenes && cutscenes->IsTimelinePlaying(), EraManager::IsTravering());
}

} // namespace vorrel
