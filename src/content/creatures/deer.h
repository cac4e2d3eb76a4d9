#pragma once

#include "content/creatures/creature.h"

namespace vorrel {

/// Its head bone may leave the neck bone and go anywhere: the neck stretches after it. The muzzle points along the
/// head's +Z, and the antlers reach about `antlerReach` metres along its +Y.
struct Deer : Creature {
    static constexpr float antlerReach = 0.6f;

    MeshRenderer* antlers = nullptr;
    MeshRenderer* spaceAntlers = nullptr; ///< Its object starts inactive.
    MaterialPtr plainAntlerMaterial;
    MaterialPtr flashAntlerMaterial;
};

/// Its animator takes the floats "Speed" (m/s over the ground), "Turn" (-1..1, to the right) and "VerticalSpeed"; the
/// bools "Grounded" and "IsAttacking"; the int "IDInt" (the side of a hit); and the triggers "Jump", "Roll", "GetUp",
/// "Damaged" and "Paused". Its states are "Move", "Jump", "Fall", "Roll" (0.6 s), "Attack", "Hurt" and "GetUp".
/// An attack strikes three times a second: with the hind feet, the front feet and the head.
Deer AddDeer(SceneObject& body);

/// The deer of the future: the same in indigo, with a glowing cyan belly and magenta antlers.
Deer AddFutureDeer(SceneObject& body);

} // namespace vorrel
