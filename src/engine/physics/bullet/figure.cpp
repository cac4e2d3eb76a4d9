/*
 * Moves a set of jointed bodies as one rigid whole. Velocity and spin are added to what waits in
 * the bodies' pushes, while Carry and Shift move them at once. Carry brings the limbs along, lifts
 * the whole out of barriers and then rewrites the earlier and shown poses to match. The list of
 * bodies is made anew by Bodies(), so a limb that is gone or disabled drops out by itself.
 */
#include "engine/physics/bullet/figure.h"

namespace vorrel::physics {
namespace {

/// In rad/s: a cartwheel that the eye can follow and the joints can bear.
constexpr btScalar greatestAddedSpin = 8.0;

// A floor and two walls can meet in one corner, so a limb gets up to three ways out.
constexpr int sidesOfACorner = 3;

} // namespace

Figure::Figure(Rigidbody& leader, const std::vector<Rigidbody*>& limbs) : members{leader}
{
    members.insert(members.end(), limbs.begin(), limbs.end());
}

// Carry and LiftClear take the front one for the leader, so they need a leader that is enabled and
// not kinematic.
std::vector<BodyState*> Figure::Bodies() const
{
    std::vector<BodyState*> bodies;
    for (const Ref<Rigidbody>& member : members) {
        if (member && member->IsEnabled() && !member->IsKinematic())
            bodies.push_back(&BodyState::Of(*member));
    }
    return bodies;
}

void Figure::AddVelocity(const btVector3& change)
{
    for (BodyState* body : Bodies()) {
        body->pushes.velocityChange += change;
        body->rigid.activate();
    }
}

void Figure::AddSpin(btVector3 change)
{
    const std::vector<BodyState*> bodies = Bodies();
    if (change.length() > greatestAddedSpin)
        change *= greatestAddedSpin / change.length();
    btVector3 moment = Zero();
    btScalar mass = 0;
    for (const BodyState* body : bodies) {
        moment += ToBullet(body->owner.WorldCentreOfMass()) * body->mass;
        mass += body->mass;
    }
    for (BodyState* body : bodies) {
        body->pushes.spinChange += change;
        // Spin alone would turn each body on the spot and strain the joints. A spin of 2 about y
        // gives a body that is 1 along +x from the centre a velocity of 2 towards -z. As the
        // centre is weighted by mass, these velocities add no momentum to the whole.
        body->pushes.velocityChange += change.cross(ToBullet(body->owner.WorldCentreOfMass()) - moment / mass);
        body->rigid.activate();
    }
}

void Figure::Carry(const WorldPose& leaderBefore, ColliderTree& colliders)
{
    const std::vector<BodyState*> bodies = Bodies();
    BodyState& leader = *bodies.front();
    const btTransform motion = ToBullet(leader.pose.current) * ToBullet(leaderBefore).inverse();
    for (BodyState* limb : bodies) {
        if (limb != &leader)
            limb->Place(FromBullet(motion * ToBullet(limb->pose.current)));
    }

    const Vec3 pivot = leader.pose.current.position;
    LiftClear(ToBullet(pivot), colliders);
    for (BodyState* body : bodies)
        body->FinishStep();

    // What the lift added goes into the earlier poses too. After a lift of 0.1 the leader's
    // previous pose is also 0.1 higher, so the lift does not pass for motion.
    const btTransform lift = Translation(ToBullet(leader.pose.current.position - pivot));
    const btTransform fromLeader = ToBullet(leader.pose.current).inverse();
    const btTransform toPrevious = lift * ToBullet(leader.pose.previous) * fromLeader;
    const btTransform toShown = lift * ToBullet(leader.pose.shown) * fromLeader;
    for (BodyState* body : bodies) {
        body->pose.previous = FromBullet(toPrevious * ToBullet(body->pose.current));
        body->pose.Show(body->Object(), FromBullet(toShown * ToBullet(body->pose.current)));
    }
}

void Figure::LiftClear(const btVector3& pivot, ColliderTree& colliders)
{
    const std::vector<BodyState*> bodies = Bodies();
    for (const BodyState* body : bodies) {
        for (int side = 0; side < sidesOfACorner; ++side) {
            const auto barrier = FindBarrier(*body, pivot, colliders);
            if (!barrier)
                break;
            Shift(barrier->wayOut);
        }
    }
    // The shifts for the limbs may have pushed the leader through something. It has the last word,
    // even if a limb pays for it.
    if (const auto barrier = FindBarrier(*bodies.front(), pivot, colliders))
        Shift(-barrier->overshoot);
}

void Figure::Shift(const btVector3& offset)
{
    for (BodyState* body : Bodies())
        body->rigid.translate(offset);
}

void Figure::StopAtBarriers(ColliderTree& colliders)
{
    // One search for each limb: sweeps are most of what a tumbling figure costs outside the solver.
    for (BodyState* body : Bodies()) {
        const auto barrier = FindSkippedBarrier(*body, colliders);
        if (!barrier)
            continue;
        // Straight out rather than back, so that a grazing hoof does not halt the flight.
        if (barrier->wasTouching)
            StopAt(*body, *barrier);
        else
            Shift(barrier->wayOut);
    }
}

} // namespace vorrel::physics
