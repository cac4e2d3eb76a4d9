/*
 * Works out a velocity on each update from how far the player's position has moved, and switches
 * the effects by its length. UpdateMe measures first, since the speed lines, the trails, the
 * running blow, the dust and the drums all hang on that one figure, which other code reads through
 * DeerSpeed(). The drums' volume doubles as state: they fade in only from silence and out only
 * from maxVolume, so a fade in progress is left to finish.
 */
#include "game/player/camera/speed_effect.h"

#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "engine/time/clock.h"
#include "game/player/human/talvex.h"
#include "game/player/human/vhuman.h"
#include "game/player/vorrel_manager.h"
#include "game/world/era_manager.h"
#include "kits/tween/tweens.h"

namespace vorrel {
namespace {

constexpr float drumFade = 0.2f; ///< Seconds of real time.

} // namespace

void SpeedEffect::OnFirstFrame()
{
    stopCallTime = stopCallTime_Original;
    if (drum_Call) {
        drum_Call->volume = 0.0f;
        drum_Call->loops = true;
        drum_Call->Play();
    }
    if (humanRocket)
        humanRocket->Stop();
    ShowHumanSprint(false);
}

void SpeedEffect::UpdateMe()
{
    const Vec3 position = VorrelManager::VPosition();
    // Without an earlier position or any elapsed time the speed is zero, which also avoids a
    // division by zero. A move of 0.1 m in 0.02 s gives 5 m/s.
    speed = latestPos && Time().Delta() > 0.0f ? (position - *latestPos) / Time().Delta() : Vec3();
    latestPos = position;
    const VorrelManager* hub = VorrelManager::Instance();
    const bool isPerforming = hub && hub->VHumanScript && hub->VHumanScript->IsPlayingAnim;
    const float measured = Length(speed);
    camEffect->SetActive(measured > requireSpeed && !isPerforming);
    const bool isHumanFast = measured > requireSpeed_Human && !isPerforming && VorrelManager::StateEquals(VSTATE::Human);
    ShowHumanSprint(isHumanFast);

    // A sprinter in the air keeps the trails and the blow but falls through to the countdown, so a
    // long enough jump ends the drums.
    if (isHumanFast && humanTalvex && humanTalvex->isGrounded) {
        stopCallTime = stopCallTime_Original;
        if (humanRocket && !humanRocket->IsPlaying() && EraManager::CurrentEra() != EraType::Space)
            humanRocket->Play();
        if (drum_Call && drum_Call->volume <= 0.0f)
            FadeDrum(maxVolume);
        return;
    }
    stopCallTime -= Time().Delta();
    // A sprint that ends during the fade in lets the count run below zero, and the fade out waits
    // until the drums have reached maxVolume.
    if (stopCallTime <= 0.0f && drum_Call && drum_Call->volume >= maxVolume) {
        FadeDrum(0.0f);
        stopCallTime = stopCallTime_Original;
        if (humanRocket)
            humanRocket->Stop();
    }
}

void SpeedEffect::ShowHumanSprint(bool isHumanFast)
{
    if (attackBox)
        attackBox->SetActive(isHumanFast);
    for (const Ref<TrailRenderer>& trail : {trail_R, trail_L}) {
        if (trail)
            trail->isEmitting = isHumanFast;
    }
}

void SpeedEffect::FadeDrum(float volume)
{
    tween::To(*drum_Call, drum_Call->volume, volume, drumFade).SetUnscaled();
}

} // namespace vorrel
