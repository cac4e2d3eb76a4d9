#include "engine/physics/bullet/dynamics_world.h"

#include "engine/physics/bullet/collider_state.h"
#include "engine/time/clock.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <LinearMath/btAabbUtil2.h>

#include <chrono>

namespace vorrel::physics {
namespace {

/// Slower impacts, in m/s, do not bounce, so that bouncy things come to rest.
constexpr btScalar slowestBounce = 1.0;

btCollisionObject& ObjectOf(const btBroadphaseProxy& proxy)
{
    return *static_cast<btCollisionObject*>(proxy.m_clientObject);
}

/// A compound meets everything; Bullet asks again for each of its parts.
bool ShapesMeet(const btCollisionShape* a, const btCollisionShape* b)
{
    const ColliderState* first = ColliderState::Of(*a);
    const ColliderState* second = ColliderState::Of(*b);
    return !first || !second || first->Meets(*second);
}

btScalar Bouncier(const btCollisionObject* a, const btCollisionObject* b)
{
    return std::max(a->getRestitution(), b->getRestitution());
}

} // namespace

bool DynamicsParts::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const
{
    return (a->m_collisionFilterGroup & b->m_collisionFilterMask) &&
           !(ObjectOf(*a).isStaticOrKinematicObject() && ObjectOf(*b).isStaticOrKinematicObject());
}

void DynamicsParts::Broadphase::setAabb(btBroadphaseProxy* moved, const btVector3& low, const btVector3& high,
                                        btDispatcher* dispatcher)
{
    auto* proxy = static_cast<btDbvtProxy*>(moved);
    if (ObjectOf(*proxy).getInternalType() != btCollisionObject::CO_COLLISION_OBJECT) {
        btDbvtBroadphase::setAabb(moved, low, high, dispatcher);
        return;
    }
    btDbvtVolume box = btDbvtVolume::FromMM(low, high);
    if (proxy->stage == STAGECOUNT) {
        if (m_sets[1].update(proxy->leaf, box, gDbvtMargin))
            m_needcleanup = true;
    } else {
        // New, and still in the tree of what moves.
        btDbvtProxy*& stage = m_stageRoots[proxy->stage];
        (proxy->links[0] ? proxy->links[0]->links[1] : stage) = proxy->links[1];
        if (proxy->links[1])
            proxy->links[1]->links[0] = proxy->links[0];
        m_sets[0].remove(proxy->leaf);
        proxy->leaf = m_sets[1].insert(box, proxy);
        proxy->stage = STAGECOUNT;
        btDbvtProxy*& fixed = m_stageRoots[STAGECOUNT];
        proxy->links[0] = nullptr;
        proxy->links[1] = fixed;
        if (fixed)
            fixed->links[0] = proxy;
        fixed = proxy;
        m_needcleanup = true;
    }
    proxy->m_aabbMin = low;
    proxy->m_aabbMax = high;
}

bool DynamicsParts::Dispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b)
{
    return btCollisionDispatcher::needsCollision(a, b) && ShapesMeet(a->getCollisionShape(), b->getCollisionShape());
}

DynamicsWorld::DynamicsWorld() : btDiscreteDynamicsWorld(&dispatcher, &broadphase, &solver, &configuration)
{
    gCompoundChildShapePairCallback = ShapesMeet;
    gCalculateCombinedRestitutionCallback = Bouncier;
    getPairCache()->setOverlapFilterCallback(&pairFilter);
    setGravity(Zero());
    setForceUpdateAllAabbs(false);
    // A moved collider's new pairs are sought once a step for all that moved, not at each move: a crowd of agents moves
    // its hit boxes many times between steps, and each search at a move reaches every neighbour in the crowd.
    broadphase.m_deferedcollide = true;
    getDispatchInfo().m_useContinuous = false;
    getSolverInfo().m_restitutionVelocityThreshold = slowestBounce;
    getSolverInfo().m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
}

void DynamicsWorld::SetMaterial(btCollisionObject& object, const PhysicMaterial& material)
{
    object.setFriction(std::sqrt(material.friction)); // Bullet multiplies the two sides.
    object.setRestitution(material.bounciness);
}

void DynamicsWorld::Solve()
{
    const auto start = std::chrono::steady_clock::now();
    internalSingleStepSimulation(Clock::stepLength);
    secondsSolving += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void DynamicsWorld::WakeAround(const btCollisionObject& object)
{
    const btBroadphaseProxy& proxy = *object.getBroadphaseHandle();
    WakeWithin(proxy.m_aabbMin, proxy.m_aabbMax, proxy.m_collisionFilterMask);
}

void DynamicsWorld::WakeWithin(std::span<const WakeBox> boxes)
{
    if (boxes.empty())
        return;
    // Sorted along x, so that each body meets only the boxes that reach its stretch of x.
    sortedBoxes.assign(boxes.begin(), boxes.end());
    std::ranges::sort(sortedBoxes, {}, [](const WakeBox& box) { return box.low.x(); });
    btScalar widest = 0;
    for (const WakeBox& box : sortedBoxes)
        widest = std::max(widest, box.high.x() - box.low.x());

    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* body = m_nonStaticRigidBodies[i];
        const btBroadphaseProxy* proxy = body->getBroadphaseHandle();
        if (body->isStaticOrKinematicObject() || !proxy) // Waking would leave it as it is.
            continue;
        const auto first = std::ranges::lower_bound(sortedBoxes, proxy->m_aabbMin.x() - widest, {},
                                                    [](const WakeBox& box) { return box.low.x(); });
        for (auto box = first; box != sortedBoxes.end() && box->low.x() <= proxy->m_aabbMax.x(); ++box) {
            if ((proxy->m_collisionFilterGroup & box->layers) &&
                TestAabbAgainstAabb2(box->low, box->high, proxy->m_aabbMin, proxy->m_aabbMax)) {
                body->activate();
                break;
            }
        }
    }
}

} // namespace vorrel::physics
