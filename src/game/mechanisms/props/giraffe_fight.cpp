/*
 * Each update compares the game clock with nextTime; once that has passed, the animator's bool
 * goes up and the next pause is drawn at once.
 */
#include "game/mechanisms/props/giraffe_fight.h"

#include "engine/scene/world.h"
#include "engine/time/clock.h"

namespace vorrel {

namespace {

constexpr float shortestPause = 2.0f;
constexpr float longestPause = 4.0f;

} // namespace

void GiraffeFight::OnFirstFrame()
{
    animator = Object().Get<Animator>();
    PlanNext();
}

void GiraffeFight::PlanNext()
{
    nextTime = Time().Now() + Random().Range(shortestPause, longestPause);
}

void GiraffeFight::UpdateMe()
{
    // True for a single update, since PlanNext moves nextTime at least 2 s ahead.
    const bool swings = Time().Now() > nextTime;
    if (swings)
        PlanNext();
    if (animator)
        animator->SetBool("attack", swings);
}

} // namespace vorrel
