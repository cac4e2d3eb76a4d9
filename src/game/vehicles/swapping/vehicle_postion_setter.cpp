/*
 * Records the local poses of the targets on the first frame and writes them back by index on
 * request.
 */
#include "game/vehicles/swapping/vehicle_postion_setter.h"

#include "engine/base/log.h"

namespace vorrel {

void VehiclePostionSetter::PositionInit()
{
    if (Targets.size() != InitLocalPositions.size())
        return;
    Log("PositionInit");
    for (size_t index = 0; index < Targets.size(); ++index) {
        if (Targets[index])
            Targets[index]->SetLocalPose(InitLocalPositions[index], InitLocalRotations[index]);
    }
}

void VehiclePostionSetter::OnFirstFrame()
{
    for (const Ref<SceneObject>& target : Targets) {
        // An empty target still gets an entry, or the poses after it would slip onto the wrong
        // targets.
        InitLocalPositions.push_back(target ? target->LocalPosition() : Vec3());
        InitLocalRotations.push_back(target ? target->LocalRotation() : Quat());
    }
}

} // namespace vorrel
