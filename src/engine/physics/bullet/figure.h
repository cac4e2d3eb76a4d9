#pragma once

#include "engine/physics/bullet/barrier.h"

namespace vorrel::physics {

/// Jointed bodies that are thrown, turned and stopped as a whole, as no joint would hold if one were on its own.
class Figure {
public:
    Figure(Rigidbody& leader, const std::vector<Rigidbody*>& limbs);

    bool IsLedBy(const BodyState& body) const { return members.front().Get() == &body.owner; }

    void AddVelocity(const btVector3& change);

    /// About the common centre of mass.
    void AddSpin(btVector3 change);

    /// Brings the limbs after a leader that code has moved from that pose, and all of them out of walls.
    void Carry(const WorldPose& leaderBefore, ColliderTree& colliders);

    /// After a solve: takes all back by as much as any has gone through something, and a limb that was touching the
    /// thing back to it on its own. No body of the figure needs to be stopped after this.
    void StopAtBarriers(ColliderTree& colliders);

    void Shift(const btVector3& offset);

private:
    /// A turn sweeps the limbs through whatever the figure lies on.
    void LiftClear(const btVector3& pivot, ColliderTree& colliders);

    /// Those in the simulation.
    std::vector<BodyState*> Bodies() const;

    std::vector<Ref<Rigidbody>> members; ///< The leader first.
};

} // namespace vorrel::physics
