/*
 * Reacts to the ball's own body alone and clears its roll and spin before moving it to the spot.
 */
#include "game/mechanisms/props/ball_return.h"

#include "engine/physics/collider.h"

namespace vorrel {

void BallReturn::OnTriggerEnter(Collider& other)
{
    if (!ball || !spot || other.Body() != ball.Get())
        return;
    ball->SetVelocity({});
    ball->SetAngularVelocity({});
    ball->Object().SetPosition(spot->Position());
}

} // namespace vorrel
