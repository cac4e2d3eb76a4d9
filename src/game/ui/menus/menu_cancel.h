#pragma once

#include "game/core/input_utility.h"
#include "game/ui/menus/selectable_button_parent.h"

namespace vorrel {

/// Confirms the SelectableButton on its object when Menu is pressed while its panel is open: the way out of a
/// panel, wherever the choice rests.
class MenuCancel : public Component {
public:
    Ref<SelectableButtonParent> panel;

protected:
    void OnFrame() override
    {
        if (panel && panel->IsOpen() && panel->Object().IsActive() && InputUtility::GetButtonDown("Menu"))
            Object().Get<SelectableButton>()->Confirm();
    }
};

} // namespace vorrel
