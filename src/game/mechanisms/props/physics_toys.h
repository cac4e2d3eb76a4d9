#pragma once

#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/template.h"
#include "game/core/update_from_ex.h"

#include <vector>

namespace vorrel {

class Puppet;

namespace physics_toys {

/// Whether the player holds any key in this frame: of the keyboard, the mouse or the pad, or a pad's stick (and so
/// the touch controls' sticks) pushed off its rest, so that the toys answer however one plays.
bool AnyKeyHeld();

/// Sets a ragdoll limp or alive. A townsperson whose life is gone stays limp.
void SetRagdollAlive(Puppet& ragdoll, bool isAlive);

} // namespace physics_toys

/// Bobs on an imagined water line and drifts slowly along the world's x.
class Floating : public UpdateFromEx {
public:
    float waterHeight = 1.0f;
    float drift = 1.0f; ///< Newtons along the world's x, every step.

protected:
    void OnStep() override;
};

/// A spinning top that only spins while the camera is near and sees it, so far-off toys cost nothing.
class RoundPlay : public UpdateFromEx {
public:
    static constexpr float PhysicsDistance = 20.0f;

    float force = 100.0f;
    bool movePhysics = true;
    bool visible = false;
    bool nearDistance = false;

    void UpdateMe() override;

protected:
    void OnFirstFrame() override;
    void OnStep() override;
};

/// A kinematic roller that turns about its own x as if its rim moved at `tangentSpeed`.
class Roller : public Component {
public:
    float tangentSpeed = 0.0f; ///< Metres a second at the rim.
    float radius = 0.125f;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
};

/// While any key is held the rocket fires towards its head, with its puppet rider limp; let go and the rider wakes.
class RocketForce : public UpdateFromEx {
public:
    Ref<ParticleSystem> partcile;
    float force = 10.0f;
    Ref<Puppet> ragdollRig;
    Ref<SceneObject> head;

protected:
    void OnStep() override;
};

/// While any key is held, whatever stands in its volume is blown away from it, limp.
class MilkPusher : public UpdateFromEx {
public:
    float force = 300.0f;

protected:
    void OnTriggerStay(Collider& other) override;
};

/// While any key is held it drops a copy of its child every `interval` seconds.
class BirthChild : public UpdateFromEx {
public:
    Template childTemplate;
    float interval = 0.1f;
    int born = 0;

    void UpdateMe() override;
};

/// Keeps its object at the offset from the target that it had when it was made.
class RelativePosition : public Component {
public:
    Ref<SceneObject> target;
    Vec3 offset;

protected:
    void OnFirstFrame() override;
    void OnStep() override;
};

namespace Test {

/// One nozzle of a booster pack.
class Booster : public Component {
public:
    std::vector<Ref<ParticleSystem>> particles;

    void BoostStart();
    void BoostFinish();
};

/// The booster pack's thrust: hold Human to fly, A and D burst sideways, the stick pushes along the camera and Jump
/// lifts. At rest the pack pushes backwards.
class BoosterController : public UpdateFromEx {
public:
    std::vector<Ref<Booster>> Boosters;
    Ref<Rigidbody> rigidbody;
    float boosterForce = 400.0f;
    float boosterForce_front = 900.0f;
    float boosterForce_jump = 1500.0f;
    Ref<AudioSource> sfx_in_boost;
    Ref<AudioSource> sfx_exp_boost;
    Ref<AudioSource> sfx_end_boost;
    Template boostExpObj;
    Ref<SceneObject> boostExpAt; ///< Where the side burst appears.
    float boostCoolTime = 0.5f;
    float lastBoostTime = 0.0f;
    bool boosting = false;
    int bursts = 0;

    void boost(bool enabled);
    void BoostStart() { boost(true); }
    void BoostStop() { boost(false); }
    bool CanBoost();
    void UpdateMe() override;

protected:
    void OnFirstFrame() override;

private:
    void boostExplosion();
};

} // namespace Test

} // namespace vorrel
