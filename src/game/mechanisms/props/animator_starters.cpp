/*
 * Each component acts once, on its first frame, and does nothing if its object has no animator.
 */
#include "game/mechanisms/props/animator_starters.h"

namespace vorrel {

namespace {

constexpr float slowSpeed = 0.2f;

} // namespace

void Fly::OnFirstFrame()
{
    if (auto* animator = Object().Get<Animator>())
        animator->SetBool("isFlying", true);
}

void AnimSpeed::OnFirstFrame()
{
    if (auto* animator = Object().Get<Animator>())
        animator->speed = slowSpeed;
}

} // namespace vorrel
