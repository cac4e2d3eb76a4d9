/*
 * Lets a human catch a ladder, climb it, and leave it by its top, a jump, the ground or a drop.
 * Two forward rays, one high and one at the feet, decide almost everything: both must hit to
 * enter, and afterwards their combination limits which way the climb may go. Entering starts a
 * routine that slides the body into place, and while it runs the ladder does not steer the pose.
 * Gravity, the capsule and the engine's routine flag are changed on the way, and OnExitAbility
 * puts them back however the climb ends.
 */
#include "game/player/human/climb_ladder_ability.h"

#include "game/core/input_utility.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/clock.h"
#include "game/player/human/animator_manager.h"
#include "game/player/human/tp_player_input.h"
#include "game/player/vorrel_manager.h"
#include "kits/ik/look_at_ik.h"

namespace vorrel::TalvexController::ClimbingSystem {
namespace {

constexpr float steeringDamp = 0.1f;
constexpr float endDamp = 0.05f;
// Also the threshold for up and down input at the ends of the ladder.
constexpr float sidewaysInput = 0.2f;
constexpr float rotationShare = 0.1f;

} // namespace

ClimbLadderAbility::ClimbLadderAbility()
{
    // The same name is compared later to tell plain climbing from a jump or the climb over the
    // top, so those start only from this state.
    m_EnterState = "Climb.Ladder";
    m_TransitionDuration = 0.2f;
    m_FinishOnAnimationEnd = true;
    m_UseRotationRootMotion = true;
    m_UseVerticalRootMotion = true;
}

ClimbLadderAbility::Probe ClimbLadderAbility::FoundLadder(RaycastHit& hitFromBottom) const
{
    const CapsuleCollider& capsule = Engine().Capsule();
    const SceneObject& body = Object();
    const QueryFilter filter{m_LadderMask, Triggers::Include};
    // The rays start one radius behind the body, so a ladder touching its front still lies ahead
    // of them. With a height of 1.8 and a radius of 0.3 the upper ray runs 1.5 above the feet.
    const Vec3 back = body.Forward() * capsule.radius;
    const auto upper = physics::Raycast(
        {body.Position() + axis::up * (capsule.height - capsule.radius) - back, body.Forward()}, m_MaxDistanceToCast,
        filter);
    const auto lower = physics::Raycast({body.Position() - back, body.Forward()}, m_MaxDistanceToCast, filter);
    // Written only when the lower ray hits, so callers may use the hit for Both and NoneAbove
    // alone.
    if (lower)
        hitFromBottom = *lower;
    if (upper && lower)
        return Probe::Both;
    if (upper)
        return Probe::NoneBelow;
    return lower ? Probe::NoneAbove : Probe::Neither;
}

bool ClimbLadderAbility::TryEnterAbility()
{
    if (!VorrelManager::StateEquals(VSTATE::Human))
        return false;
    Talvex& engine = Engine();
    // A drop bars every ladder until the ground is touched; otherwise the falling body would catch
    // the same one again at once.
    if (engine.isGrounded)
        bDropped = false;
    // On the ground the button is needed; in the air a ladder within reach is caught without it.
    if (engine.isGrounded && !engine.InputController().GetButtonDown(m_EnterLadderInput))
        return false;
    RaycastHit hit;
    if (bDropped || FoundLadder(hit) != Probe::Both)
        return false;
    StartRoutine(SnapToLadder(hit.collider->Object()));
    return true;
}

Routine ClimbLadderAbility::SnapToLadder(Ref<SceneObject> ladder)
{
    Talvex& engine = Engine();
    if (engine.IsRoutinePlaying || !ladder)
        co_return;
    const Collider* collider = ladder->Get<Collider>();
    const float s = collider ? Length(collider->WorldBounds().max) : 1.0f;
    const Vec3 start = Vec3(ladder->Position().x, Object().Position().y, ladder->Position().z) - ladder->Forward() * (s + 0.1f);
    const auto check = physics::Raycast({start, ladder->Forward()}, s + 0.2f, {m_LadderMask, Triggers::Include});
    // The ray must meet this very ladder first. If something else is in front, the body stays
    // where it is.
    if (!check || &check->collider->Object() != ladder.Get())
        co_return;

    // The second flag notes that this ability raised the engine's one, so an exit does not clear a
    // flag raised by another routine.
    engine.IsRoutinePlaying = holdsRoutineFlag = true;
    const Quat facing = Yaw(ladder->EulerAngles().y);
    const Vec3 target = check->point - ladder->Forward() * m_OffsetFromLadder;
    // With the capsule, gravity and old velocity out of the way, physics does not work against the
    // poses set below.
    engine.Capsule().SetEnabled(false);
    engine.Body().SetUseGravity(false);
    engine.Body().SetVelocity({});
    // The speed is fixed at the start, so the time must be above zero: 0.6 m in 0.3 s gives 2 m/s.
    const float speed = Distance(Object().Position(), target) / transitionTimeToPosition;
    for (float t = transitionTimeToPosition; t > 0.0f; t -= Clock::stepLength) {
        Object().SetPose(MoveTowards(Object().Position(), target, speed * Clock::stepLength),
                         Slerp(Object().Rotation(), facing, rotationShare));
        co_await NextFrame{};
    }
    // The eased turn covers a tenth of the remaining angle each time and never quite arrives, so
    // the exact facing is set at the end.
    Object().SetRotation(facing);
    engine.Capsule().SetEnabled(true);
    engine.IsRoutinePlaying = holdsRoutineFlag = false;
}

void ClimbLadderAbility::OnEnterAbility()
{
    Engine().Body().SetUseGravity(false);
    // Off the ground now; the ground check finds it again when the feet come back down.
    Engine().isGrounded = false;
    ThirdPersonAbility::OnEnterAbility();
}

void ClimbLadderAbility::OnExitAbility()
{
    // The snap may be cut off halfway, before its own last lines restore the capsule and the flag,
    // so both are restored here too.
    StopAllRoutines();
    if (std::exchange(holdsRoutineFlag, false))
        Engine().IsRoutinePlaying = false;
    Engine().Body().SetUseGravity(true);
    Engine().Capsule().SetEnabled(true);
    // A jump may have scaled the root motion; the next climb must start from 1.
    m_RootMotionMultiplier = Vec3(1.0f);
    ThirdPersonAbility::OnExitAbility();
}

void ClimbLadderAbility::ManageLadder(const RaycastHit& hit)
{
    if (!Engine().IsRoutinePlaying && Animation().m_Animator->CurrentState() == m_EnterState) {
        const SceneObject& ladder = hit.collider->Object();
        const Vec3 local = ladder.InverseTransformPoint(hit.point - ladder.Forward() * m_OffsetFromLadder);
        // A local x of 0 centres the body on the ladder, while the height comes from the hit, so
        // climbing up and down is left alone.
        Object().SetPose(ladder.TransformPoint({0.0f, local.y, local.z}), Yaw(ladder.EulerAngles().y));
    }
}

void ClimbLadderAbility::FixedUpdateAbility()
{
    tpPlayerInput& input = Engine().InputController();
    const float vertical = input.VerticalInput();
    const float horizontal = input.HorizontalInput();
    RaycastHit hit;
    switch (FoundLadder(hit)) {
    case Probe::Both:
        ManageLadder(hit);
        Animation().SetForwardParameter(vertical, steeringDamp);
        Animation().SetHorizontalParameter(horizontal, steeringDamp);
        break;
    case Probe::NoneBelow:
        // With no ladder at the feet, input to go down is cut to 0 and only climbing up remains;
        // at the top the limit is the reverse.
        Animation().SetForwardParameter(std::clamp(vertical, 0.0f, 1.0f), endDamp);
        break;
    case Probe::NoneAbove:
    case Probe::Neither:
        Animation().SetForwardParameter(std::clamp(vertical, -1.0f, 0.0f), endDamp);
        if (vertical > sidewaysInput && m_CurrentStatePlaying == m_EnterState) {
            if (FreeAbove()) {
                SetState(m_LadderClimbUp);
                // The body has to pass over the edge, where the capsule would catch; it is enabled
                // again on exit.
                Engine().Capsule().SetEnabled(false);
            } else if (InputUtility::GetButtonDown(m_EnterLadderInput)) {
                SetState(m_LadderJumpUp);
                m_RootMotionMultiplier = m_MultiplierOnJump;
            }
        }
        break;
    }
    // Sideways jumps need almost no vertical input and the moves at the top need more than 0.2, so
    // one step cannot start both.
    if (std::abs(vertical) < 1e-3f && std::abs(horizontal) > sidewaysInput && m_CurrentStatePlaying == m_EnterState &&
        input.GetButtonDown(m_EnterLadderInput)) {
        SetState(horizontal > 0.0f ? "Climb.Jump Right" : "Climb.Jump Left");
        m_RootMotionMultiplier = m_MultiplierOnJump;
    }
}

void ClimbLadderAbility::UpdateMe()
{
    if (!lookAt || !m_Engine)
        return;
    const tpPlayerInput& input = Engine().InputController();
    const float h = input.HorizontalInput();
    lookAt->active = Active && std::abs(input.VerticalInput()) < 1e-3f && std::abs(h) > 1e-3f;
    // With a horizontal input of −0.8 the weight is 0.4 and the target sits 0.8 m to the left.
    lookAt->weight = std::abs(h) * 0.5f;
    if (lookAt->target)
        lookAt->target->SetPosition(Object().Position() + axis::up * 1.5f + Object().Right() * h);
}

bool ClimbLadderAbility::FreeAbove() const
{
    const Vec3 start = Object().Position() + axis::up * (Engine().Capsule().height + 0.5f);
    // Triggers are ignored, so a ladder that is a trigger does not block its own top; a solid on
    // any layer does.
    return !physics::SphereCast({start, Object().Forward()}, 0.25f, m_MaxDistanceToCast,
                                {LayerMask::All(), Triggers::Ignore});
}

bool ClimbLadderAbility::TryExitAbility()
{
    tpPlayerInput& input = Engine().InputController();
    if (input.GetButtonDown(m_DropLadderInput)) {
        bDropped = true;
        return true;
    }
    // OnEnterAbility cleared isGrounded, so holding down ends the climb only once the ground has
    // been found again.
    return input.VerticalInput() < -sidewaysInput && Engine().isGrounded;
}

} // namespace vorrel::TalvexController::ClimbingSystem
