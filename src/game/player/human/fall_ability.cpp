/*
 * Plays the fall while the body is in the air and moving down, and ends it on the ground, after a
 * landing clip if the fall was fast.
 */
#include "game/player/human/fall_ability.h"

#include "engine/physics/rigidbody.h"

namespace vorrel::TalvexController {
namespace {

constexpr float hardLandingFade = 0.05f;

} // namespace

FallAbility::FallAbility()
{
    m_EnterState = "Air.Falling";
    m_TransitionDuration = 0.3f;
    m_FinishOnAnimationEnd = true;
    m_UseRootMotion = false;
}

bool FallAbility::TryEnterAbility()
{
    return !Engine().isGrounded && Engine().Body().Velocity().y < 0.0f;
}

bool FallAbility::TryExitAbility()
{
    if (!Engine().isGrounded)
        return false;
    // A hard landing refuses to exit here from now on; m_FinishOnAnimationEnd leaves the ending to
    // the clip.
    if (Engine().Body().Velocity().y <= m_VerticalSpeedToHardLand) {
        SetState(m_HardLandState, hardLandingFade);
        isHardLand = true;
        m_UseRootMotion = true;
        return false;
    }
    return !isHardLand;
}

void FallAbility::OnExitAbility()
{
    ThirdPersonAbility::OnExitAbility();
    isHardLand = false;
    m_UseRootMotion = false;
}

} // namespace vorrel::TalvexController
