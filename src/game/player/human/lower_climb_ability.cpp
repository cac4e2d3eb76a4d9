/*
 * Starts a climb from the ledge probe of the climbing base class, which also places the body and
 * undoes the physics changes on exit.
 */
#include "game/player/human/lower_climb_ability.h"

#include "engine/physics/collider.h"
#include "game/player/human/tp_player_input.h"

namespace vorrel::TalvexController::ClimbingSystem {

LowerClimbAbility::LowerClimbAbility()
{
    m_EnterState = "Climb.Lower Climb";
    m_FinishOnAnimationEnd = true;
    m_UseVerticalRootMotion = true;
    m_CastCapsuleRadius = 0.2f;
    m_VerticalLinecastStartPoint = 1.1f;
    m_VerticalLinecastEndPoint = 0.4f;
    m_MaxDistanceToFindLedge = 1.0f;
    m_VerticalDeltaFromLedge = 0.55f;
    m_ForwardDeltaFromLedge = 0.45f;
}

bool LowerClimbAbility::TryEnterAbility()
{
    // The order matters: FreeAboveLedge reads the hits that HasFoundLedge has just stored.
    if (!MayClimb() || !HasFoundLedge(frontHit, true) || !FreeAboveLedge())
        return false;
    return !Engine().isGrounded || Engine().InputController().GetButtonDown(m_InputName);
}

void LowerClimbAbility::OnEnterAbility()
{
    ThirdPersonAbstractClimbing::OnEnterAbility();
    // Off so that the obstacle cannot block the lift; the base class switches it on again on exit.
    Engine().Capsule().SetEnabled(false);
}

} // namespace vorrel::TalvexController::ClimbingSystem
