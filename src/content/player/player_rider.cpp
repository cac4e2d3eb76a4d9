#include "content/player/player_parts.h"
#include "game/player/health/vhitbox.h"
#include "game/player/riding/vmount_checker.h"
#include "game/player/riding/vrider.h"
#include "game/player/riding/vvehicle_checker.h"
#include "kits/locomotion/animal_rider.h"

namespace vorrel::player {

void AddRider(VorrelManager& hub, SceneObject& body)
{
    SceneObject& seat = hub.Object().AddChild("Rider", body.LocalPosition());
    auto& rider = seat.Add<VRider>();
    rider.AnimalRiderScript = seat.Add<AnimalRider>();
    hub.VRiderScript = rider;

    // The hit box notices the ride and mount triggers, as it notices zones.
    SceneObject& box = hub.VHitboxScript->Object();
    rider.VVehicleCheckerScript = box.Add<VVehicleChecker>();
    box.Add<VMountChecker>().rider = rider.AnimalRiderScript;
}

} // namespace vorrel::player
