#pragma once

#include "engine/physics/rigidbody.h"

namespace vorrel {

namespace physics {
class VehicleState;
}

/// Holds the Rigidbody on its object up on wheels that are rays cast down from the body: each ray is a spring and a
/// damper, and where it meets the ground its wheel drives, brakes and grips. Wheels are placed in the object's space,
/// with +Z forward and +Y up. The body needs a collider that keeps clear of the ground, or it drags on it.
class RaycastVehicle : public Component {
public:
    struct Wheel {
        Vec3 connection;              ///< Where the ray starts, at rest, in the object's space.
        float radius = 0.35f;         ///< In metres.
        float suspensionRest = 0.25f; ///< Metres of spring between the connection and the wheel's centre.
        float travel = 0.2f;          ///< Metres that the spring may give way.
        float stiffness = 30.0f;      ///< Per kilogram of the body: about 20 sags 12 cm on four wheels.
        float damping = 2.5f;         ///< When the spring stretches.
        float compression = 4.0f;     ///< When the spring gives way.
        float grip = 2.0f;            ///< How hard the tyre may push sideways and forwards before it slides.
        float rollInfluence = 0.1f;   ///< 1 rolls the body as a real wheel would; less keeps it from tipping over.
    };

    /// What the wheel does now.
    struct WheelState {
        bool isInContact = false;
        Vec3 contactPoint;
        Vec3 contactNormal;
        Ref<Collider> ground;   ///< Null for a static collider without a body, or in the air.
        Vec3 centre;            ///< Of the wheel, in the world.
        Quat rotation;          ///< Of the wheel, steered and rolled, in the world.
        float sliding = 0.0f;   ///< 0 while it grips, up to 1 while it slides.
        float rollAngle = 0.0f; ///< In degrees, about the axle.
    };

    /// What the rays see. Unless set, everything.
    LayerMask groundMask = LayerMask::All();

    RaycastVehicle();
    ~RaycastVehicle() override;

    /// Returns the wheel's number.
    int AddWheel(const Wheel& wheel);
    WheelState StateOf(int wheel) const;

    /// In degrees; positive turns right.
    void SetSteering(int wheel, float degrees);
    /// In newtons; positive drives forwards.
    void SetEngineForce(int wheel, float newtons);
    /// An impulse in newton-seconds per step that slows the wheel.
    void SetBrake(int wheel, float strength);

    /// Along the body's forward, in m/s.
    float ForwardSpeed() const;

protected:
    void OnCreated() override;
    void OnStep() override;

private:
    std::unique_ptr<physics::VehicleState> state;
};

} // namespace vorrel
