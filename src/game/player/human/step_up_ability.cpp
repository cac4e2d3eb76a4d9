/*
 * Sets a short probe range for the shared ledge search and starts only on the ground, without a
 * button.
 */
#include "game/player/human/step_up_ability.h"

#include "engine/physics/collider.h"

namespace vorrel::TalvexController::ClimbingSystem {

StepUpAbility::StepUpAbility()
{
    m_EnterState = "Climb.Step Up";
    m_FinishOnAnimationEnd = true;
    m_UseVerticalRootMotion = true;
    m_CastCapsuleRadius = 0.15f;
    // Together with the end point this limits the search to faces between 0.15 and 0.6 metres
    // above the feet.
    m_VerticalLinecastStartPoint = 0.6f;
    m_VerticalLinecastEndPoint = 0.15f;
    m_MaxDistanceToFindLedge = 0.5f;
    m_VerticalDeltaFromLedge = 0.55f;
    m_ForwardDeltaFromLedge = 0.3f;
}

bool StepUpAbility::TryEnterAbility()
{
    // FreeAboveLedge comes last because it needs the hits of the search.
    return MayClimb() && Engine().isGrounded && HasFoundLedge(frontHit, true) && FreeAboveLedge();
}

void StepUpAbility::OnEnterAbility()
{
    ThirdPersonAbstractClimbing::OnEnterAbility();
    Engine().Capsule().SetEnabled(false);
}

} // namespace vorrel::TalvexController::ClimbingSystem
