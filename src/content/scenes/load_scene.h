#pragma once

#include "engine/scene/catalog.h"

namespace vorrel {

/// Joins the scene that is being left and hides it, until the next one replaces both.
SceneDefinition LoadScene();

/// Covers the screen for the frame before the loading scene is there.
void BuildLoadCanvas(SceneObject& canvas);

} // namespace vorrel
