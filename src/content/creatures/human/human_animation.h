#pragma once

#include "engine/animation/animator_controller.h"

namespace vorrel {

/// The player's human form: the states that its abilities cross-fade to by name, and those that its own triggers and
/// flags lead into ("Roll", "IsAttacking", "Sword", "Lightsaber", "Greet", "Dance", "VStateChanged").
ControllerPtr HumanController();

/// The states after which a greeting or dance counts as over.
inline constexpr const char* humanRestState = "Grounded";

} // namespace vorrel
