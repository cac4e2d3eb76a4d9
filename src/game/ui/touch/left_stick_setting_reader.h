#pragma once

#include "game/ui/touch/touch_controls.h"

namespace vorrel {

/// Lets the touch stick follow the thumb, or not, as the player's settings say.
class LeftStickSettingReader : public Component {
public:
    Ref<TouchStick> Control;

protected:
    void OnFrame() override;
};

} // namespace vorrel
