#pragma once

#include "engine/scene/scene_object.h"

namespace vorrel {

/// Makes the object a canvas with a black bar at the top and at the bottom and the hint on how to skip.
void BuildLetterbox(SceneObject& canvas);

/// The words of a key in assets/text/, in the lower bar.
SceneObject& AddCaption(SceneObject& letterbox, std::string phrase);

} // namespace vorrel
