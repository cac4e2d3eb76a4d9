#pragma once

#include "engine/math/color.h"
#include "engine/scene/scene_object.h"

namespace vorrel {

/// Something that answers to the mouse and to fingers within its object's rectangle, also while the game is paused.
/// Its events tell of what the player did: setting it from code raises none.
class Widget : public Component {
public:
    /// Lightens the graphic on its object under the mouse, and darkens it while pressed.
    virtual Color Tint() const;

    /// The mouse rests over it.
    bool IsHovered() const { return isHovered; }

protected:
    /// In every frame from the press to the release. Both are in pixels.
    virtual void OnPointerHeld(const Vec2& /*position*/, const Vec2& /*movement*/) {}

    /// Pressed and released on it.
    virtual void OnClick() {}

    /// It was pressed last, and now something else has been.
    virtual void OnFocusLost() {}

    /// Otherwise a scroll view around it takes over when the pointer moves.
    virtual bool KeepsDrags() const { return false; }

    void OnDisabled() override { isHovered = isPressed = false; }

private:
    friend class PointerDispatcher;

    bool isHovered = false;
    bool isPressed = false;
};

inline Color Widget::Tint() const
{
    constexpr float pressedShade = 0.82f;
    constexpr float hoveredShade = 1.16f;
    return Color::White().Shaded(isPressed ? pressedShade : isHovered ? hoveredShade : 1.0f);
}

} // namespace vorrel
