#pragma once

#include "engine/physics/bullet/collider_tree.h"
#include "engine/physics/collision.h"

class btDispatcher;
class btManifoldPoint;
class btPersistentManifold;

namespace vorrel {

/// Tells components what their colliders have begun, gone on and ceased to touch. It finds everything first and calls
/// afterwards, in the order in which the colliders were enabled, so the calls may change the world as they like.
class ContactDispatcher {
public:
    /// `step` counts the solves before this one.
    void FindOverlaps(physics::ColliderTree& colliders, std::int64_t step);
    void FindCollisions(btDispatcher& manifolds);
    void Deliver();

    /// Pairs of solids in contact after the last solve, heard or not.
    int TouchingPairs() const { return touchingPairs; }

private:
    /// Two colliders that touch, as the older one sees it.
    struct Touch {
        std::pair<std::uint64_t, std::uint64_t> serials;
        Ref<Collider> older;
        Ref<Collider> newer;
        Vec3 point;
        Vec3 normal;
        Vec3 relativeVelocity;
        Vec3 impulse;
    };

    /// Both lists are sorted by their serials.
    struct History {
        std::vector<Touch> before;
        std::vector<Touch> now;

        void Advance();
    };

    static Touch Pair(const physics::ColliderState& a, const physics::ColliderState& b);
    static bool Lists(const std::vector<Touch>& touches, const Touch& touch);
    static void Call(Component& component, Hook hook, const Collision& collision);
    static void Tell(Hook hook, const Collision& collision);
    static void TellBoth(Hook hook, const Touch& touch);

    /// The heard contacts of a pair; whether it touches at all.
    bool AddContacts(const btPersistentManifold& manifold);
    void AddContact(const btPersistentManifold& manifold, const btManifoldPoint& contact,
                    const physics::ColliderState& a, const physics::ColliderState& b);

    History overlaps;
    History collisions;
    int touchingPairs = 0;
};

} // namespace vorrel
