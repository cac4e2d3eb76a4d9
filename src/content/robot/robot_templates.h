#pragma once

#include "engine/scene/layer.h"
#include "engine/scene/template.h"

namespace vorrel {

class Catalog;
class SceneObject;

namespace strida {
class StridaStepper5;
}

/// The robot's walking body under `root`, on `layer`: the torso, two legs with their hoses and footsteps, and the
/// walking engine. A controller, and the bake once everything is on, are the caller's.
strida::StridaStepper5& AddRobotWalker(SceneObject& root, Layer layer);

/// The robot that the player rides: a walker on two jointed legs, with a gun on its shoulder, footsteps that thud and
/// throw dust, and a controller that takes the player's stick, "Human" and "Jump". It is ridden like every other ride,
/// through the vehicle changer of the parked robot.
Template RideRobotTemplate();

/// The robot as it waits in its gantry: a still model that can be bumped into.
Template ParkedRobotTemplate();

/// A puff of dust from a landing foot.
Template RobotDustTemplate();

/// Under their names, for whatever instantiates templates by path.
void RegisterRobotTemplates(Catalog& catalog);

} // namespace vorrel
