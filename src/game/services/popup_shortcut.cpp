#include "game/services/popup_shortcut.h"

#include "engine/time/clock.h"
#include "game/core/input_utility.h"

#include <algorithm>

namespace vorrel {

void PopupShortcut::OnFrame()
{
    const std::int64_t frame = Time().Frame();
    if (coveredBy && coveredBy->IsActive())
        lastCoveredFrame = frame;
    // Covered in this frame or the one before: the press belongs to the pop-up in front.
    if (frame - lastCoveredFrame <= 1)
        return;
    if (std::ranges::any_of(buttonNames, InputUtility::GetButtonDown))
        Object().Get<Button>()->clicked();
}

} // namespace vorrel
