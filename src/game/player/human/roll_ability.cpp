/*
 * Turns once towards the input on entry, then drives the body forward at constant speed until the
 * animation ends or the ground is lost.
 */
#include "game/player/human/roll_ability.h"

#include "engine/physics/rigidbody.h"
#include "game/player/human/tp_player_input.h"

namespace vorrel::TalvexController {

RollAbility::RollAbility()
{
    m_EnterState = "Roll";
    m_FinishOnAnimationEnd = true;
    m_UseRootMotion = false;
}

bool RollAbility::TryEnterAbility()
{
    return Engine().InputController().GetButtonDown(m_InputName) && Engine().isGrounded;
}

void RollAbility::OnEnterAbility()
{
    ThirdPersonAbility::OnEnterAbility();
    Engine().ScaleCapsule(0.5f);
    const Vec3 input = Engine().InputController().RelativeInput();
    // Without input there is no direction to take, so the roll follows the current facing.
    if (!Approximately(input, Vec3()))
        Object().SetRotation(GetRotationFromDirection(input));
}

void RollAbility::FixedUpdateAbility()
{
    Rigidbody& body = Engine().Body();
    // The vertical speed is carried over, so gravity still acts during the roll.
    const Vec3 velocity = Object().Forward() * speedOnRolling + axis::up * body.Velocity().y;
    if (FreeOnMove(Normalized(velocity)))
        body.SetVelocity(velocity);
}

bool RollAbility::TryExitAbility()
{
    return !Engine().isGrounded;
}

void RollAbility::OnExitAbility()
{
    ThirdPersonAbility::OnExitAbility();
    // Scaling starts from the original size, so this restores it fully.
    Engine().ScaleCapsule(1.0f);
}

} // namespace vorrel::TalvexController
