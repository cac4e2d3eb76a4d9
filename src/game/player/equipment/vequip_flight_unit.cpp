/*
 * Each frame, turns a held Jump into upward speed on the deer's or the human's body, and runs the
 * jet and its sounds from the press to the release.
 */
#include "game/player/equipment/vequip_flight_unit.h"

#include "engine/time/clock.h"
#include "game/core/input_utility.h"
#include "game/player/human/vhuman.h"
#include "game/player/neck/head_controller.h"
#include "game/player/vorrel_manager.h"

namespace vorrel {
namespace {

constexpr float thrustScale = 30.0f;

} // namespace

void VEquip_FlightUnit::UpdateMe()
{
    // Each body is kept once found; until then the lookup is repeated every frame.
    if (!rig_Deer) {
        if (const VorrelManager* hub = VorrelManager::Instance(); hub && hub->HeadControllerScript)
            rig_Deer = hub->HeadControllerScript->rig;
    }
    if (!rig_Human) {
        if (const VorrelManager* hub = VorrelManager::Instance(); hub && hub->VHumanScript)
            rig_Human = hub->VHumanScript->Rigidbody;
    }
    const bool isDeer = VorrelManager::StateEquals(VSTATE::Normal);
    if (IsEquipped && VorrelManager::StateIsNormalOrHuman()) {
        if (InputUtility::GetButtonDown("Jump")) {
            if (sfx_in_boost)
                sfx_in_boost->Play();
            if (jet)
                jet->Play();
        }
        Rigidbody* body = isDeer ? rig_Deer.Get() : rig_Human.Get();
        if (InputUtility::GetButton("Jump") && body) {
            const float force = isDeer ? force_Deer : force_Human;
            // VelocityChange leaves mass out, and the frame time keeps the push independent of the
            // frame rate: force_Deer 2 adds 2 * 30 = 60 of upward speed per second held.
            body->AddForce({0.0f, force * Time().Delta() * thrustScale, 0.0f}, ForceMode::VelocityChange);
        }
    }
    // Tested outside the worn and state check, so a jet started before a change of state still
    // stops on release.
    if (InputUtility::GetButtonUp("Jump") && jet && jet->IsPlaying()) {
        jet->Stop();
        if (sfx_end_boost)
            sfx_end_boost->Play();
        if (sfx_in_boost)
            sfx_in_boost->Stop();
    }
}

} // namespace vorrel
