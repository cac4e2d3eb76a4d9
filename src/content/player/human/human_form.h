#pragma once

#include "game/player/vorrel_manager.h"

namespace vorrel::player {

/// The human body beside the deer's, with its ability engine, and the hub wired to it. It follows the deer until the
/// player turns human.
void AddHumanForm(VorrelManager& hub, SceneObject& root);

} // namespace vorrel::player
