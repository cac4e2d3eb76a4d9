/*
 * Keeps the body on a ledge, shimmies it along and round corners, and starts the moves that leave
 * it. Each fixed step looks for an inner corner, searches for the ledge again, snaps to it, adds
 * the ledge's own motion, reads the input and then drives the animator, in that order. frontHit,
 * topHit and bWallOnFoot carry the result of the search into the later steps. Corner turns and
 * changes of hang type run as routines under the engine's shared IsRoutinePlaying flag, and the
 * snap and the input stand aside while it is set. Once isExitMove is set, only a hop up can take
 * another ledge.
 */
#include "game/player/human/climbing_ability.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/clock.h"
#include "game/player/human/animator_manager.h"
#include "game/player/human/climb_ik.h"
#include "game/player/human/tp_player_input.h"

namespace vorrel::TalvexController::ClimbingSystem {
namespace {

constexpr float fastShimmy = 2.0f;
// Seconds that one press of Jump keeps the shimmy fast.
constexpr float fastShimmyTime = 0.5f;
constexpr float steeringDamp = 0.1f;
constexpr float feetSpread = 0.25f;
constexpr float extraFeetReach = 0.5f;
constexpr float sideways = 0.2f;
constexpr float pushed = 0.5f;
constexpr float cornerReach = 0.6f;
// A ledge position older than this many fixed steps is too stale for FollowLedge to measure a
// shift from.
constexpr int stepsOfMemory = 5;
constexpr float turnShare = 0.05f;

bool IsZero(float value)
{
    return std::abs(value) < 1e-3f;
}

} // namespace

// Several of these inherited values are read again here: the heights 1.8 and 1.1 bound the probes
// of CheckToTurn, the vertical delta picks the entry state, and the forward delta sets the
// distance from the wall after an outer corner. Tune them with those uses in mind.
ClimbingAbility::ClimbingAbility()
{
    m_EnterState = "Climb.Brace From Down";
    m_ClimbableMask = LayerMask((1u << 18) | (1u << 19)); // Set the human's in its template.
    m_TransitionDuration = 0.2f;
    m_UseRotationRootMotion = true;
    m_UseVerticalRootMotion = true;
    m_UpdateCastByVerticalSpeed = true;
    m_VerticalLinecastStartPoint = 1.8f;
    m_VerticalLinecastEndPoint = 1.1f;
    m_CastCapsuleRadius = 0.1f;
    m_Iterations = 25;
    m_MaxDistanceToFindLedge = 1.0f;
    m_VerticalDeltaFromLedge = 1.5f;
    m_ForwardDeltaFromLedge = 0.3f;
}

void ClimbingAbility::OnCreated()
{
    ThirdPersonAbstractClimbing::OnCreated();
    // May be empty, so each use tests it first.
    m_ClimbIK = Object().Get<ClimbIK>();
}

// Asks the animator what it shows now; false without an animator.
bool ClimbingAbility::IsPlaying(const std::string& state) const
{
    return Animation().m_Animator && Animation().m_Animator->CurrentState() == state;
}

bool ClimbingAbility::TryEnterAbility()
{
    // The search comes last and fills frontHit, which WallOnFeet needs for its direction.
    if (!MayClimb() || Engine().isGrounded || !HasFoundLedge(frontHit, false))
        return false;
    WallOnFeet();
    return true;
}

// Casts one sphere for each foot towards the wall, level with the body's position. With the
// constructor's values the reach is 0.2 + 1.0 + 0.5 = 1.7 m, measured from 0.2 m behind the body.
void ClimbingAbility::WallOnFeet()
{
    const float r = m_CastCapsuleRadius;
    const Vec3 origin = Object().Position() - Object().Forward() * (2.0f * r);
    Vec3 direction = frontHit.point - Object().Position();
    direction.y = 0.0f;
    const float reach = 2.0f * r + m_MaxDistanceToFindLedge + extraFeetReach;
    const QueryFilter filter{Engine().GroundMask(), Triggers::Ignore};
    const bool right = physics::SphereCast({origin + axis::right * feetSpread, Normalized(direction)}, r, reach, filter)
                           .has_value();
    const bool left = physics::SphereCast({origin - axis::right * feetSpread, Normalized(direction)}, r, reach, filter)
                          .has_value();
    // When just one foot finds the wall, the old answer stands, so the pose doesn't flicker
    // between braced and hanging at the edge of a wall.
    if (right && left)
        bWallOnFoot = true;
    else if (!right && !left)
        bWallOnFoot = false;
}

std::string ClimbingAbility::GetEnterState()
{
    if (!IsBraced())
        return m_BeginHangStateName;
    // The ledge is lower than the usual hanging height, so the body comes at it from above. With a
    // delta of 1.5 and a ledge top at 3.0, a body at 1.6 reaches 3.1 and enters from the top; one
    // at 1.4 uses m_EnterState.
    if (Object().Position().y + m_VerticalDeltaFromLedge > topHit.point.y)
        return m_BraceFromTopStateName;
    return m_EnterState;
}

// Also called by FixedUpdateAbility when a hop up catches a new ledge, so it must undo all that
// MarkExitMove set before it picks the entry state.
void ClimbingAbility::OnEnterAbility()
{
    m_FinishOnAnimationEnd = false;
    isExitMove = false;
    m_RootMotionMultiplier = Vec3(1.0f);
    startState = GetEnterState();
    if (m_ClimbIK)
        m_ClimbIK->OnHang(!IsBraced());
    // Grabbed near an end, the hands move in from it.
    const bool goesRight = CanClimbSide(1.0f, false);
    const bool goesLeft = CanClimbSide(-1.0f, false);
    // Just one side goes on, so the grab point moves half of m_CharacterOffsetOnSide that way:
    // 0.25 m by default. With both sides free, or neither, it stays.
    if (goesRight != goesLeft) {
        const Vec3 faceRight = Reference().Right();
        frontHit.point += faceRight * (m_CharacterOffsetOnSide * 0.5f * (goesLeft ? -1.0f : 1.0f));
    }
    ThirdPersonAbstractClimbing::OnEnterAbility();
}

void ClimbingAbility::OnExitAbility()
{
    m_FinishOnAnimationEnd = false;
    isExitMove = false;
    if (m_ClimbIK)
        m_ClimbIK->OnHang(false);
    ThirdPersonAbstractClimbing::OnExitAbility();
}

// Commits to leaving the ledge. From here FixedUpdateAbility no longer snaps to the ledge or
// switches to the idle hang, and InputControl takes no further move.
void ClimbingAbility::MarkExitMove(const std::string& state, const Vec3& multiplier)
{
    isExitMove = true;
    m_FinishOnAnimationEnd = true;
    m_RootMotionMultiplier = multiplier;
    SetState(state);
}

void ClimbingAbility::FixedUpdateAbility()
{
    if (!isExitMove && Animation().HasFinishedAnimation(startState) && m_CurrentStatePlaying == startState)
        SetState(IsBraced() ? m_BracedHangStateName : m_HangStateName);

    // Runs before the ledge search, so a turn that has claimed the routine flag already holds off
    // the snap below.
    CheckToTurn();

    // Remembered from before the search, to tell a new ledge from the held one during a hop up.
    const SceneObject* heldLedge = m_CurrentLedgeTransform.Get();
    HitRecord found;
    if (HasFoundLedge(found, true)) {
        if (!isExitMove) {
            frontHit = found;
            WallOnFeet();
            if (IsBraced() && IsPlaying(m_HangStateName))
                StartRoutine(ChangeClimbType(ClimbType::Braced));
            else if (!IsBraced() && IsPlaying(m_BracedHangStateName))
                StartRoutine(ChangeClimbType(ClimbType::Hang));
            m_CurrentLedgeTransform = topHit.Owner();
            // A running routine owns the position; snapping now would pull the body back from its
            // path.
            if (!Engine().IsRoutinePlaying) {
                SetCharacterPositionOnLedge();
                if (m_ClimbIK)
                    m_ClimbIK->RunIK(topHit, m_ClimbableMask);
            }
        } else if (m_CurrentStatePlaying == m_HopUpStateName && topHit.Owner() != heldLedge) {
            // The hop has reached another object's ledge: grab it as a fresh entry. The step ends
            // here, since the input and the ledge's motion belong to the grab just begun.
            frontHit = found;
            OnEnterAbility();
            return;
        }
    }

    FollowLedge();
    InputControl();

    // The outer-corner turn writes the horizontal parameter itself.
    if (m_SideAdjustment)
        return;
    float h = Engine().InputController().HorizontalInput();
    // No way on to this side: a braced body changes to the look state, the one state from which
    // InputControl allows a side jump, and a hanging one stops. A centred stick counts as free, so
    // letting go brings the braced idle back.
    if (!CanClimbSide(h, true)) {
        if (IsPlaying(m_BracedHangStateName))
            SetState(m_BracedLookStateName);
        if (!IsBraced())
            h = 0.0f;
    } else if (IsPlaying(m_BracedLookStateName)) {
        SetState(m_BracedHangStateName);
    }
    Animation().SetHorizontalParameter(h * m_MoveMultiplier, steeringDamp);
    Animation().SetForwardParameter(Engine().InputController().VerticalInput());
}

// Carries the body along with a moving ledge by adding the ledge's shift since the last step: a
// ledge that went from x = 4.00 to 4.03 moves the body 0.03. The first step on a ledge, or one
// after a long gap, only records the position, or the body would leap by the whole difference.
void ClimbingAbility::FollowLedge()
{
    SceneObject* ledge = m_CurrentLedgeTransform.Get();
    if (!ledge)
        return;
    const float now = Time().Now();
    if (ledge == m_LastLedgeTransform.Get() && now - m_LastTime < float(stepsOfMemory) * Clock::stepLength)
        Object().SetPosition(Object().Position() + ledge->Position() - m_LedgeLastPosition);
    m_LastLedgeTransform = ledge;
    m_LedgeLastPosition = ledge->Position();
    m_LastTime = now;
}

void ClimbingAbility::InputControl()
{
    tpPlayerInput& input = Engine().InputController();
    const float now = Time().Now();
    const bool jumpPressed = input.GetButtonDown(m_JumpInput);
    // Handled before the early return, so the speed-up also starts and runs out while other moves
    // play. m_MultiplierLastTime holds the end of it: a press at 10.0 s lasts until 10.5 s.
    if (jumpPressed) {
        m_MoveMultiplier = fastShimmy;
        m_MultiplierLastTime = now + fastShimmyTime;
    } else if (now >= m_MultiplierLastTime) {
        m_MoveMultiplier = 1.0f;
    }
    if (IsPlaying(startState) || isExitMove || Engine().IsRoutinePlaying)
        return;

    const float h = input.HorizontalInput();
    const float v = input.VerticalInput();
    if (input.GetButtonDown(m_DropInput)) {
        MarkExitMove(IsBraced() ? m_DropBracedStateName : m_DropHangStateName, Vec3(1.0f));
        return;
    }
    // Up has two meanings: climb onto the ledge where there is room above, otherwise hop up if
    // Jump is pressed and the feet are braced. Either way the side and back jumps below are not
    // considered.
    if (v > pushed && IsZero(h)) {
        if (FreeAboveLedge()) {
            MarkExitMove(IsBraced() ? m_BracedClimbUpStateName : m_HangClimbUpStateName, Vec3(1.0f));
            // The climb up takes the body over the ledge, where an active capsule would collide
            // with it.
            Engine().Capsule().SetEnabled(false);
        } else if (jumpPressed && IsBraced()) {
            MarkExitMove(m_HopUpStateName, m_HopUpMotionMultiplier);
        }
        return;
    }
    if (!IsBraced())
        return;
    if (std::abs(h) > sideways && IsZero(v) && jumpPressed && IsPlaying(m_BracedLookStateName))
        MarkExitMove(h > 0.0f ? "Climb.Jump Right" : "Climb.Jump Left", m_SideJumpMultiplier);
    else if (v < -pushed && IsZero(h) && jumpPressed)
        MarkExitMove(m_JumpBackStateName, m_BackJumpMultiplier);
}

// Tells whether the ledge goes on to the side of h, and may start a routine where it ends. With
// canTurn false it measures from the grab point instead of the body and never starts a corner
// turn, as OnEnterAbility needs before the body is in place.
bool ClimbingAbility::CanClimbSide(float h, bool canTurn)
{
    if (IsZero(h) || !topHit)
        return true;
    const float s = h > 0.0f ? 1.0f : -1.0f;
    const SceneObject& body = Object();
    const Vec3 faceRight = LookRotation(-frontHit.normal) * axis::right;
    Vec3 start = canTurn ? body.Position() + body.Right() * (s * m_SideDistanceFromCharacter)
                         : topHit.point + faceRight * (s * m_SideDistanceFromCharacter) +
                               frontHit.normal * (m_SideMaxDistanceToCast * 0.5f);
    // Centres the capsule 1.5 m above the body's position: with a height of 0.75 its ends lie at
    // 1.125 and 1.875.
    start.y = body.Position().y + 1.5f - m_SideCapsuleHeight * 0.5f;
    const Vec3 top = axis::up * m_SideCapsuleHeight;
    const LayerMask layers = m_ClimbableMask | LayerMask(1u << 21);
    // Only the object already held counts, so another one in the way reads as the end of the
    // ledge.
    const auto onLedge = [&](const std::optional<RaycastHit>& hit) {
        return hit && &hit->collider->Object() == topHit.Owner();
    };
    if (onLedge(physics::CapsuleCast(start, start + top, m_SideCapsuleRadius, -frontHit.normal, m_SideMaxDistanceToCast,
                                     {layers, Triggers::Ignore})))
        return true;

    // The ledge ends: find its end from beyond it, to keep the body clear of it.
    const Vec3 beyond = start + body.Forward() * m_ForwardDeltaFromLedge;
    const auto end = physics::CapsuleCast(beyond, beyond + top, m_SideCapsuleRadius, body.Right() * -s,
                                          m_SideDistanceFromCharacter, {m_ClimbableMask, Triggers::Ignore});
    std::optional<Vec3> correction;
    if (onLedge(end)) {
        // A hit point at the origin is taken as no usable point, so neither a correction nor a
        // turn is tried.
        if (Approximately(end->point, Vec3()))
            return false;
        const Vec3 local = body.InverseTransformPoint(end->point);
        // Moves only along the body's right. If the end lies 0.3 m to the right and 0.5 m must
        // stay clear, local x becomes -0.2 and the body backs off 0.2 m to the left.
        correction = body.TransformPoint({local.x - s * m_CharacterOffsetOnSide, 0.0f, 0.0f});
    }
    if (canTurn) {
        // Looks past the corner: the space there must be empty, triggers included, and a cast back
        // must meet the held ledge's other face.
        const Vec3 round = beyond + body.Forward() * (m_SideCapsuleRadius + Engine().Capsule().radius);
        if (physics::OverlapCapsule(round, round + top, m_SideCapsuleRadius, {LayerMask::All(), Triggers::Include})
                .empty()) {
            const auto side = physics::CapsuleCast(round, round + top, m_SideCapsuleRadius, body.Right() * -s,
                                                   m_SideMaxDistanceToCast, {m_ClimbableMask, Triggers::Ignore});
            if (onLedge(side)) {
                const bool quick = IsBraced() && IsPlaying(m_BracedHangStateName);
                StartRoutine(TurnCharacterOnLedge(s, *side, Time().Now() + m_TimeToTurnLedge * (quick ? 1.0f : 2.0f)));
                // True, so the caller treats the way as open and does not switch to the look
                // state.
                return true;
            }
        }
    }
    if (correction && IsPlaying(m_BracedHangStateName))
        StartRoutine(FixCharacterPosition(*correction));
    return false;
}

Routine ClimbingAbility::FixCharacterPosition(Vec3 target)
{
    if (isExitMove)
        co_return;
    constexpr float correctionTime = 0.05f;
    // The speed is fixed from the starting distance, so a 0.2 m correction runs at 4 m/s.
    const float speed = Distance(Object().Position(), target) / correctionTime;
    for (float t = 0.0f; t < correctionTime; t += Clock::stepLength) {
        Object().SetPosition(MoveTowards(Object().Position(), target, speed * Clock::stepLength));
        co_await NextFrame{};
    }
}

/// Round an outer corner: the body swings about the corner onto the other face, shimmying all the while.
Routine ClimbingAbility::TurnCharacterOnLedge(float direction, RaycastHit otherFace, float timeToFinish)
{
    Talvex& engine = Engine();
    // CanClimbSide may ask again on a later step, so a second request ends here.
    if (m_SideAdjustment || engine.IsRoutinePlaying)
        co_return;
    m_SideAdjustment = true;
    engine.IsRoutinePlaying = holdsRoutineFlag = true; // The turn holds the body, not the ledge search.
    const Vec3 startPosition = Object().Position();
    const Quat startFacing = Object().Rotation();
    Vec3 endPosition = otherFace.point + otherFace.normal * m_ForwardDeltaFromLedge;
    endPosition.y = startPosition.y;
    // Faces against the wall's normal: for a normal along +X, atan2 gives 90 degrees, and 270
    // looks along -X.
    const Quat endFacing = Yaw(Degrees(std::atan2(otherFace.normal.x, otherFace.normal.z)) + 180.0f);
    const float startTime = Time().Now();
    // At least one step long, so the division below never meets zero.
    const float length = std::max(timeToFinish - startTime, Clock::stepLength);
    while (Time().Now() < timeToFinish) {
        const float t = SmoothStep(0.0f, 1.0f, (Time().Now() - startTime) / length);
        Animation().SetHorizontalParameter(direction);
        const Quat facing = Slerp(startFacing, endFacing, t);
        // Along an arc whose middle bulges out past the corner.
        const Vec3 along = Lerp(startPosition, endPosition, t);
        // The bulge is zero at both ends and 0.25 m at t = 0.5, so the path starts and ends on the
        // straight line.
        const Vec3 out = Normalized(Horizontal(facing * axis::back)) * (0.25f * std::sin(pi * t));
        Object().SetPose(along + out, facing);
        co_await NextFrame{};
    }
    // The loop stops once time is up, which may be before t has reached 1; this sets the exact
    // end.
    Object().SetPose(endPosition, endFacing);
    engine.IsRoutinePlaying = holdsRoutineFlag = false;
    m_SideAdjustment = false;
}

// Finds an inner corner: a climbable wall beside the body on the side the stick points to.
void ClimbingAbility::CheckToTurn()
{
    const float h = Engine().InputController().HorizontalInput();
    if (IsZero(h) || isExitMove || Engine().IsRoutinePlaying)
        return;
    const float r = m_CastCapsuleRadius;
    const Vec3 body = Object().Position();
    const Vec3 along = Object().Right() * (h > 0.0f ? 1.0f : -1.0f);
    const auto side = physics::CapsuleCast(body + axis::up * (m_VerticalLinecastStartPoint - r),
                                           body + axis::up * (m_VerticalLinecastEndPoint + r), r, along, cornerReach,
                                           {m_ClimbableMask, Triggers::Ignore});
    if (!side)
        return;
    const Vec3 towards = Normalized(Horizontal(side->point - body));
    const float bottom = m_VerticalLinecastEndPoint;
    // The wall must also have a ledge top within hanging height. Rays drop from 1.8 to 1.1 m at
    // points 0.6 / 25 = 0.024 m apart towards the wall, and the first hit starts the turn.
    for (int i = 0; i < m_Iterations; ++i) {
        const Vec3 start = body + axis::up * m_VerticalLinecastStartPoint + towards * (cornerReach / float(m_Iterations) * float(i));
        if (!physics::Raycast({start, axis::down}, m_VerticalLinecastStartPoint - bottom, {m_ClimbableMask}))
            continue;
        const float faceYaw = Degrees(std::atan2(-side->normal.x, -side->normal.z));
        // With the body at yaw 0 and a wall on its right whose normal is -X, faceYaw is 90 and so
        // is the turn.
        const float delta = DeltaAngle(ToEuler(Object().Rotation()).y, faceYaw);
        const bool isRight = h > 0.0f;
        const std::string& state = IsBraced() ? (isRight ? m_BracedTurnRightStateName : m_BracedTurnLeftStateName)
                                              : (isRight ? m_HangTurnRightStateName : m_HangTurnLeftStateName);
        StartRoutine(InternalTurn(delta, state));
        return;
    }
}

Routine ClimbingAbility::InternalTurn(float angleDelta, std::string state)
{
    Talvex& engine = Engine();
    if (engine.IsRoutinePlaying)
        co_return;
    engine.IsRoutinePlaying = holdsRoutineFlag = true;
    SetState(state);
    // Until the new state plays, NormalizedTime would still describe the old one.
    while (!IsPlaying(state))
        co_await NextFrame{};
    const float length = std::max(Animation().StateLength(state), 0.1f);
    const Quat target = Yaw(ToEuler(Object().Rotation()).y + angleDelta);
    while (Animation().m_Animator->NormalizedTime() < 0.9f) {
        // Each pass covers a share of the angle that remains, so the turn eases out. For a clip of
        // 1 s the share is 0.05: 90 degrees lose 4.5, then 4.275. It never quite arrives, hence
        // the exact rotation after the loop.
        Object().SetRotation(Slerp(Object().Rotation(), target, std::min(turnShare / length, 1.0f)));
        co_await NextFrame{};
    }
    Object().SetRotation(target);
    // The idle is chosen by the word "Braced" in the state's name, so renamed turn states must
    // keep to that.
    SetState(state.find("Braced") != std::string::npos ? m_BracedHangStateName : m_HangStateName);
    engine.IsRoutinePlaying = holdsRoutineFlag = false;
}

// Plays the change clip to its end, and only then tells the IK and enters the new idle. The flag
// is held throughout, so no snap or input cuts in.
Routine ClimbingAbility::ChangeClimbType(ClimbType type)
{
    Talvex& engine = Engine();
    if (engine.IsRoutinePlaying)
        co_return;
    engine.IsRoutinePlaying = holdsRoutineFlag = true;
    const std::string change = type == ClimbType::Hang ? m_BracedToHangStateName : m_HangToBracedStateName;
    SetState(change);
    while (!IsPlaying(change))
        co_await NextFrame{};
    while (!Animation().HasFinishedAnimation(change))
        co_await NextFrame{};
    if (m_ClimbIK)
        m_ClimbIK->OnHang(type == ClimbType::Hang);
    co_await NextStep{};
    SetState(type == ClimbType::Hang ? m_HangStateName : m_BracedHangStateName, 0.05f);
    engine.IsRoutinePlaying = holdsRoutineFlag = false;
}

} // namespace vorrel::TalvexController::ClimbingSystem
