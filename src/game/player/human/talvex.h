#pragma once

#include "engine/animation/pose.h"
#include "engine/base/event.h"
#include "engine/scene/layer.h"
#include "game/core/update_from_ex.h"

namespace vorrel {
class Animator;
class CapsuleCollider;
class Rigidbody;
} // namespace vorrel

namespace vorrel::TalvexController {

class ThirdPersonAbility;
class tpPlayerInput;

/// The human form's character engine: keeps the body on the ground, pulls it down harder in the air, runs at most one
/// ability at a time and drives the rigid body from the animation. The abilities on the same object decide for
/// themselves when they start and stop; they reach the engine through OnEnterNewAbility and OnExitActiveAbility.
class Talvex : public UpdateFromEx {
public:
    static constexpr float steepestUp = 0.70710677f; ///< The up part of a normal 45 degrees from vertical.

    bool isGrounded = false; ///< Set by the ground check; cleared by a jump, or by walking off an edge.
    Vec3 groundNormal{0, 1, 0};
    LayerMask m_GroundMask = LayerMask((1u << 0) | (1u << 14) | (1u << 16) | (1u << 17) | (1u << 18) | (1u << 19) |
                                       (1u << 20)); ///< Set the human's in its template.
    float m_GroundCheckDistance = 0.35f;            ///< Metres of the ground ray.
    float m_MaxAngleSlope = 45.0f;                  ///< Degrees.
    bool m_ApplyExtraGravity = true;
    float m_GravityMultiplier = 2.0f; ///< The whole gravity in the air, in world gravities.
    float wallUp = 0.1f;              ///< Metres pushed forward per step against a surface too steep to stand on.
    Event<> OnAnyAbilityEnters;
    Event<> OnAnyAbilityExits;
    std::vector<Ref<Component>> m_BehavioursToDisable; ///< Off while any ability runs.
    float groundCheckDistance = 0.35f;                 ///< The ground ray in use now; the jump shortens it.
    bool IsRoutinePlaying = false;                     ///< A climbing placement runs; only one at a time.
    bool isForeignController = false;                  ///< Another controller keeps this body on the ground.

    /// Recognises another controller on the same object by the start of its class name; empty recognises none.
    std::string foreignControllerPrefix;

    ThirdPersonAbility* ActiveAbility() const { return m_ActiveAbility.Get(); }
    tpPlayerInput& InputController() const { return *m_InputController; }
    LayerMask GroundMask() const { return m_GroundMask; }
    float MaxAngleSlope() const { return m_MaxAngleSlope; }
    Rigidbody& Body() const { return *m_Rigidbody; }
    CapsuleCollider& Capsule() const { return *m_Capsule; }

    void OnEnterNewAbility(ThirdPersonAbility& ability);
    void OnExitActiveAbility(ThirdPersonAbility& ability);

    /// Stops whatever runs, as if it had ended by itself.
    void ExitActiveAbility();

    /// Scales the capsule's centre and height from those it had when created.
    void ScaleCapsule(float scale);

    void FixedUpdateMe() override;

protected:
    void OnCreated() override;

private:
    void CheckGround();
    void ApplyGravity();
    bool Falls() const; ///< Simulated and pulled down: neither following the deer nor held by a climb.
    void OnAnimatorMove(const RootMotion& motion);
    void SwitchBehaviours(bool enabled);

    Ref<ThirdPersonAbility> m_ActiveAbility;
    Ref<tpPlayerInput> m_InputController;
    Ref<Rigidbody> m_Rigidbody;
    Ref<Animator> m_Animator;
    Ref<CapsuleCollider> m_Capsule;
    float _capsuleOriginHeight = 0.0f;
    Vec3 _capsuleOriginCenter;
};

} // namespace vorrel::TalvexController
