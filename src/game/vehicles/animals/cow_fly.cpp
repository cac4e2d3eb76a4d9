/*
 * Copies the dragon animator's state to the cow's animator each frame while ridden, and starts or
 * stops the moo and the milk jets when the flying state changes.
 */
#include "game/vehicles/animals/cow_fly.h"

namespace vorrel {

void CowFly::OnCreated()
{
    animator_dragon = Object().Get<Animator>();
}

void CowFly::OnFrame()
{
    if (!IsRiding || !animator_dragon || !animator_cow)
        return;
    const bool fly = animator_dragon->GetBool("Fly");
    // The cow's own flag remembers the last state, so the moo and jets start once for each
    // take-off, not every frame.
    if (fly != animator_cow->GetBool("isFlying")) {
        if (fly)
            MilkStart();
        else
            MilkFinish();
    }
    // The absolute value makes backing up count as walking: -0.5 walks, 0.05 stands.
    animator_cow->SetBool("isWalking", std::abs(animator_dragon->GetFloat("Speed")) > walkingSpeed);
}

void CowFly::Moo()
{
    if (moo)
        moo->Play();
}

void CowFly::MilkStart()
{
    Moo();
    animator_cow->SetBool("isFlying", true);
    // A missing jet is skipped rather than read past the end of the list.
    for (std::size_t index = 0; index < chikubis.size() && index < particles.size(); ++index) {
        if (particles[index])
            particles[index]->Play();
    }
}

void CowFly::MilkFinish()
{
    animator_cow->SetBool("isFlying", false);
    for (std::size_t index = 0; index < chikubis.size() && index < particles.size(); ++index) {
        if (particles[index])
            particles[index]->Stop();
    }
}

} // namespace vorrel
