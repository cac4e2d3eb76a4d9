/*
 * Runs the life of one ability: at each physics step it asks the virtual Try methods and reports
 * to the engine, which calls back the enter or exit method. Those callbacks set Active, so
 * overrides have to call the base versions, or the ability would keep asking to enter or never
 * stop.
 */
#include "game/player/human/third_person_ability.h"

#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/clock.h"
#include "game/player/human/animator_manager.h"

namespace vorrel::TalvexController {
namespace {

constexpr float lookAhead = 0.25f; ///< Metres searched beyond the next step's travel.

} // namespace

void ThirdPersonAbility::OnCreated()
{
    UpdateFromEx::OnCreated();
    m_Engine = Object().Get<Talvex>();
    m_AnimatorManager = Object().Get<AnimatorManager>();
}

void ThirdPersonAbility::FixedUpdateMe()
{
    if (!m_Engine)
        return;
    if (Active) {
        // The animation is checked first, so an ability that finishes with its clip needs no
        // TryExitAbility of its own.
        const bool finished = m_FinishOnAnimationEnd && m_AnimatorManager &&
                              m_AnimatorManager->HasFinishedAnimation(m_CurrentStatePlaying);
        if (finished || TryExitAbility())
            m_Engine->OnExitActiveAbility(*this);
        return;
    }
    if (TryEnterAbility())
        m_Engine->OnEnterNewAbility(*this);
}

void ThirdPersonAbility::OnEnterAbility()
{
    OnEnterAbilityEvent();
    Active = true;
    SetState(GetEnterState(), m_TransitionDuration);
}

void ThirdPersonAbility::OnExitAbility()
{
    OnExitAbilityEvent();
    Active = false;
    // Without this, SetState would take the next entry into the same state for a repeat and not
    // play it.
    m_CurrentStatePlaying.clear();
}

void ThirdPersonAbility::SetState(const std::string& newState, float transitionDuration)
{
    if (newState == m_CurrentStatePlaying)
        return;
    if (m_AnimatorManager)
        m_AnimatorManager->SetAnimatorState(newState, transitionDuration, 0);
    m_CurrentStatePlaying = newState;
}

Quat ThirdPersonAbility::GetRotationFromDirection(const Vec3& direction)
{
    // Zero degrees faces +z: direction (1, 0, 0) gives 90.
    return Yaw(Degrees(std::atan2(direction.x, direction.z)));
}

bool ThirdPersonAbility::FreeOnMove(const Vec3& direction) const
{
    const CapsuleCollider& capsule = m_Engine->Capsule();
    const Rigidbody& body = m_Engine->Body();
    const Vec3 feet = Object().Position();
    const float radius = capsule.radius;
    // With half the radius in the cast, the sweep begins 1.5 radii above the feet, so low steps do
    // not block.
    const Vec3 bottom = feet + axis::up * (2.0f * radius);
    const Vec3 top = feet + axis::up * (capsule.height - radius);
    const float distance = SquaredLength(body.Velocity()) * Clock::stepLength + lookAhead;
    const Vec3 along = Normalized(direction);
    if (Approximately(along, Vec3()))
        return true;
    // Every hit counts: a ramp in front does not clear the wall that stands behind it within the same stride.
    const QueryFilter filter{m_Engine->GroundMask(), Triggers::Ignore};
    // At a limit of 45 degrees this is 0.707: a 30 degree ramp (0.866) passes, an upright wall (0)
    // blocks.
    const float floorUp = std::cos(Radians(m_Engine->MaxAngleSlope()));
    return std::ranges::none_of(
        physics::CapsuleCastAll(bottom, top, radius * 0.5f, along, distance, filter),
        [&](const RaycastHit& hit) { return hit.normal.y <= floorUp && hit.collider->Object().tag != "Player"; });
}

} // namespace vorrel::TalvexController
