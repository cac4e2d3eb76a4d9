#pragma once

#include "engine/math/bounds.h"
#include "engine/render/mesh.h"
#include "engine/scene/scene_object.h"

namespace vorrel {

class Rigidbody;

namespace physics {
class ColliderState;
struct Shape;
} // namespace physics

struct PhysicMaterial {
    float friction = 0.6f;
    float bounciness = 0.0f;
};

/// A shape that belongs to the nearest Rigidbody on or above its object; without one it is fixed, though it may still
/// be moved. It follows its object's pose and scale. The fields are read when it is enabled: call Reshape after
/// changing them, or the object's layer, later.
class Collider : public Component {
public:
    Vec3 centre; ///< In the object's space.
    PhysicMaterial material;

    Collider();
    ~Collider() override;

    /// A trigger blocks nothing and reports what overlaps it, but for the colliders of its own body: enter and stay in
    /// the first step, then stay. A collider that is disabled counts as leaving; one that is destroyed goes unreported.
    bool IsTrigger() const;
    void SetTrigger(bool isTrigger);

    void Reshape();

    Rigidbody* Body() const;
    Bounds WorldBounds() const;

    /// The point itself when it lies inside.
    Vec3 ClosestPoint(const Vec3& point) const;

    /// Lets this pair pass through each other, or meet again.
    void IgnoreCollision(Collider& other, bool ignore = true);

    /// The surface in the world, three corners to a triangle, wound as in a Mesh. Round shapes are faceted.
    std::vector<Vec3> WorldTriangles() const;

    /// Whether its object has been moved within that many seconds of game time, after the collider was first enabled.
    /// Such a collider is in motion, like a car in traffic, rather than part of the scenery.
    bool HasMovedWithin(float seconds) const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnMoved() override;
    void OnReparented() override;

private:
    friend class physics::ColliderState;

    virtual physics::Shape MakeShape(const Vec3& scale, bool mustBeConvex) const = 0;

    std::unique_ptr<physics::ColliderState> state;
};

class BoxCollider : public Collider {
public:
    Vec3 size{1.0f};

private:
    physics::Shape MakeShape(const Vec3& scale, bool mustBeConvex) const override;
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;

private:
    physics::Shape MakeShape(const Vec3& scale, bool mustBeConvex) const override;
};

class CapsuleCollider : public Collider {
public:
    enum class Axis { X, Y, Z };

    float radius = 0.5f;
    float height = 2.0f; ///< From tip to tip.
    Axis along = Axis::Y;
    Quat tilt; ///< About its centre, for one that lies along no axis.

private:
    physics::Shape MakeShape(const Vec3& scale, bool mustBeConvex) const override;
};

class MeshCollider : public Collider {
public:
    MeshPtr mesh;
    bool isConvex = false; ///< Uses the mesh's hull. Triggers, and bodies that are not kinematic, always do.

private:
    physics::Shape MakeShape(const Vec3& scale, bool mustBeConvex) const override;
};

} // namespace vorrel
