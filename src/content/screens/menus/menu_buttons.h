#pragma once

#include "content/screens/controls.h"
#include "game/ui/menus/selectable_button_parent.h"

namespace vorrel::ui {

/// A button that takes its turn in the menu's order: it wears a white ring while it is the chosen one.
SelectableButton& AddMenuButton(SceneObject& parent, std::string phrase, const Place& place,
                                Emphasis emphasis = Emphasis::Plain);

/// A panel of menu buttons on its own canvas, closed until something opens it.
SelectableButtonParent& AddMenuPanel(SceneObject& parent, std::string name, Depth depth);

} // namespace vorrel::ui
