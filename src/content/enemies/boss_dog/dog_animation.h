#pragma once

#include "engine/animation/animator_controller.h"

namespace vorrel {

/// The giant dog's animations. Idle loops; the triggers "Punch_R", "Punch_L", "Punch_R_Long", "Punch_L_Long",
/// "Punch_Both", "Foot", "Down", "D_Hit" each play one move and go back to it. Their events call the boss.
ControllerPtr GiantDogAnimation();

/// The armless body: it sits, spins on "Rotate" and shrinks back to its true size on "Dead", at whose end it asks to
/// be swapped for its limp body.
ControllerPtr DogBodyAnimation();

} // namespace vorrel
