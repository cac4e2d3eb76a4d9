#pragma once

#include "engine/physics/bullet/collider_state.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>

namespace vorrel::physics {

/// The solid colliders of a body as the one shape that Bullet wants, around their centre of mass.
class BodyShape {
public:
    struct Part {
        const ColliderState* collider; ///< May be gone while the body waits for its next Sync.
        Shape shape;
        btTransform place; ///< In the mass frame.
    };

    /// Where Bullet has the body, seen from its object without scale.
    btTransform massFrame = btTransform::getIdentity();
    btVector3 inertiaPerKilogram{0.4, 0.4, 0.4};
    LayerMask layers;
    LayerMask layersMet;

    void Build(const SceneObject& object, const std::vector<ColliderState*>& colliders,
               const std::optional<Vec3>& centreOfMass);

    /// Moves a collider's part to where the collider now is on the body. False when it is there already.
    bool Follow(const ColliderState& collider, const SceneObject& object);

    btCollisionShape& Solid();
    bool Holds(const ColliderState& collider) const;

    /// The largest first.
    const std::vector<Part>& Parts() const { return parts; }

private:
    void Balance(const std::optional<btVector3>& centreOfMass);

    std::vector<Part> parts;
    std::unique_ptr<btCompoundShape> compound; ///< Not needed for a lone collider on the body's own object.
    btEmptyShape empty;
};

} // namespace vorrel::physics
