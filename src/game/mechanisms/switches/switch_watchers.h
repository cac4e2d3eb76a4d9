#pragma once

#include "game/core/update_from_ex.h"

#include <vector>

namespace vorrel {
class MeshRenderer;
struct Material;
} // namespace vorrel

namespace vorrel::plates {

class Switch;

/// Opens the time portal once the deer's plate and the dog's plate are both down, and lights the cables of each plate
/// that is down. In the future, or once opened, the portal stands open with both plates down.
class SwitchTimeTravel : public UpdateFromEx {
public:
    Ref<Switch> switch_Deer;
    Ref<Switch> switch_Dog;
    float timeleft = 1; ///< Seconds to the next look at the plates.
    Ref<SceneObject> portal;
    std::vector<Ref<MeshRenderer>> Cable_Deer;
    std::vector<Ref<MeshRenderer>> Cable_Dog;
    std::shared_ptr<Material> on;
    std::shared_ptr<Material> off;
    bool FinishedTimeline = false;

    void OpenSimple();
    void UpdateMe() override;

protected:
    void OnFirstFrame() override;

private:
    Routine OpenPortal();
};

/// Calls the robot once every one of its plates is down: the cut-scene, and the robot from then on.
class SwitchCallRobo : public UpdateFromEx {
public:
    Ref<SceneObject> robo; ///< The parked robot.
    std::vector<Ref<Switch>> Switches;
    float timeleft = 1;
    bool FinishedTimeline = false;

    void RoboTimelineStart();
    void RoboSpawn(bool active);
    void UpdateMe() override;

protected:
    void OnFirstFrame() override;
};

} // namespace vorrel::plates
