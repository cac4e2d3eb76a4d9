/*
 * Builds the panel for the deer's death: three buttons in a row over a hint, on a dialog canvas of
 * its own. The manager receives the animations of the panel and of the middle button, while the
 * presses go straight to the player's input manager.
 */
#include "content/screens/controls.h"
#include "content/screens/hud/hud_parts.h"
#include "game/player/vinput_manager.h"

namespace vorrel::ui {
namespace {

void CallPlayerOnClick(Button& button, void (VInputManager::*action)())
{
    // The instance is looked up at each press rather than captured, so the panel can be built
    // before there is a player, and a press without one does nothing.
    button.clicked.Add([action] {
        if (VInputManager* input = VInputManager::Instance())
            (input->*action)();
    });
}

} // namespace

void AddDeathPanel(SceneObject& canvas, Hud& hud)
{
    SceneObject& root = MakeCanvas(AddBox(canvas, "Death"), Depth::Dialog);
    hud.manager->DiedPanel = root.Add<UIAnimation>();
    // The panel is 256 high and stands 40 above the edge, 296 in all, so a shift of 320 takes it
    // wholly off the screen.
    hud.manager->DiedPanel->move = {0, -320, 0};
    hud.manager->DiedPanel->ease = Ease::OutBack;

    // Low on the screen, to leave the fallen deer in view.
    SceneObject& panel = AddDialog(root, "death.title", At(anchor::bottom, {0, 40}, {940, 256}));
    constexpr Vec2 buttonSize{290, 72}; // Wide enough for "Keep weapons" in the type size of its neighbours.
    // A step of 302 leaves 12 between buttons 290 wide. The row takes 2 * 302 + 290 = 894 of the
    // panel's 940.
    constexpr float buttonSpacing = 302.0f;
    CallPlayerOnClick(
        AddButton(panel, "death.retry", At(anchor::top, {-buttonSpacing, -104}, buttonSize), Emphasis::Accent),
        &VInputManager::PressedRetryButton);
    Button& keepWeapons = AddButton(panel, "death.retry_keep", At(anchor::top, {0, -104}, buttonSize));
    CallPlayerOnClick(keepWeapons, &VInputManager::PressedRetryButton_WithW);
    // This button has an animation apart from the panel's, so it can be held back while the other
    // two are shown.
    hud.manager->WeaponSaveButton = keepWeapons.Object().Add<UIAnimation>();
    hud.manager->WeaponSaveButton->scaleChange = true;
    hud.manager->WeaponSaveButton->scale = Vec3(0.0f);
    CallPlayerOnClick(AddButton(panel, "death.to_title", At(anchor::top, {buttonSpacing, -104}, buttonSize)),
                      &VInputManager::PressedTitleButton);
    AddLabel(panel, "death.hint", Row(200, 36, screenMargin), type::small).color = quietTextColor;
}

} // namespace vorrel::ui
