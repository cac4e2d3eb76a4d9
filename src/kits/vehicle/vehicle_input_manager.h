#pragma once

#include "engine/scene/service.h"
#include "kits/vehicle/vehicle_controller.h"

#include <map>

namespace vorrel {

/// Hands the riders' handles to the vehicles that take them. Get it with `World::Get<VehicleInputManager>()`.
class VehicleInputManager : public Service {
public:
    /// What every wheel's rays see, from its start on; unless set, everything.
    std::optional<LayerMask> wheelRayMask;

    /// Only the latest vehicle of each input player receives its handle.
    void Register(int inputPlayer, VehicleController& controller) { receivers[inputPlayer] = controller; }

    /// The handle of input player 0.
    void Update_Handle(const Vec2& handle);

private:
    std::map<int, Ref<VehicleController>> receivers;
};

} // namespace vorrel
