#pragma once

#include "content/creatures/deer.h"
#include "game/player/vorrel_manager.h"

/// The pieces of the player's template. Each builds on the deer's body or the hub's object, and wires the hub.
namespace vorrel::player {

/// Metres above the feet.
constexpr float bodyMiddle = 0.85f;

void AddLegs(VorrelManager& hub, SceneObject& body, const Deer& deer);
void AddHealth(VorrelManager& hub, SceneObject& body, const Deer& deer);
void AddAttack(VorrelManager& hub, SceneObject& body, const Deer& deer);

/// The seat that rides carry, and the checkers that find rides; after the health.
void AddRider(VorrelManager& hub, SceneObject& body);

/// Gives the object above the deer whose +Z is the middle of the view.
SceneObject& AddCamera(VorrelManager& hub, SceneObject& body, const Deer& deer);

void AddNeck(VorrelManager& hub, SceneObject& body, const Deer& deer, SceneObject& sight);

/// The loaf that the deer turns into at the bakery, hidden until then. Needs the skins.
void AddBread(VorrelManager& hub, SceneObject& body, const Deer& deer);
/// Where the loaf sits in the human form and on a ride. Needs the bread, the human form and the rider.
void AddBreadStands(VorrelManager& hub);
/// The civilian that the line of sight meets can be greeted, recruited and danced with.
void AddCivilChecker(SceneObject& sight);

} // namespace vorrel::player
