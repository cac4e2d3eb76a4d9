#pragma once

#include "engine/render/overlay.h"

#include <string>

namespace vorrel {

/// Everything that the running canvases show, ready to draw at the Screen's size.
Overlay BuildInterfaceOverlay();

struct VisibleText {
    std::string text;
    Vec2 centre; ///< In pixels from the top left.
};

/// Every text that a player could read now.
std::vector<VisibleText> VisibleTexts();

} // namespace vorrel
