#pragma once

#include "engine/scene/scene_object.h"

namespace vorrel {

/// Marks an enemy whose graph leaves its states only by its own behaviours, never by its animations. It does nothing
/// in play.
class AgentAnimCheckTransition : public Component {};

} // namespace vorrel
