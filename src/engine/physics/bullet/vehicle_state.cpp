/*
 * Runs a Bullet raycast vehicle on the Rigidbody of its object. The vehicle is built by the first
 * call of Vehicle that finds a body, AddWheel adds to it, and Step places the wheels and lets
 * Bullet update suspension and tyres. During that update Bullet calls castRay for each wheel,
 * which answers from the engine's queries and notes the ground. setups, grounds and Bullet's
 * wheels share one index.
 */
#include "engine/physics/bullet/vehicle_state.h"

#include "engine/physics/bullet/body_state.h"
#include "engine/physics/bullet/simulation.h"
#include "engine/physics/queries.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"

namespace vorrel::physics {
namespace {

/// Bullet's own limit on a spring's push would keep a bus on the ground.
constexpr btScalar unlimitedSuspensionForce = 1e9;
constexpr float centimetres = 100.0f;

const btVector3 down{0, -1, 0};
const btVector3 axle{-1, 0, 0}; ///< So that Bullet's forward, up crossed with the axle, is +Z.

} // namespace

VehicleState::VehicleState(RaycastVehicle& vehicle) : owner(vehicle) {}

btRaycastVehicle* VehicleState::Vehicle()
{
    if (vehicle)
        return vehicle.get();
    body = owner.Object().Get<Rigidbody>();
    if (!body)
        return nullptr;
    vehicle = std::make_unique<btRaycastVehicle>(tuning, &BodyState::Of(*body).rigid, &raycaster);
    vehicle->setCoordinateSystem(0, 1, 2);
    return vehicle.get();
}

int VehicleState::AddWheel(const RaycastVehicle::Wheel& wheel)
{
    btRaycastVehicle* raycast = Vehicle();
    if (!raycast)
        return -1;
    // Bullet copies these values into the wheel, so one tuning serves wheels with different
    // settings.
    tuning.m_suspensionStiffness = wheel.stiffness;
    tuning.m_suspensionDamping = wheel.damping;
    tuning.m_suspensionCompression = wheel.compression;
    // Bullet takes this one in centimetres: 0.3 becomes 30.
    tuning.m_maxSuspensionTravelCm = wheel.travel * centimetres;
    tuning.m_frictionSlip = wheel.grip;
    tuning.m_maxSuspensionForce = unlimitedSuspensionForce;
    btWheelInfo& info =
        raycast->addWheel(ToBullet(wheel.connection), down, axle, wheel.suspensionRest, wheel.radius, tuning, false);
    info.m_rollInfluence = wheel.rollInfluence;
    setups.push_back(wheel);
    grounds.emplace_back();
    return int(setups.size()) - 1;
}

bool VehicleState::IsDriven() const
{
    for (int index = 0; vehicle && index < vehicle->getNumWheels(); ++index) {
        const btWheelInfo& info = vehicle->getWheelInfo(index);
        if (info.m_engineForce != 0 || info.m_steering != 0)
            return true;
    }
    return false;
}

void VehicleState::Step()
{
    if (!vehicle || !body || !body->IsActiveAndEnabled() || body->IsKinematic())
        return;
    BodyState& chassis = BodyState::Of(*body);
    if (!chassis.IsRunning())
        return;
    // Bullet does not move a sleeping body, so engine force or steering wakes it first.
    if (IsDriven())
        chassis.rigid.activate();
    if (!chassis.rigid.isActive())
        return; // A parked vehicle sleeps on its springs.
    PlaceWheels();
    // castRay tells wheels apart only by the count of casts, which relies on Bullet casting once
    // per wheel in index order.
    raycaster.castsThisStep = 0;
    vehicle->updateVehicle(Clock::stepLength);
}

void VehicleState::PlaceWheels()
{
    // Bullet measures from the centre of mass, which moves when the colliders change.
    const btTransform fromObject = BodyState::Of(*body).shape.massFrame.inverse();
    for (int index = 0; index < vehicle->getNumWheels(); ++index) {
        btWheelInfo& info = vehicle->getWheelInfo(index);
        // With the mass centre 0.5 below the object's origin and no turn, a connection at height
        // 0.2 becomes 0.7.
        info.m_chassisConnectionPointCS = fromObject * ToBullet(setups[size_t(index)].connection);
        info.m_wheelDirectionCS = fromObject.getBasis() * down;
        info.m_wheelAxleCS = fromObject.getBasis() * axle;
    }
}

void* VehicleState::Raycaster::castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result)
{
    const size_t wheel = castsThisStep++;
    Ref<Collider>* ground = wheel < owner.grounds.size() ? &owner.grounds[wheel] : nullptr;
    // Cleared first, so that a wheel whose ray misses keeps no ground from an earlier step.
    if (ground)
        *ground = {};
    const btVector3 reach = to - from;
    const float length = float(reach.length());
    const QueryFilter filter{owner.owner.groundMask, Triggers::Ignore};
    // Hits come nearest first, so the first that is not on the vehicle's own body is the ground.
    for (const RaycastHit& hit : RaycastAll({FromBullet(from), FromBullet(reach)}, length, filter)) {
        Rigidbody* hitBody = hit.collider->Body();
        if (hitBody == owner.body.Get())
            continue;
        result.m_hitPointInWorld = ToBullet(hit.point);
        result.m_hitNormalInWorld = ToBullet(hit.normal);
        // A hit at 0.3 on a ray of 1.2 gives 0.25. RaycastAll returns nothing for a length of
        // zero, so this does not divide by it.
        result.m_distFraction = hit.distance / length;
        if (ground)
            *ground = hit.collider;
        // Bullet takes a non-null pointer as a hit, so ground without a body answers with the
        // immovable one.
        return hitBody ? &BodyState::Of(*hitBody).rigid : &World::Get<Simulation>().immovable;
    }
    return nullptr;
}

} // namespace vorrel::physics
