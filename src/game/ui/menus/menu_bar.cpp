/*
 * Keeps one tab current and sets colours and panels to match. Selected does that work; UpdateMe
 * only picks a neighbour from the stick and clicks it, or calls Selected when the tab has no
 * Button.
 */
#include "game/ui/menus/menu_bar.h"

#include "engine/ui/widgets/button.h"
#include "game/core/stick_input_manager.h"

namespace vorrel {

void MenuBar::OnFirstFrame()
{
    if (!Buttons.empty() && Buttons.front())
        Selected(*Buttons.front());
}

void MenuBar::Selected(const Image& tab)
{
    // Compares addresses, so the tab must be the very Image in the row.
    const auto found = std::ranges::find(Buttons, &tab, &Ref<Image>::Get);
    if (found == Buttons.end())
        return;
    currentIndex = int(found - Buttons.begin());
    for (std::size_t i = 0; i < Buttons.size(); ++i) {
        const bool isCurrent = int(i) == currentIndex;
        if (Buttons[i])
            Buttons[i]->color = isCurrent ? color_Selected : color_Normal;
        // The picture takes the opposite colour, so that it stands out from its tab.
        if (i < ButtonsChildren.size() && ButtonsChildren[i])
            ButtonsChildren[i]->color = isCurrent ? color_Normal : color_Selected;
        if (i < Panels.size() && Panels[i])
            Panels[i]->SetActive(isCurrent);
    }
}

void MenuBar::UpdateMe()
{
    const int count = int(Buttons.size());
    if (count == 0)
        return;
    int next = currentIndex;
    if (StickInputManager::IsPressed_LeftStick_Right())
        next = (currentIndex + 1) % count;
    // Adding count keeps the remainder from going negative: from tab 0 of 4, 3 % 4 gives 3, the
    // last.
    if (StickInputManager::IsPressed_LeftStick_Left())
        next = (currentIndex + count - 1) % count;
    if (next == currentIndex || !Buttons[std::size_t(next)])
        return;
    // As a click on the tab, so that whatever else the tab does happens too.
    if (auto* button = Buttons[std::size_t(next)]->Object().Get<Button>())
        button->clicked();
    else
        Selected(*Buttons[std::size_t(next)]);
}

} // namespace vorrel
