/*
 * Times how long the limp body has lain still and shows the prompt once that reaches delay;
 * moving, leaving the ragdoll state or getting stuck restarts the count.
 */
#include "game/ui/get_up_prompt.h"

#include "engine/physics/rigidbody.h"
#include "engine/time/clock.h"
#include "game/player/neck/head_controller.h"
#include "game/player/vorrel_manager.h"

namespace vorrel {

void GetUpPrompt::OnCreated()
{
    if (prompt)
        prompt->SetActive(false);
}

void GetUpPrompt::UpdateMe()
{
    const VorrelManager* hub = VorrelManager::Instance();
    const bool isLimp = hub && VorrelManager::StateEquals(VSTATE::Ragdoll) && hub->HeadControllerScript &&
                        !hub->HeadControllerScript->IsStuck();
    // Testing isLimp first guards hub against null. Without a pelvis body, being limp is enough.
    const bool isStill =
        isLimp && (!hub->VorrelPuppetPelvisRigidbody || Length(hub->VorrelPuppetPelvisRigidbody->Velocity()) < restingSpeed);
    stillFor = isStill ? stillFor + Time().Delta() : 0.0f;
    if (prompt)
        prompt->SetActive(stillFor >= delay);
}

} // namespace vorrel
