#include "kits/locomotion/ground_probe.h"

#include "engine/physics/queries.h"
#include "engine/physics/rigidbody.h"

namespace vorrel {
namespace {

constexpr float lightestPlatform = 200.0f; ///< Kilograms. A can that rolls away underfoot carries nobody.

Vec3 CarriedVelocity(const RaycastHit& hit)
{
    const Rigidbody* body = hit.collider->Body();
    return body && (body->IsKinematic() || body->Mass() >= lightestPlatform) ? body->VelocityAt(hit.point) : Vec3();
}

} // namespace

std::optional<Footing> GroundProbe::Feel(const Vec3& feet, const Vec3& forward, float reach) const
{
    const auto under = [&](float ahead) {
        // On the steepest slope one pair of feet is about as far below the middle as it is away from it.
        const float length = hipHeight + reach + std::abs(ahead);
        const auto hit =
            physics::Raycast({feet + forward * ahead + axis::up * hipHeight, axis::down}, length, {layers});
        return hit && Angle(hit->normal, axis::up) <= steepestSlope ? hit : std::nullopt;
    };
    const auto fore = under(halfStance);
    const auto belly = under(0.0f);
    const auto hind = under(-halfStance);
    const auto& any = belly ? belly : fore ? fore : hind;
    if (!any)
        return std::nullopt;

    Footing footing{.height = any->point.y, .velocity = CarriedVelocity(*any)};
    if (fore && hind) {
        footing.height = (fore->point.y + hind->point.y) / 2.0f;
        footing.pitch = Degrees(std::atan2(hind->point.y - fore->point.y, 2.0f * halfStance));
    }
    return feet.y - footing.height <= reach ? std::optional(footing) : std::nullopt;
}

} // namespace vorrel
