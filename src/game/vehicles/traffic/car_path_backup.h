#pragma once

#include "game/vehicles/traffic/path_follower.h"

namespace vorrel {

/// A softer follower than CarPath, for what sails or floats: it moves in physics steps, turns gradually, can be pushed
/// off its way, and waits at its stops. Nothing stops it.
class CarPathBackup : public PathFollower {
public:
    CarPathBackup() { RotationSpeed = 50.0f; }

protected:
    void OnFirstFrame() override;

private:
    Routine Following();
    void StepTowards(size_t pointIndex, float speed);
};

} // namespace vorrel
