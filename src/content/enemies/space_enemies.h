#pragma once

#include "engine/scene/scene_object.h"

// The crew of space: the police's kinds again, each in a helmet, and a walking robot and a dog besides.
namespace vorrel {

void BuildSpaceSheep(SceneObject& root);
void BuildSpaceMuscleSheep(SceneObject& root);
void BuildSpaceBear(SceneObject& root);
void BuildSpaceWalker(SceneObject& root);
void BuildSpaceKoala(SceneObject& root);
void BuildSpaceMonkey(SceneObject& root);
void BuildSpaceDog(SceneObject& root);

} // namespace vorrel
