#pragma once

#include "game/mechanisms/walking/motor_bean.h"
#include "game/mechanisms/walking/startables.h"
#include "game/mechanisms/walking/strida_skel.h"

namespace vorrel {
class Rigidbody;
}

namespace vorrel::strida {

/// Pulls a part to its target pose, in the world, by forces when it has a body: a pushed part springs back.
class GlobalMotor : public StridaSkelBase {
public:
    GlobalMotor();

    bool move = true;
    MotorBean posMotor;
    Vec3 speed; ///< Without a body.
    bool rotate = true;
    MotorBean rotationMotor;
    Vec3 angleSpeed; ///< Axis times radians per second, without a body.
    Ref<Rigidbody> rb;
    Vec3 initialLocalPos;

    void fixedTick(float dt) override;

protected:
    void OnEnabled() override;
};

/// Pulls a part back to its rest place in its parent's space.
class LocalMotor : public Component {
public:
    bool move = true;
    MotorBean posMotor;
    Vec3 localSpeed;
    Vec3 initialLocalPos;
    Quat initialLocalRot;

protected:
    void OnEnabled() override;
    void OnStep() override;
};

/// Kicks a global motor's part, in the starter's own space.
class RecoilGlobalMotorStarter : public Component, public Startable {
public:
    Vec3 speedToAdd{-1, 0, 0};
    Ref<GlobalMotor> globalMotor; ///< The own one when empty.

    void start() override;

protected:
    void OnEnabled() override;
};

/// Kicks a local motor's part, in its parent's space.
class RecoilLocalMotorStarter : public Component, public Startable {
public:
    Vec3 speedToAdd{-1, 0, 0};
    Ref<LocalMotor> localMotor; ///< The own one when empty.

    void start() override;

protected:
    void OnEnabled() override;
};

/// Kicks a body at the starter's place, in the starter's own space.
class RecoilRigidBodyStarter : public Component, public Startable {
public:
    Vec3 speedToAdd{-1, 0, 0};
    Ref<Rigidbody> rigidBody; ///< The own one when empty.

    void start() override;

protected:
    void OnEnabled() override;
};

/// Turns a part towards a target, but no further than `maxAngle` from rest, and not at all beyond `maxPrepareAngle`.
class DirControl : public OrderedComponent {
public:
    DirControl();

    Ref<SceneObject> target;
    Ref<StridaSkelBase> body;   ///< The own one when empty.
    float maxAngle = 20;        ///< Degrees.
    float maxPrepareAngle = 40; ///< Degrees.
    float differenceDegrees = 0;
    Quat initialLocalRot;

    void tick(float dt) override;

protected:
    void OnEnabled() override;
};

} // namespace vorrel::strida
