#pragma once

#include "engine/render/mesh.h"
#include "game/world/npc/emotion_manager.h"

namespace vorrel::models {

/// A round bubble with a drawn sign in it, facing -Z so that it can be turned to the camera: a storm scribble for
/// Trouble, tears, a heart, a question mark, an exclamation mark, a cross for the dead and an apple for food.
MeshPtr EmotionIcon(EmotionType type);

} // namespace vorrel::models
