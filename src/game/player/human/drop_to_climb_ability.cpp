/*
 * Finds the edge of a walkway in front of a grounded human and moves the body to it while the
 * lowering clip plays. FoundEdge works out the target and turns the body, OnEnterAbility starts
 * MoveToEdge with collision and gravity off, and OnExitAbility restores both. It leaves the body
 * ungrounded, which ClimbingAbility requires before it will grab a ledge.
 */
#include "game/player/human/drop_to_climb_ability.h"

#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/clock.h"
#include "game/core/input_utility.h"
#include "game/player/human/tp_player_input.h"
#include "game/player/vorrel_manager.h"

namespace vorrel::TalvexController::ClimbingSystem {
namespace {

constexpr float placementTime = 0.1f;
constexpr float faceUpLimit = 0.1f;
constexpr float clearance = 0.05f;

} // namespace

DropToClimbAbility::DropToClimbAbility()
{
    m_EnterState = "Climb.Drop to Ledge Bellow";
    m_TransitionDuration = 0.2f;
    m_FinishOnAnimationEnd = true;
    m_UseRotationRootMotion = true;
    m_UseVerticalRootMotion = true;
}

// Casts back towards the body from a point ahead of it and just below its feet, so the ray can
// meet the walkway's face only where the floor ends within m_DistanceToCast.
bool DropToClimbAbility::FoundEdge()
{
    SceneObject& body = Object();
    const Vec3 start = body.Position() + body.Forward() * m_DistanceToCast + axis::down * m_MaxHeightBellow;
    const auto hit = physics::Raycast({start, -body.Forward()}, m_DistanceToCast, {m_DroppableLayer, Triggers::Ignore});
    // Rejects faces that tilt upwards by about 6 degrees or more, such as slopes.
    if (!hit || hit->normal.y >= faceUpLimit)
        return false;
    if (!physics::OverlapSphere(hit->point + hit->normal * 0.1f, clearance).empty())
        return false;
    const Vec3 below = hit->point + hit->normal * (m_OffseFromLedge + Engine().Capsule().radius);
    if (physics::Raycast({below, axis::down}, m_LeastDrop, {LayerMask::All(), Triggers::Ignore}))
        return false;
    // Keeps the body's height and sets it back from the face, on the walkway's side.
    m_PositionFromLedge = Vec3(hit->point.x, body.Position().y, hit->point.z) - hit->normal * m_OffseFromLedge;
    const Quat turn = FromToRotation(body.Forward(), hit->normal);
    // Keeping only w and y leaves a pure turn about the vertical, so the body stays upright.
    m_RotationOnLedge = glm::normalize(Quat(turn.w, 0.0f, turn.y, 0.0f));
    body.SetRotation(m_RotationOnLedge * body.Rotation());
    return true;
}

bool DropToClimbAbility::TryEnterAbility()
{
    if (!VorrelManager::StateEquals(VSTATE::Human) || !Engine().isGrounded)
        return false;
    const bool wantsDrop = m_AutomaticDrop || InputUtility::GetButton(inputKeyToDrop);
    // FoundEdge comes last because it turns the body when it succeeds.
    return wantsDrop && Engine().InputController().VerticalInput() > 0.1f && FoundEdge();
}

Routine DropToClimbAbility::MoveToEdge()
{
    Talvex& engine = Engine();
    if (engine.IsRoutinePlaying)
        co_return;
    engine.IsRoutinePlaying = holdsRoutineFlag = true;
    // Covers any distance in placementTime: 0.3 m goes at 3 m/s.
    const float speed = Distance(Object().Position(), m_PositionFromLedge) / placementTime;
    for (float t = 0.0f; t < placementTime; t += Clock::stepLength) {
        Object().SetPosition(MoveTowards(Object().Position(), m_PositionFromLedge, speed * Clock::stepLength));
        co_await NextStep{};
    }
    Object().SetPosition(m_PositionFromLedge);
    engine.IsRoutinePlaying = holdsRoutineFlag = false;
}

void DropToClimbAbility::OnEnterAbility()
{
    ThirdPersonAbility::OnEnterAbility();
    StartRoutine(MoveToEdge());
    // The walkway would otherwise block the way down, and gravity would fight the clip.
    Engine().Capsule().SetEnabled(false);
    Engine().Body().SetUseGravity(false);
    Engine().Body().SetVelocity({});
}

void DropToClimbAbility::OnExitAbility()
{
    StopAllRoutines();
    // The routine may have been stopped midway with the shared flag still set; it is cleared only
    // if this ability holds it.
    if (std::exchange(holdsRoutineFlag, false))
        Engine().IsRoutinePlaying = false;
    Engine().Capsule().SetEnabled(true);
    Engine().Body().SetUseGravity(true);
    Engine().isGrounded = false; // Over the edge now, where the climb takes the ledge.
    ThirdPersonAbility::OnExitAbility();
}

} // namespace vorrel::TalvexController::ClimbingSystem
