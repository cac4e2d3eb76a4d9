#pragma once

#include "engine/math/color.h"
#include "engine/scene/scene_object.h"

namespace vorrel {

class OverlayPen;

/// Something that is drawn in its object's rectangle.
class Graphic : public Component {
public:
    Color color;
    bool blocksPointer = false; ///< What lies behind it cannot be pointed at.

    virtual void Draw(OverlayPen& pen) = 0;
};

} // namespace vorrel
