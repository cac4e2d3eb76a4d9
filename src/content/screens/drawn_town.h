#pragma once

#include "engine/scene/scene_object.h"

namespace vorrel::ui {

/// Fills the parent with a picture of a street under a morning sky, on a screen of any shape.
void AddDrawnTown(SceneObject& parent);

} // namespace vorrel::ui
