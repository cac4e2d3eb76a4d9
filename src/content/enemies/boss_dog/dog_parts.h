#pragma once

#include "engine/scene/template.h"

namespace vorrel {

/// The giant dog's skinned body with its bones below `model`, animated by `controller`'s states.
class Animator;
Animator& AddGiantDogModel(SceneObject& model, bool isBoss);

/// A torn arm that lies where it falls: the bear's head and three links of spine.
void BuildTornArm(SceneObject& root);

/// The beaten dog at its true size, limp and light enough to carry. It is the key of the portal's dog plate.
const Template& DogCarcassTemplate();

} // namespace vorrel
