#pragma once

#include "engine/physics/collider.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

namespace vorrel::physics {

/// What a Bullet world is made of. A base class, as it must be there before the world and go after it.
struct DynamicsParts {
    struct PairFilter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };

    struct Dispatcher : btCollisionDispatcher {
        using btCollisionDispatcher::btCollisionDispatcher;
        bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
    };

    /// Bullet's two trees of boxes, one of what moves and one of what stands still, except that a fixed object (a
    /// collider without a body) stays in the second even while it moves. It only ever pairs with a body that the solve
    /// moves, which is in the first tree, so a crowd's hit boxes are no longer sorted against each other and against
    /// the street at every step. What sleeps where they pass is woken before the solve, and then joins the first tree.
    struct Broadphase : btDbvtBroadphase {
        void setAabb(btBroadphaseProxy* proxy, const btVector3& low, const btVector3& high,
                     btDispatcher* dispatcher) override;
    };

    PairFilter pairFilter;
    btDefaultCollisionConfiguration configuration;
    Dispatcher dispatcher{&configuration};
    Broadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
};

/// Bullet's world, for solid things only. It finds contacts, solves them and the joints, and moves the bodies; gravity,
/// drag, forces and fast bodies are left to its user.
class DynamicsWorld : private DynamicsParts, public btDiscreteDynamicsWorld {
public:
    DynamicsWorld();

    static void SetMaterial(btCollisionObject& object, const PhysicMaterial& material);

    void Solve();
    double SecondsSolving() const { return secondsSolving; }

    /// For an object that comes, goes or jumps: Bullet would leave what sleeps on it hanging in the air.
    void WakeAround(const btCollisionObject& object);

    /// A box in which to wake the bodies that meet any of the layers.
    struct WakeBox {
        btVector3 low, high;
        int layers;
    };

    void WakeWithin(const btVector3& low, const btVector3& high, int layers) { WakeWithin({{{low, high, layers}}}); }

    /// All at once, which costs about as much as one box alone: only bodies that move are looked at, not the city's
    /// fixed colliders, which waking leaves as they are.
    void WakeWithin(std::span<const WakeBox> boxes);

private:
    double secondsSolving = 0.0;
    std::vector<WakeBox> sortedBoxes; ///< Kept between searches for its room.
};

} // namespace vorrel::physics
