/*
 * OnStep has two phases, split by pushMilk: while it is false the interval counts down and starts
 * Jet, and while it is true the count stands still and the forces may act. Jet runs alongside as a
 * routine and flips pushMilk between its waits. The physics route makes the puppet limp for the
 * flight; the other sets the animator's bool.
 */
#include "game/mechanisms/props/milk_fly.h"

#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "game/mechanisms/props/physics_toys.h"

namespace vorrel {

void MilkFly::OnFirstFrame()
{
    if (!animator)
        animator = Object().Get<Animator>();
    DrawInterval();
    hasStarted = true;
}

void MilkFly::DrawInterval()
{
    counter = Random().Range(milkIntervalMin, milkIntervalMax);
}

void MilkFly::OnStep()
{
    // Physics steps may come before the first frame, and the interval is drawn only then.
    if (!hasStarted)
        return;
    if (!pushMilk) {
        counter -= Clock::stepLength;
        if (counter < 0.0f) {
            StartJet();
            // Drawn at once, because pushMilk stays false through take-off and a counter still
            // below 0 would start another jet on the next step.
            DrawInterval();
        }
        return;
    }
    if (!moveByPhysics || !body)
        return;
    // At a height of 3 the lift is 2, and at 6 it is -1, which reverses the push.
    const float lift = hoverHeight - body->Object().Position().y;
    for (std::size_t i = 0; i < chikubis.size() && i < forces.size(); ++i) {
        const Chikubi& teat = chikubis[i];
        if (teat.top && teat.angle)
            body->AddForce((teat.angle->Position() - teat.top->Position()) * (forces[i] * lift),
                           ForceMode::Acceleration);
    }
}

void MilkFly::StartJet()
{
    StartRoutine(Jet());
}

Routine MilkFly::Jet()
{
    for (const Ref<ParticleSystem>& jet : particles)
        if (jet)
            jet->Play();
    if (!moveByPhysics && animator)
        animator->SetBool("isFlying", true);
    co_await Seconds{takeOff};
    if (moveByPhysics && puppet)
        physics_toys::SetRagdollAlive(*puppet, false);
    pushMilk = true;
    co_await Seconds{pushMilkTime};
    for (const Ref<ParticleSystem>& jet : particles)
        if (jet)
            jet->Stop();
    // Ends the push and lets the countdown resume, while a limp puppet stays limp through the
    // recovery.
    pushMilk = false;
    if (!moveByPhysics && animator)
        animator->SetBool("isFlying", false);
    co_await Seconds{recovery};
    if (moveByPhysics && puppet)
        physics_toys::SetRagdollAlive(*puppet, true);
}

} // namespace vorrel
