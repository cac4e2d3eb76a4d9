#pragma once

#include "engine/scene/scene_object.h"

namespace vorrel {

/// The future's police: the present's officers in the future's colours, with a bigger horse among them.
void BuildFuturePandaCar(SceneObject& root);
void BuildFutureRabbit(SceneObject& root);
void BuildFutureBigCow(SceneObject& root);
void BuildBigHorse(SceneObject& root);

} // namespace vorrel
