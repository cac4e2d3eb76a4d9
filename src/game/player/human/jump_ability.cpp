/*
 * Launches the body from the ground, forwards too if the stick is pushed, and steers it by force
 * while it is airborne. The jump sets vertical speed first and adds the run afterwards, then marks
 * the body as off the ground so that the exit test waits for a landing.
 */
#include "game/player/human/jump_ability.h"

#include "engine/time/clock.h"
#include "game/audio/sound_manager.h"
#include "game/core/input_utility.h"
#include "game/player/human/tp_player_input.h"
#include "game/player/vorrel_manager.h"

namespace vorrel::TalvexController {

JumpAbility::JumpAbility()
{
    m_EnterState = "Air.Jump";
    m_FinishOnAnimationEnd = true;
    m_UseRootMotion = false;
}

void JumpAbility::DoJump(float power)
{
    Rigidbody& body = Engine().Body();
    Vec3 velocity = body.Velocity();
    velocity.y = power;
    body.SetVelocity(velocity);
    SoundManager::PlaySound(SoundIndex::Jump);
}

// Replaces the horizontal velocity but keeps the vertical one, so DoJump must come first. If the
// way is blocked, the jump goes on without the run.
void JumpAbility::AddVelocityToJump()
{
    Rigidbody& body = Engine().Body();
    const Vec3 velocity = Object().Forward() * speedOnJump + axis::up * body.Velocity().y;
    if (FreeOnMove(velocity))
        body.SetVelocity(velocity);
}

bool JumpAbility::TryEnterAbility()
{
    return InputUtility::GetButton("Jump") && Engine().isGrounded && VorrelManager::StateEquals(VSTATE::Human);
}

void JumpAbility::OnEnterAbility()
{
    const Vec3 input = Engine().InputController().RelativeInput();
    const bool isStanding = Approximately(input, Vec3());
    DoJump(jumpPower);
    if (!isStanding) {
        Object().SetRotation(GetRotationFromDirection(input));
        AddVelocityToJump();
    }
    // Without these two lines TryExitAbility could still see the ground and end the jump at once.
    Engine().groundCheckDistance = 0.01f;
    Engine().isGrounded = false;
    ThirdPersonAbility::OnEnterAbility();
}

bool JumpAbility::TryExitAbility()
{
    return Engine().isGrounded && !m_UseRootMotion;
}

void JumpAbility::OnExitAbility()
{
    ThirdPersonAbility::OnExitAbility();
    m_UseRootMotion = false;
    m_UseVerticalRootMotion = false;
}

void JumpAbility::UpdateMe()
{
    // Steering works whenever the body is airborne, and needs a camera because the stick is read
    // relative to its view.
    if (!m_Engine || Engine().isGrounded || !Engine().InputController().m_Camera)
        return;
    const SceneObject& camera = *Engine().InputController().m_Camera;
    const Vec2 stick = InputUtility::LeftStick();
    Engine().Body().AddForce((camera.Forward() * stick.y + camera.Right() * stick.x) * force * Time().Delta(),
                             forceMode);
}

} // namespace vorrel::TalvexController
