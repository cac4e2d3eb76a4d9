/*
 * Stores the chosen controller and passes a change on to the registered glyph switches and
 * drop-downs. Separately, OnFrame stamps the time of each mouse movement, which IsMovedMouse
 * compares with the clock.
 */
#include "game/core/controller_manager.h"

#include "engine/base/enum_names.h"
#include "engine/input/input_state.h"
#include "game/core/controller_glyph_switch.h"
#include "game/ui/menus/drop_downs.h"

namespace vorrel {
namespace {

constexpr float mouseMemory = 0.1f;

} // namespace

void ControllerManager::ChangeCTRL(CTRLType ctrl)
{
    Log("ChangeCTRL {}", EnumName(ctrl));
    // The new value is stored before anyone is told, and choosing the same controller again stops
    // here.
    if (std::exchange(CurrentCTRL, ctrl) == ctrl)
        return;
    // The loop walks a copy, since showing or hiding objects can enable or disable other glyph
    // switches, which changes the list.
    for (const Ref<ControllerGlyphSwitch>& glyphs : std::vector(glyphSwitches)) {
        if (glyphs)
            glyphs->ChangeCTRL(ctrl);
    }
    for (const Ref<ControllerDropDown>& list : std::vector(ControllerDropDowns)) {
        if (list)
            list->ChangeCTRL(ctrl);
    }
}

bool ControllerManager::IsMovedMouse() const
{
    // Until the first movement is seen the time is empty, and the answer is false.
    return lastMouseMovedTime && Time().Now() - *lastMouseMovedTime < mouseMemory;
}

void ControllerManager::OnFrame()
{
    if (Input().MousePosition() != lastMousePosition) {
        lastMousePosition = Input().MousePosition();
        lastMouseMovedTime = Time().Now();
    }
}

} // namespace vorrel
