/*
 * Feeds the deer's locomotion each frame with the stick turned by the camera. A dead deer still
 * gets its Move call, but with a zero stick, so no earlier input lingers.
 */
#include "game/player/movement/animal_input.h"

#include "engine/render/camera.h"
#include "engine/time/clock.h"
#include "game/core/input_utility.h"
#include "game/player/health/vstatus.h"
#include "game/player/vorrel_manager.h"

namespace vorrel {

void AnimalInput::UpdateMe()
{
    const VorrelManager& hub = *VorrelManager::Instance();
    const bool isAlive = hub.VStatusScript->DeerHP > 0.0f;
    const Vec2 stick = isAlive ? VorrelManager::MoveInput() : Vec2();
    // Only the camera's heading counts, so looking down does not tilt the move into the ground.
    animal->Move(Yaw(Heading(hub.VorrelCamera->Object().Forward())) * Vec3(stick.x, 0.0f, stick.y));
    if (isAlive && Time().Scale() > 0.0f && InputUtility::GetButtonDown("Fire3"))
        animal->RequestRoll();
}

void AnimalInput::OnCreated()
{
    order = ApplicationUpdateOrder::AnimalInput;
    animal = Object().Get<AnimalLocomotion>();
}

void AnimalInput::OnDisabled()
{
    UpdateFromEx::OnDisabled();
    // UpdateMe no longer runs to replace the last move.
    animal->Move({});
}

} // namespace vorrel
