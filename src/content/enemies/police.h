#pragma once

#include "engine/scene/scene_object.h"

// The rank and file of the waves.
namespace vorrel {

void BuildSheep(SceneObject& root);
void BuildRabbit(SceneObject& root);
void BuildPandaCar(SceneObject& root);
void BuildPandaCarWreck(SceneObject& root);
void BuildHorse(SceneObject& root);
void BuildZebra(SceneObject& root);

} // namespace vorrel
