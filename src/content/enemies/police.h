#pragma once

#include "engine/scene/scene_object.h"

// The rank and file of the waves.
namespace vorrel {

void BuildSheep(SceneObject& root);
void BuildRabbit(SceneObject& root);
void BuildPandaCar(SceneObject& root);
void BuildPandaCarWreck(SceneObject& root);

/// A police siren that loops as long as the car is about.
void AddSiren(SceneObject& car);
void BuildHorse(SceneObject& root);
void BuildZebra(SceneObject& root);

} // namespace vorrel
