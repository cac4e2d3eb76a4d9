#pragma once

#include "engine/scene/scene_object.h"

// The big ones of the last waves. No kick fells them.
namespace vorrel {

void BuildBigCow(SceneObject& root);
void BuildElephant(SceneObject& root);
void BuildDunkleosteus(SceneObject& root);
void BuildEel(SceneObject& root);
void BuildBigSaru(SceneObject& root);

} // namespace vorrel
