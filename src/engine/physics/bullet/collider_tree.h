#pragma once

#include "engine/physics/bullet/collider_state.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

namespace vorrel::physics {

/// Finds colliders by place, for queries and triggers. Bullet's own world cannot: it has no triggers, and it has the
/// colliders of a body as one. Each layer has a tree of its own, so that a search for the ground or for the city's
/// walls never walks down among the hundreds of hit boxes of a crowd.
class ColliderTree {
public:
    void Place(ColliderState& collider);
    void Remove(ColliderState& collider);

    /// Keeps searches short as colliders come, go and move.
    void Tidy();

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

        void Process(const btDbvtNode* leaf) override;
    };

    static constexpr int layerCount = 32;

    /// Searches the trees of those layers in turn.
    template <class Visit>
    void Search(LayerMask layers, const Visit& visit);

    std::array<btDbvt, layerCount> trees;
    btNodeStack stack;
    Collector collector;
    std::vector<ColliderState*> triggers;
};

} // namespace vorrel::physics
