#pragma once

#include "content/screens/place.h"
#include "engine/animation/animator.h"

namespace vorrel::ui {

/// A picture of the deer from the side, facing right, 200 units square but for its neck, which points at `reach` from
/// the shoulder. The animator's one state, "Deer Image Neck Long", grows the neck all the way there.
Animator& AddDrawnDeer(SceneObject& parent, const Vec2& anchor, const Vec2& hoovesAt, const Vec2& reach);

} // namespace vorrel::ui
