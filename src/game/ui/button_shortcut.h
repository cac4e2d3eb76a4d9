#pragma once

#include "engine/ui/widgets/button.h"
#include "game/core/input_utility.h"

namespace vorrel {

/// Clicks the Button on its object when one of the game's buttons is pressed, also while the game is paused.
class ButtonShortcut : public Component {
public:
    std::vector<std::string> buttonNames;

protected:
    void OnFrame() override
    {
        if (std::ranges::any_of(buttonNames, InputUtility::GetButtonDown))
            Object().Get<Button>()->clicked();
    }
};

} // namespace vorrel
