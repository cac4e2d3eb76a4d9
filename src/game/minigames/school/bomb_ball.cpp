/*
 * Lowers `timer` step by step and, at zero, explodes once: the text is set to zero, the explosion
 * is spawned, the listed ragdolls go limp and are pushed, and the ball is queued for removal.
 * `bomed` keeps any step that still comes before the removal from exploding again.
 */
#include "game/minigames/school/bomb_ball.h"

#include "engine/time/clock.h"
#include "kits/puppet/puppet.h"
#include "kits/tween/tweens.h"

#include <fmt/format.h>

namespace vorrel {
namespace {

constexpr float countdownAfterglow = 1.5f; ///< Seconds.

} // namespace

void BombBall::OnFirstFrame()
{
    rb = Object().Get<Rigidbody>();
}

void BombBall::OnStep()
{
    if (bomed)
        return;
    timer -= Time().Delta();
    if (timer <= 0.0f) {
        Explode();
        return;
    }
    if (timerText)
        timerText->text = fmt::format("{:.2f}", timer);
}

void BombBall::Explode()
{
    if (timerText) {
        timerText->text = "0.00";
        // The countdown outlives the ball for a moment, so that the player reads the zero.
        SceneObject& shown = timerText->Object();
        tween::DelayedCall(shown, countdownAfterglow, [&shown] { shown.SetActive(false); });
    }
    bomed = true;
    const Vec3 centre = Object().Position();
    if (explosion)
        Instantiate(explosion, {.position = centre, .rotation = Object().Rotation()});
    for (const Ref<Rigidbody>& point : bombPoint) {
        if (!point)
            continue;
        if (Puppet* puppet = point->Object().GetInParents<Puppet>())
            puppet->SetState(Puppet::State::Dead);
        // The offset is not normalised, which makes the force grow with distance: at the default
        // bombForce a body 2 m away gets 20,000 N, one at the centre none.
        for (Rigidbody* body : point->Object().GetAllInChildren<Rigidbody>())
            body->AddForce(bombForce * (body->Object().Position() - centre));
    }
    Object().DestroyLater();
}

void BombBall::OnCollisionEnter(const Collision&)
{
    if (rb)
        rb->AddForce(Object().Up() * upForce);
}

} // namespace vorrel
