#pragma once

#include "engine/ui/rect_transform.h"
#include "game/core/update_from_ex.h"

namespace vorrel {

/// A pointer that the left stick moves over a screen made for the mouse; Jump clicks what lies under it. It moves
/// the mouse itself, so every widget answers it as it would the mouse. A moved mouse takes it along.
class CursorController : public UpdateFromEx {
public:
    bool IsEnable = true;
    float speed = 500.0f;      ///< Canvas units a second at full stick, in game time.
    Ref<RectTransform> canvas; ///< What bounds it.

    /// Moves and clicks once, enabled or not.
    void UpdateCursor();

    void UpdateMe() override;

protected:
    void OnFirstFrame() override;

private:
    Ref<RectTransform> cursor;
    Vec2 moveDelta;
    Vec2 lastMousePosition;
    bool isPressing = false;
};

/// Makes its object's menu button the chosen one whenever the object is enabled.
class GetFocusOnEnable : public Component {
protected:
    void OnEnabled() override;
};

} // namespace vorrel
