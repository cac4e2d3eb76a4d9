#pragma once

#include "content/screens/place.h"
#include "engine/scene/scene_object.h"

#include <string_view>

namespace vorrel::ui {

/// The picture of one of the game's buttons ("Jump", "Attack", "Neck", "Human", "Mount", "Menu", or "Move" for the
/// walking stick, "Forward" for that stick pushed ahead, "Neck Bread" for Neck as the loaf's own touch button) as the
/// player presses it: a key or a mouse button, either pad's button, or on a phone the touch control's sign.
SceneObject& AddButtonGlyph(SceneObject& parent, std::string_view button, const Place& place);

} // namespace vorrel::ui
