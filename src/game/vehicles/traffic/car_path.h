#pragma once

#include "game/vehicles/traffic/path_follower.h"

namespace vorrel {

/// Drives a traffic car along its nodes, a step each frame, whatever pushes it.
class CarPath : public PathFollower {
public:
    /// From the first frame until `Stop`, also when a path without `Repeat` has been driven to its end.
    bool IsRunning() const { return isRunning; }

    /// Leaves the car where it is, for good. Disabling does the same.
    void Stop();

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDisabled() override;

private:
    Routine Following();
    void StepTo(const Vec3& from, const Vec3& to);

    bool isRunning = false;
    bool isStopped = false;
    RoutineHandle following;
};

} // namespace vorrel
