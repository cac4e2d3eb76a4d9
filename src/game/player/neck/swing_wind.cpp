/*
 * Derives one swing speed, zero when the neck is not swinging, and drives the wind loop, the
 * release swoosh and the streaks from it.
 */
#include "game/player/neck/swing_wind.h"

#include "engine/audio/audio_source.h"
#include "engine/render/trail_renderer.h"
#include "engine/time/clock.h"
#include "game/audio/sound_manager.h"
#include "game/player/neck/head_controller.h"

namespace vorrel {

void SwingWind::OnFirstFrame()
{
    if (wind) {
        wind->loops = true;
        wind->volume = 0.0f;
        wind->Play();
    }
}

void SwingWind::UpdateMe()
{
    if (!neck)
        return;
    const float speed = neck->IsSwinging() ? Length(neck->SwingVelocity()) : 0.0f;
    // With the defaults, 18.5 m/s gives (18.5 - 7) / (30 - 7) = 0.5; loudAt must stay above
    // quietBelow.
    const float goal = std::clamp((speed - quietBelow) / (loudAt - quietBelow), 0.0f, 1.0f);
    rush = Lerp(rush, goal, Damping(fade, Time().Delta()));
    if (wind) {
        wind->volume = rush;
        wind->pitch = Lerp(lowPitch, highPitch, rush);
    }
    const bool isStuck = neck->IsStuck();
    // Needs the previous update's wasStuck, so it is overwritten only afterwards and one release
    // sounds once.
    if (wasStuck && !isStuck && neck->IsSwinging() && speed > swooshAbove && releaseSwoosh)
        SoundManager::PlaySound_OneShot(releaseSwoosh);
    wasStuck = isStuck;
    for (const Ref<TrailRenderer>& streak : streaks) {
        if (streak)
            streak->isEmitting = neck->IsSwinging() && speed > streaksAbove;
    }
}

} // namespace vorrel
