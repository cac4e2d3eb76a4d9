#pragma once

#include "engine/physics/bullet/dynamics_world.h"
#include "engine/physics/bullet/geometry.h"
#include "engine/physics/collider.h"

class btCollisionObject;
struct btDbvtNode;

namespace vorrel::physics {

class BodyState;
class Simulation;

/// A Collider as the simulation knows it. Changes are only noted; Sync works them in before a step or a query.
class ColliderState {
public:
    Collider& owner;
    bool isTrigger = false;
    std::vector<Ref<Collider>> ignored;

    // As of the last Sync.
    Shape shape;
    btTransform transform;
    btVector3 low, high;
    Layer layer = Layer::Default;
    BodyState* body = nullptr;
    std::int64_t changedBeforeStep = 0; ///< The first step that sees it as it is now.

    std::uint64_t serial = 0; ///< New at each enabling. Whatever lists colliders is ordered by it.
    btDbvtNode* leaf = nullptr;
    Layer leafLayer = Layer::Default; ///< Whose tree holds the leaf.

    explicit ColliderState(Collider& collider);
    ~ColliderState();

    static ColliderState& Of(const Collider& collider) { return *collider.state; }

    /// Null for a shape that is not a collider's own.
    static ColliderState* Of(const btCollisionShape& solid);

    void Enter();
    void Leave();
    void NoteMove();
    void NoteMoveOfObject();
    bool HasMovedWithin(float seconds) const;
    void NoteNewBody();
    void NoteNewShape();
    void Sync();

    /// Sync, if it is still waiting for one: it may have been brought up to date with its body's other colliders.
    void SyncIfQueued()
    {
        if (isQueued)
            Sync();
    }
    bool IsQueued() const { return isQueued; }
    bool NeedsBody() const { return needsBody; }

    /// For the simulation, as it takes it off its list of changed colliders.
    void Unlist() { isListed = false; }

    /// Whether a query on those layers could meet it once it is synced: a collider that is new, reshaped or given
    /// another body may come out on any layer, and one whose object has gone over to another layer takes it when its
    /// shape is made again.
    bool MayMeet(LayerMask layers) const
    {
        return !leaf || needsShape || needsBody || layers.Contains(layer) || layers.Contains(owner.Object().GetLayer());
    }

    /// Brings the shape and its place up to date, also while the collider is disabled. False when it has none.
    bool Measure();

    PlacedShape Placed() const { return {*shape.solid, transform}; }
    bool IsSolid() const { return shape.solid && !isTrigger; }

    /// Whether their layers, their bodies and IgnoreCollision let the two touch.
    bool Meets(const ColliderState& other) const;

    /// Before a solve: where its fixed object has been since the last one, for what sleeps there to be woken.
    std::optional<DynamicsWorld::WakeBox> TakePassage();

private:
    void JoinBody(BodyState* newBody);
    void PlaceFixedObject();
    void DropFixedObject();
    void NotePassing();
    void WakePassage();

    Simulation* simulation = nullptr;               ///< Set while enabled.
    std::unique_ptr<btCollisionObject> fixedObject; ///< Stands for a solid collider that has no body.
    std::shared_ptr<btCollisionShape> installed;    ///< The solid that Bullet was given.
    Vec3 scale;
    std::optional<std::int64_t> lastMoveStep; ///< The steps solved when its object last moved while it was enabled.

    /// A box round the places that its fixed object has filled since they were last woken, and the layers it meets.
    std::optional<DynamicsWorld::WakeBox> passage;
    bool isPassing = false; ///< On the simulation's list of colliders to wake around.
    bool isQueued = false;  ///< Changed since its last Sync.
    bool isListed = false;  ///< On the simulation's list of changed colliders, which may outlast the change.
    bool needsBody = false;
    bool needsShape = true;
};

} // namespace vorrel::physics
