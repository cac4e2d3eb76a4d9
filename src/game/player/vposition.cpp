#include "game/player/vposition.h"

#include "game/player/neck/head_controller.h"
#include "game/player/vorrel_manager.h"

namespace vorrel {

void VPosition::UpdateMe()
{
    HeadController& head = *VorrelManager::Instance()->HeadControllerScript;
    if (VorrelManager::StateEquals(VSTATE::Ragdoll) || VorrelManager::StateEquals(VSTATE::Dead))
        head.ModifyCharacterPosition();
    else
        head.ModifyPuppetPelvisPosition_WithPuppetCheck();
}

} // namespace vorrel
