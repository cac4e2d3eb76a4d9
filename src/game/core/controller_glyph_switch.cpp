/*
 * Keeps button pictures in step with the chosen controller. A component is in the
 * ControllerManager's list only while it is enabled, and the manager calls ChangeCTRL on the
 * listed ones after a change.
 */
#include "game/core/controller_glyph_switch.h"

#include "game/core/save_key_utility.h"

namespace vorrel {

void ControllerGlyphSwitch::ChangeCTRL(CTRLType ctrl)
{
    for (std::size_t i = 0; i < glyphVariants.size(); ++i) {
        if (glyphVariants[i])
            glyphVariants[i]->SetActive(SaveKeyUtility::IsNotPhone() && i == std::size_t(ctrl));
    }
}

void ControllerGlyphSwitch::OnEnabled()
{
    if (ControllerManager* manager = ControllerManager::Instance()) {
        manager->glyphSwitches.emplace_back(this);
        // A choice made while this was disabled never reached it, so it catches up here.
        ChangeCTRL(manager->CurrentCTRL);
    }
}

void ControllerGlyphSwitch::OnFirstFrame()
{
    if (glyphVariants.size() != std::size_t(CTRLType::PS4) + 1)
        LogError("エラー　{}", ClassName(typeid(*this)));
}

void ControllerGlyphSwitch::OnDisabled()
{
    if (ControllerManager* manager = ControllerManager::Instance())
        std::erase(manager->glyphSwitches, Ref<ControllerGlyphSwitch>(this));
}

} // namespace vorrel
