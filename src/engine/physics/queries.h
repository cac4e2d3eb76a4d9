#pragma once

#include "engine/math/ray.h"
#include "engine/physics/collider.h"

#include <optional>

namespace vorrel {

enum class Triggers { Ignore, Include };

struct QueryFilter {
    LayerMask layers = LayerMask::All();
    Triggers triggers = Triggers::Ignore;
};

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0.0f;
};

/// Questions to the physical world. They see poses written earlier in the same frame. A cast skips the colliders that
/// it starts in, and lists of hits come nearest first.
namespace physics {

constexpr Vec3 gravity{0.0f, -9.81f, 0.0f};

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, const QueryFilter& filter = {});
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, const QueryFilter& filter = {});
std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance, const QueryFilter& filter = {});
std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance, const QueryFilter& filter = {});

/// `end1` and `end2` are the centres of the capsule's two caps.
std::optional<RaycastHit> CapsuleCast(const Vec3& end1, const Vec3& end2, float radius, const Vec3& direction,
                                      float maxDistance, const QueryFilter& filter = {});
std::vector<RaycastHit> CapsuleCastAll(const Vec3& end1, const Vec3& end2, float radius, const Vec3& direction,
                                       float maxDistance, const QueryFilter& filter = {});

std::vector<Collider*> OverlapSphere(const Vec3& centre, float radius, const QueryFilter& filter = {});
std::vector<Collider*> OverlapCapsule(const Vec3& end1, const Vec3& end2, float radius, const QueryFilter& filter = {});
std::vector<Collider*> OverlapBox(const Vec3& centre, const Vec3& size, const Quat& rotation,
                                  const QueryFilter& filter = {});

/// The colliders whose bounding boxes meet `box`, whatever their shapes: far cheaper than an exact overlap where a
/// box is answer enough, as when each frame looks over a whole crowd. In the order of their creation.
std::vector<Collider*> OverlapBounds(const Bounds& box, const QueryFilter& filter = {});

/// The same as the last physics step left the colliders: what has moved since is not brought up to date first, which
/// spares a look over a crowd's layer from working in every hit box that its animation has moved. For questions that
/// an answer a step old serves, such as how to frame the picture.
std::vector<Collider*> OverlapBoundsAtLastStep(const Bounds& box, const QueryFilter& filter = {});

} // namespace physics
} // namespace vorrel
