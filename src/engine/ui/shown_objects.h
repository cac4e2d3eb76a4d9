#pragma once

#include "engine/math/color.h"
#include "engine/ui/rect_transform.h"

namespace vorrel {

/// An interface object that is on the screen, with what it has inherited from those above it.
struct ShownObject {
    static constexpr Vec4 unclipped{-1e6f, -1e6f, 1e6f, 1e6f};

    SceneObject* object = nullptr;
    ScreenRect rect;
    Color tint;
    Vec4 clip = unclipped; ///< Left, top, right and bottom in pixels.

    bool IsUnclipped(const Vec2& pixel) const;

    /// Its running component of that class, if it has one.
    template <class T>
    T* Running() const
    {
        T* component = object->Get<T>();
        return component && component->IsActiveAndEnabled() ? component : nullptr;
    }
};

/// Lays out every running canvas, back to front.
std::vector<ShownObject> ShownObjects();

} // namespace vorrel
