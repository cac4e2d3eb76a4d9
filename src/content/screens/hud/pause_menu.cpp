/*
 * Builds the pause menu, a column of five buttons in a dialog, along with the settings panel that
 * one of them opens. The menu is closed through MenuManager, and the buttons bind their actions
 * here. Four of them close the menu as they act, while the settings button leaves that to others
 * and just calls its SettingCall.
 */
#include "content/screens/hud/hud_parts.h"
#include "content/screens/menus/menu_buttons.h"
#include "content/screens/menus/settings_panel.h"
#include "game/core/scene_changer.h"
#include "game/core/scene_name.h"
#include "game/player/vorrel_manager.h"
#include "game/ui/menus/menu_manager.h"

namespace vorrel::ui {
namespace {

constexpr Vec2 buttonSize{440, 72};
constexpr float buttonStep = 86.0f;

/// Closes the menu, and then does what the button is for.
void CloseMenuAnd(SelectableButton& button, void (VorrelManager::*action)())
{
    button.ChoosedEvent.Add([action] {
        // The menu closes even if there is no VorrelManager at the time of the press; then just
        // the action is skipped.
        MenuManager::DoMenu(false);
        if (VorrelManager* hub = VorrelManager::Instance())
            (hub->*action)();
    });
}

} // namespace

void AddPauseMenu(SceneObject& canvas, Hud& hud)
{
    canvas.AddChild("Menu Manager").Add<MenuManager>();
    SelectableButtonParent& menu = AddMenuPanel(canvas, "Menu", Depth::Dialog);
    hud.manager->MenuParent = menu;

    SceneObject& panel = AddDialog(menu.Object(), "menu.title", At(anchor::centre, {}, {560, 560}));
    // A step of 86 leaves 14 between buttons 72 high. The last, at index 4, starts 454 down and
    // ends at 526 of the dialog's 560, so a sixth button needs a taller dialog.
    const auto place = [](int index) { return At(anchor::top, {0, -110 - buttonStep * float(index)}, buttonSize); };

    AddMenuButton(panel, "menu.resume", place(0), Emphasis::Accent).ChoosedEvent.Add([] {
        MenuManager::DoMenu(false);
    });
    SelectableButton& settings = AddMenuButton(panel, "menu.settings", place(1));
    auto& call = settings.Object().Add<SettingCall>();
    settings.ChoosedEvent.Add(call, [&call] { call.DoSettings(true); });
    CloseMenuAnd(AddMenuButton(panel, "menu.start_point", place(2)), &VorrelManager::SetStartPosition);
    CloseMenuAnd(AddMenuButton(panel, "menu.photo", place(3)), &VorrelManager::BecomePhoto);
    AddMenuButton(panel, "menu.to_title", place(4)).ChoosedEvent.Add([] {
        MenuManager::DoMenu(false);
        SceneChanger::Load(SceneName::Title);
    });

    AddSettingsPanel(canvas);
}

} // namespace vorrel::ui
