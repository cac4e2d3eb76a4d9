#pragma once

#include "engine/ui/widgets/button.h"
#include "game/ui/ui_animation.h"

#include <string>
#include <vector>

namespace vorrel {

/// Clicks the Button on its object when one of the game's buttons is pressed, also while the game is paused, unless a
/// pop-up in front of it is shown or has just been closed by the same press.
class PopupShortcut : public Component {
public:
    std::vector<std::string> buttonNames;
    Ref<UIAnimation> coveredBy; ///< Optional.

protected:
    void OnFrame() override;

private:
    std::int64_t lastCoveredFrame = -2;
};

} // namespace vorrel
