#pragma once

#include "content/creatures/creature.h"

/// The creatures of the city. Each animator takes the float "MoveSpeed" (the square of m/s), the bools "isAttacking"
/// and "Push" and the trigger "Hit". Its states are "Move", "Attack" (which loops, on the spot), "Hit" and "Push".
namespace vorrel {

Creature AddSheep(SceneObject& body);
Creature AddRabbit(SceneObject& body);
Creature AddBigCow(SceneObject& body);
Creature AddElephant(SceneObject& body);
Creature AddHorse(SceneObject& body);
Creature AddZebra(SceneObject& body);
/// Out of uniform, for riding in the park.
Creature AddRidingHorse(SceneObject& body);
Creature AddRidingZebra(SceneObject& body);
Creature AddRidingCow(SceneObject& body);
Creature AddRaccoon(SceneObject& body); ///< The size of a horse, and wears no uniform.
Creature AddDragon(SceneObject& body);  ///< Winged, horned and tame.
/// The dragon with other moves: the states "Idle", "Walk" while the bool "isWalking" is set, "Fly" (it hovers 1.2 m
/// up and paddles) while "isFlying" is, and "Attack", "Hit" and "Idle" again on triggers of those names.
Creature AddShowDragon(SceneObject& body);
Creature AddBigMonkey(SceneObject& body);
Creature AddWorkerMonkey(SceneObject& body); ///< Out of uniform, in orange overalls.
/// Tall and patched, for the park; while its animator's "attack" is set it swings its neck once.
Creature AddGiraffe(SceneObject& body);

/// The two fish hover: their bodies are well above the origin.
Creature AddDunkleosteus(SceneObject& body);
Creature AddEel(SceneObject& body);

/// Big and upright; the police ones wear a cap.
Creature AddBigKoala(SceneObject& body);
Creature AddFutureKoala(SceneObject& body);
Creature AddSpaceKoala(SceneObject& body);
Creature AddSpaceBear(SceneObject& body);

/// A sheep on two legs with a wrestler's build; out of uniform, it is ready for a space suit.
Creature AddMuscleSheep(SceneObject& body, bool isPolice = true);
Creature AddDog(SceneObject& body);
/// A robot that walks on two legs.
Creature AddSpaceWalker(SceneObject& body);

/// A man in a suit whose head is a television. Its screen faces along the head's +Z.
struct TVManCreature : Creature {
    MeshRenderer* screen = nullptr;
};
TVManCreature AddTVMan(SceneObject& body);

Creature AddPandaCar(SceneObject& body);
MeshPtr PandaCarWreck();

/// Any number picks a colourway. People also have the state "Greet", on the trigger of that name, and "Dance", while
/// the bool "Dance" is set.
Creature AddTownsman(SceneObject& body, int colourway = 0);
Creature AddTownswoman(SceneObject& body, int colourway = 0);

} // namespace vorrel
