/*
 * Steps the character's physics: it probes the ground, corrects gravity, then updates the one
 * active ability. Abilities hand themselves in and are silently refused unless nothing runs or
 * they may interrupt what does. The active ability also decides whether and how animation movement
 * becomes velocity. The ground check writes the grounded state, which the gravity step reads
 * before it picks the ray length for the next check, so their order matters.
 */
#include "game/player/human/talvex.h"

#include "engine/animation/animator.h"
#include "engine/base/class_name.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/clock.h"
#include "game/player/human/third_person_ability.h"
#include "game/player/human/tp_player_input.h"

namespace vorrel::TalvexController {
namespace {

constexpr float rayLift = 0.1f;       ///< The ground ray starts this far above the feet.
constexpr float fallingFast = -50.0f; ///< m/s: the fastest fall that the ground lets through.
constexpr float rising = 2.0f;        ///< m/s: above it, the ground ray is kept short so that a jump gets away.
// Shorter than rayLift, so the ray ends 0.09 metres above the feet and cannot reach the ground
// they stand on.
constexpr float shortRay = 0.01f;
constexpr float stepDown = 0.6f; ///< Metres below the feet: ground further down than this is a drop, not a step.

/// Yaw kept, roll dropped.
Quat Upright(const Quat& rotation, float pitch)
{
    return Euler(pitch, ToEuler(rotation).y, 0.0f);
}

} // namespace

void Talvex::OnCreated()
{
    UpdateFromEx::OnCreated();
    m_InputController = Object().Get<tpPlayerInput>();
    m_Rigidbody = Object().Get<Rigidbody>();
    m_Animator = Object().Get<Animator>();
    m_Capsule = Object().Get<CapsuleCollider>();
    if (m_Capsule) {
        _capsuleOriginHeight = m_Capsule->height;
        _capsuleOriginCenter = m_Capsule->centre;
    }
    groundCheckDistance = m_GroundCheckDistance;
    // Movement is free on every axis and rotation on none, so collisions cannot tip the body over;
    // code sets its rotation.
    if (m_Rigidbody)
        m_Rigidbody->SetFreeAxes(Vec3(1.0f), Vec3(0.0f));
    if (m_Animator) {
        m_Animator->applyRootMotion = true;
        m_Animator->rootMoved.Add(*this, &Talvex::OnAnimatorMove);
    }
    if (!foreignControllerPrefix.empty()) {
        for (const auto& component : Object().Components())
            isForeignController |= ClassName(typeid(*component)).starts_with(foreignControllerPrefix);
    }
}

void Talvex::SwitchBehaviours(bool enabled)
{
    for (const Ref<Component>& behaviour : m_BehavioursToDisable) {
        if (behaviour)
            behaviour->SetEnabled(enabled);
    }
}

void Talvex::OnEnterNewAbility(ThirdPersonAbility& ability)
{
    if (!m_ActiveAbility) {
        SwitchBehaviours(false);
        OnAnyAbilityEnters();
        m_ActiveAbility = ability;
        ability.OnEnterAbility();
        return;
    }
    // An ability that does not list the running one falls through the loop. It was never entered,
    // so it stays idle and asks again at the next step.
    for (const Ref<ThirdPersonAbility>& ignored : ability.IgnoreAbilities) {
        if (ignored.Get() != m_ActiveAbility.Get())
            continue;
        SwitchBehaviours(false);
        OnAnyAbilityEnters();
        ThirdPersonAbility& interrupted = *m_ActiveAbility;
        m_ActiveAbility = ability;
        // The old ability must exit before the new one enters: its exit restores capsule and
        // gravity, which would otherwise undo what the new entry has just set. OnAnyAbilityExits
        // is not raised, since an ability still runs.
        interrupted.OnExitAbility();
        ability.OnEnterAbility();
        return;
    }
}

void Talvex::OnExitActiveAbility(ThirdPersonAbility& ability)
{
    // An ability that has already been replaced must not end its successor.
    if (m_ActiveAbility.Get() != &ability)
        return;
    ability.OnExitAbility();
    m_ActiveAbility = nullptr;
    SwitchBehaviours(true);
    OnAnyAbilityExits();
}

void Talvex::ExitActiveAbility()
{
    if (m_ActiveAbility)
        OnExitActiveAbility(*m_ActiveAbility);
}

void Talvex::ScaleCapsule(float scale)
{
    if (!m_Capsule)
        return;
    // Scaling the stored originals keeps calls from compounding. Scaling the centre along with the
    // height keeps a capsule that stands on the feet standing there.
    m_Capsule->centre = _capsuleOriginCenter * scale;
    m_Capsule->height = _capsuleOriginHeight * scale;
    m_Capsule->Reshape();
}

void Talvex::FixedUpdateMe()
{
    CheckGround();
    if (!isForeignController)
        ApplyGravity();
    if (m_ActiveAbility)
        m_ActiveAbility->FixedUpdateAbility();
}

void Talvex::CheckGround()
{
    SceneObject& body = Object();
    const Ray ray{body.Position() + axis::up * rayLift, axis::down};
    const std::optional<RaycastHit> hit = physics::Raycast(ray, groundCheckDistance, {m_GroundMask});
    // A miss alone does not clear isGrounded. The default ray of 0.35 reaches 0.25 below the feet;
    // the second, longer ray reaches 0.6, so walking down a step in between stays grounded.
    if (!hit) {
        groundNormal = axis::up;
        // Walked off an edge: the body falls, and the fall ends in a landing.
        if (isGrounded && Falls() && !physics::Raycast(ray, rayLift + stepDown, {m_GroundMask}))
            isGrounded = false;
        return;
    }
    // On surfaces steeper than 45 degrees the body pitches with the normal; on flatter ones it is
    // set upright again.
    if (hit->normal.y < steepestUp) {
        body.SetRotation(Upright(body.Rotation(), ToEuler(LookRotation(hit->normal)).x));
        if (m_InputController && std::abs(m_InputController->VerticalInput()) > 0.5f)
            body.SetPosition(body.Position() + body.Forward() * wallUp);
    } else {
        body.SetRotation(Upright(body.Rotation(), 0.0f));
    }
    if (hit->normal.y > std::cos(Radians(m_MaxAngleSlope))) {
        isGrounded = true;
        groundNormal = hit->normal;
    } else {
        groundNormal = axis::up;
    }
}

bool Talvex::Falls() const
{
    return m_Rigidbody && m_Rigidbody->UsesGravity() && !m_Rigidbody->IsKinematic();
}

void Talvex::ApplyGravity()
{
    if (!m_Rigidbody)
        return;
    Rigidbody& rigidbody = *m_Rigidbody;
    Vec3 velocity = rigidbody.Velocity();
    if (isGrounded) {
        if (rigidbody.UsesGravity() && !rigidbody.IsKinematic()) {
            // On the ground an upward speed is removed, so the body does not hop off bumps: 3
            // becomes 0, while -4 stays.
            velocity.y = std::clamp(velocity.y, fallingFast, 0.0f);
            rigidbody.SetVelocity(velocity);
        }
        return;
    }
    if (!rigidbody.UsesGravity()) {
        groundCheckDistance = m_GroundCheckDistance;
        return;
    }
    if (m_ApplyExtraGravity) {
        // The simulation already applies gravity once, so only the difference is added: a
        // multiplier of 2 adds one more gravity.
        rigidbody.AddForce((physics::gravity * m_GravityMultiplier - physics::gravity) * rigidbody.Mass());
        groundCheckDistance = velocity.y < rising ? m_GroundCheckDistance : shortRay;
    }
}

void Talvex::OnAnimatorMove(const RootMotion& motion)
{
    const ThirdPersonAbility* ability = m_ActiveAbility.Get();
    if (!ability || !ability->UseRootMotion() || !m_Rigidbody)
        return;
    // Paused, the frame has no length, and the motion none either.
    const float delta = Time().Delta();
    if (delta <= 1e-6f)
        return;
    const Vec3 multiplier = ability->RootMotionMultiplier();
    const Vec3 current = m_Rigidbody->Velocity();
    // Movement over one frame becomes a speed: 0.05 metres in 0.02 seconds give 2.5 m/s. Without
    // vertical root motion the current vertical speed is kept, so falling goes on.
    const Vec3 velocity{multiplier.x * motion.movement.x / delta,
                        ability->m_UseVerticalRootMotion ? multiplier.y * motion.movement.y / delta : current.y,
                        multiplier.z * motion.movement.z / delta};
    m_Rigidbody->SetVelocity(velocity);
    // Normalizing stops rounding errors from building up over many frames.
    if (ability->m_UseRotationRootMotion)
        Object().SetRotation(glm::normalize(motion.turn * Object().Rotation()));
}

} // namespace vorrel::TalvexController
