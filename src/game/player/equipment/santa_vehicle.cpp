/*
 * Each update turns input into effects: the size of the left stick's y sets the volume, its signed
 * value feeds the animator, and Attack drives IsUsing.
 */
#include "game/player/equipment/santa_vehicle.h"

#include "game/core/input_utility.h"

namespace vorrel {

void SantaVehicle::UpdateMe()
{
    if (audio)
        audio->volume = std::abs(InputUtility::LeftStick().y);
    IsUsing = InputUtility::GetButton("Attack");
}

void SantaMove::UpdateMe()
{
    if (animator)
        animator->SetFloat("MoveSpeed", InputUtility::LeftStick().y);
}

} // namespace vorrel
