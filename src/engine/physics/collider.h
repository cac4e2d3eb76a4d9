#pragma once

#include "engine/math/bounds.h"
#include "engine/render/mesh.h"
#include "engine/scene/scene_object.h"

namespace vorrel {

class Rigidbody;

struct PhysicMaterial {
    float friction = 0.6f;
    float bounciness = 0.0f;
};

/// A shape that belongs to the nearest Rigidbody on or above its object; without one it is fixed, though it may still
/// be moved. It follows its object's pose and scale. The fields are read when it is enabled: call Reshape after
/// changing them later.
class Collider : public Component {
public:
    Vec3 centre; ///< In the object's space.
    PhysicMaterial material;

    /// A trigger blocks nothing and reports what overlaps it.
    bool IsTrigger() const;
    void SetTrigger(bool isTrigger);

    void Reshape();

    Rigidbody* Body() const;
    Bounds WorldBounds() const;

    /// The point itself when it lies inside.
    Vec3 ClosestPoint(const Vec3& point) const;

    /// Lets this pair pass through each other, or meet again.
    void IgnoreCollision(Collider& other, bool ignore = true);
};

class BoxCollider : public Collider {
public:
    Vec3 size{1.0f};
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;
};

class CapsuleCollider : public Collider {
public:
    enum class Axis { X, Y, Z };

    float radius = 0.5f;
    float height = 2.0f; ///< From tip to tip.
    Axis along = Axis::Y;
};

class MeshCollider : public Collider {
public:
    MeshPtr mesh;
    bool isConvex = false; ///< Uses the mesh's hull. A moving body always does.
};

} // namespace vorrel
