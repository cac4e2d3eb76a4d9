#pragma once

#include "content/creatures/creature.h"
#include "game/player/vorrel_manager.h"

namespace vorrel::player {

/// The human's right hand: it notices what can be grabbed, holds it, and shows the sword it holds.
/// The sword strikes as the human's clips say.
void AddGrabHand(VorrelManager& hub, SceneObject& body, const Creature& human);

} // namespace vorrel::player
