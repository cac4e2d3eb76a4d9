#pragma once

#include "engine/scene/scene_object.h"

// Harmless townspeople, each in colours of their own. They stroll about, and run from a deer that has hit them.
namespace vorrel {

void BuildCivilMale(SceneObject& root);
void BuildCivilFemale(SceneObject& root);

} // namespace vorrel
