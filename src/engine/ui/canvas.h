#pragma once

#include "engine/scene/scene_object.h"

namespace vorrel {

/// Shows the interface objects below it over the scene, each in front of those before it in the hierarchy.
/// While it is disabled they keep running, but are neither drawn nor pointed at.
/// A canvas within another keeps its place in the layout and only changes the order.
class Canvas : public Component {
public:
    /// In canvas units, +y up. Every screen has at least this much room, and more along one side if its shape differs.
    static constexpr Vec2 referenceSize{1280.0f, 720.0f};

    int sortOrder = 0; ///< Higher is in front.

    static float PixelsPerUnit();

protected:
    void OnEnabled() override;
};

/// Fades everything on its object and below. At 0 nothing there can be pointed at.
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
};

/// Hides, also from the pointer, whatever below its object sticks out of its rectangle.
class RectMask : public Component {};

} // namespace vorrel
