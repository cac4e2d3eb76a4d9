#pragma once

#include "engine/scene/scene_object.h"

namespace vorrel {

/// Remembers how the moving parts of a parked vehicle sat, and puts them back after a ride.
class VehiclePostionSetter : public Component {
public:
    std::vector<Ref<SceneObject>> Targets;
    std::vector<Vec3> InitLocalPositions;
    std::vector<Quat> InitLocalRotations;

    /// Does nothing once `Targets` has changed in number.
    void PositionInit();

protected:
    void OnFirstFrame() override;
};

} // namespace vorrel
