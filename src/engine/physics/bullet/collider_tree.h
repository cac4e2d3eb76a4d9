#pragma once

#include "engine/physics/bullet/collider_state.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

namespace vorrel::physics {

/// Finds colliders by place, for queries and triggers. Bullet's own world cannot: it has no triggers, and it has the
/// colliders of a body as one.
class ColliderTree {
public:
    void Place(ColliderState& collider);
    void Remove(ColliderState& collider);

    /// Keeps searches short as colliders come, go and move.
    void Tidy() { tree.optimizeIncremental(1); }

    /// In the order of their serial numbers.
    const std::vector<ColliderState*>& Triggers() const { return triggers; }

    // Searches give the colliders on those layers whose box is in the way, in no useful order. A search reuses the list
    // of the one before.
    const std::vector<ColliderState*>& Within(const btVector3& low, const btVector3& high, LayerMask layers);

    /// Along the path of a box that reaches `extent` from its middle.
    const std::vector<ColliderState*>& Along(const btVector3& from, const btVector3& direction, btScalar length,
                                             const btVector3& extent, LayerMask layers);

private:
    struct Collector : btDbvt::ICollide {
        std::vector<ColliderState*> found;
        LayerMask layers;

        void Process(const btDbvtNode* leaf) override;
    };

    btDbvt tree;
    btNodeStack stack;
    Collector collector;
    std::vector<ColliderState*> triggers;
};

} // namespace vorrel::physics
