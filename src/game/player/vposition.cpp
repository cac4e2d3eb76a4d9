#include "game/player/vposition.h"

#include "engine/physics/rigidbody.h"
#include "game/player/human/vhuman.h"
#include "game/player/neck/head_controller.h"
#include "game/player/vorrel_manager.h"

namespace vorrel {

void VPosition::UpdateMe()
{
    const VorrelManager& hub = *VorrelManager::Instance();
    HeadController& head = *hub.HeadControllerScript;
    if (hub.VHumanScript) {
        SceneObject& deer = head.Object();
        SceneObject& human = hub.VHumanScript->Object();
        if (VorrelManager::StateEquals(VSTATE::Human)) {
            deer.SetPose(human.Position(), human.Rotation());
            head.rig->SetVelocity({}); // Hidden, it must not gather a fall of its own.
        } else {
            human.SetPose(deer.Position(), deer.Rotation());
        }
    }
    if (VorrelManager::StateEquals(VSTATE::Ragdoll) || VorrelManager::StateEquals(VSTATE::Dead))
        head.ModifyCharacterPosition();
    else
        head.ModifyPuppetPelvisPosition_WithPuppetCheck();
}

} // namespace vorrel
