#pragma once

#include "game/core/update_from_ex.h"

namespace vorrel {

/// The quality buttons' switch for the camera's costly effects.
class CamQ : public UpdateFromEx {
public:
    std::vector<Ref<Component>> CamEffectList;

    void OnClick_HighQ() { EnableEffects(true); }
    void OnClick_Low() { EnableEffects(false); }

private:
    void EnableEffects(bool isEnabled)
    {
        for (const Ref<Component>& effect : CamEffectList)
            effect->SetEnabled(isEnabled);
    }
};

} // namespace vorrel
