/*
 * Finds where an exact text is shown on screen.
 */
#include "drive/screen_texts.h"

#include "engine/ui/interface.h"

namespace vorrel {

std::optional<Vec2> FindText(std::string_view text)
{
    std::optional<Vec2> found;
    for (const VisibleText& visible : VisibleTexts()) {
        // No early exit: the last match wins, being the frontmost.
        if (visible.text == text)
            found = visible.centre;
    }
    return found;
}

} // namespace vorrel
