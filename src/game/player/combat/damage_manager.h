#pragma once

#include "engine/math/vector.h"
#include "game/player/combat/v_attack_type.h"

namespace vorrel {

class Collider;
class Rigidbody;
class SceneObject;
struct EnemyAttack;

/// Every single-target hit in the game passes through here: it looks the attack up, applies the player's damage rule
/// and hands the damage to whatever on the target can take it.
class DamageManager {
public:
    /// A hit that is accepted also blows the target away if the attack says so, plays its effect and shakes the
    /// camera. A zero `hitPosition` means the target's point nearest to the player. Triggers take no damage.
    static bool DamageFromDeer(Collider& other, VAttackType vAttackType, Vec3 hitPosition, bool playEffect);

    /// True when the target has a live receiver, even if that receiver's own interval turns the hit away.
    static bool DamageFromDeer(SceneObject& target, float damage, float damageInterval, bool activateRagdoll);

    /// True when the collider is the player's hit box and it took the hit.
    static bool DamageFromEnemy(Collider& collider, const EnemyAttack& eAttack, const Vec3& from);

    /// Throws and spins a body. The direction is not normalised: a longer one throws harder.
    static void BlowOff(Rigidbody& rig, const Vec3& direction, float force);

    /// The body on the target, if any, with the small force.
    static void BlowOff(SceneObject& target, const Vec3& direction);

    /// The player's ragdoll.
    static void BlowOff(const Vec3& direction, float force);

    /// A vehicle that was hit goes loose and leaves its path.
    static void VehicleActivateRigidbody(SceneObject& target);

    /// What one blow can strike once: a townsperson or an animal as a whole, otherwise the collider's object.
    static SceneObject& TargetOf(const Collider& collider);

    /// A traffic car stops following its path.
    /// Named by the design; nothing in the game calls it yet.
    static void StopVehicle(SceneObject& target);

private:
    /// A limb of a townsperson's or an animal's ragdoll.
    static bool NPCLimb(const Collider& collider);
};

} // namespace vorrel
