#pragma once

#include "game/core/controller_manager.h"

namespace vorrel {

/// Shows the picture of a button that fits the chosen controller; on a phone, none.
class ControllerGlyphSwitch : public Component {
public:
    std::vector<Ref<SceneObject>> glyphVariants; ///< One for each CTRLType.

    void ChangeCTRL(CTRLType ctrl);

protected:
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnDisabled() override;
};

} // namespace vorrel
