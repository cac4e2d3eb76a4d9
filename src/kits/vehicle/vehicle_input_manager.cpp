/*
 * Passes the handle on to player 0's vehicle while that exists and is playing, else drops it.
 */
#include "kits/vehicle/vehicle_input_manager.h"

namespace vorrel {

void VehicleInputManager::Update_Handle(const Vec2& handle)
{
    const auto receiver = receivers.find(0);
    if (receiver != receivers.end() && receiver->second && receiver->second->IsPlaying())
        receiver->second->SetHandle(handle);
}

} // namespace vorrel
