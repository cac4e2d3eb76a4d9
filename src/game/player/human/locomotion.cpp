/*
 * Runs while the engine is grounded and sets no velocity itself: each physics step it derives a
 * turn and a forward amount from the input, yaws the body and passes both to the animator with
 * damping.
 */
#include "game/player/human/locomotion.h"

#include "engine/time/clock.h"
#include "game/player/human/animator_manager.h"
#include "game/player/human/tp_player_input.h"

namespace vorrel::TalvexController {
namespace {

constexpr float steeringDamp = 0.1f;

} // namespace

Locomotion::Locomotion()
{
    m_EnterState = "Grounded";
    m_TransitionDuration = 0.2f;
}

bool Locomotion::TryEnterAbility()
{
    return Engine().isGrounded;
}

bool Locomotion::TryExitAbility()
{
    return !Engine().isGrounded;
}

void Locomotion::FixedUpdateAbility()
{
    const Vec3 relative = ClampLength(Engine().InputController().RelativeInput(), 1.0f);
    const Vec3 local = Inverse(Object().Rotation()) * relative;
    // The angle is in radians. Input straight to the right gives 1.57, which at the stationary
    // speed of 180 turns the body about 283 degrees per second.
    m_TurnAmount = std::atan2(local.x, local.z);
    m_ForwardAmount = FreeOnMove(relative) || !Engine().isGrounded ? local.z : 0.0f;
    const float turnSpeed = Lerp(m_StationaryTurnSpeed, m_MovingTurnSpeed, m_ForwardAmount);
    Object().SetRotation(Object().Rotation() * Yaw(turnSpeed * m_TurnAmount * Time().Delta()));
    Animation().SetForwardParameter(m_ForwardAmount, steeringDamp);
    Animation().SetTurnParameter(m_TurnAmount, steeringDamp);
}

} // namespace vorrel::TalvexController
