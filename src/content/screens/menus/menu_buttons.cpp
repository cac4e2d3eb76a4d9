/*
 * Builds menu buttons with a hidden ring for the chosen one, and the transparent canvas panels
 * whose component holds a menu's order.
 */
#include "content/screens/menus/menu_buttons.h"

namespace vorrel::ui {

constexpr float ringWidth = 5.0f;

SelectableButton& AddMenuButton(SceneObject& parent, std::string phrase, const Place& place, Emphasis emphasis)
{
    SceneObject& root = AddBox(parent, phrase + " Row", place);
    // The negative inset and the larger radius keep the ring an even 5 wide. It is added before
    // the button, so it lies behind.
    Image& ring = AddRounded(root, "Chosen", Filling(Vec2(-ringWidth)), panelRadius + ringWidth, palette::white);
    ring.Object().SetActive(false);
    Button& button = AddButton(root, std::move(phrase), Filling(), emphasis);
    auto& selectable = button.Object().Add<SelectableButton>();
    selectable.selectedMark = ring.Object();
    return selectable;
}

SelectableButtonParent& AddMenuPanel(SceneObject& parent, std::string name, Depth depth)
{
    SceneObject& root = MakeCanvas(AddBox(parent, std::move(name)), depth);
    root.Add<CanvasGroup>().alpha = 0.0f;
    return root.Add<SelectableButtonParent>();
}

} // namespace vorrel::ui
