#pragma once

#include "game/core/controller_manager.h"

namespace vorrel {

/// Shows the pictures of the buttons that the player is using: a key or a click turns them to the keyboard's, a pad's
/// button or stick to the pad style last chosen in the settings. It lives beside the ControllerManager.
class GlyphDeviceFollower : public Component {
public:
    CTRLType padStyle = CTRLType::XBOX;

protected:
    void OnFrame() override;
};

} // namespace vorrel
