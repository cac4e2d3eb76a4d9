/*
 * Adds a fan mesh under each tyre and one glow mesh under the hull, none of which casts a shadow.
 * Meshes are kept in statics and shared between vehicles.
 */
#include "content/vehicles/flight_dress.h"

#include "content/vehicles/vehicle_kinds.h"
#include "content/vehicles/vehicle_models.h"
#include "engine/render/mesh_renderer.h"

#include <map>

namespace vorrel {
namespace {

constexpr float underglowInset = 0.8f; ///< Of the hull's plan.
constexpr float underglowDrop = 0.1f;  ///< Metres below the hull, which starts a little above the body's floor.

void AddGlow(SceneObject& object, MeshPtr mesh)
{
    auto& renderer = object.Add<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.castsShadow = false;
}

} // namespace

void DressForFlight(SceneObject& vehicle, const VehicleKind& kind, std::span<SceneObject* const> tyres)
{
    static std::map<std::pair<float, float>, MeshPtr> fans;
    // Stops at the shorter of the two lists, so a tyre without a wheel entry gets no fan.
    for (size_t n = 0; n < tyres.size() && n < kind.wheels.size(); ++n) {
        const WheelPlace& place = kind.wheels[n];
        // The lookup adds an empty entry for a new size and the reference fills it, so wheels of
        // equal radius and width share one fan.
        MeshPtr& fan = fans[{place.radius, place.width}];
        if (!fan)
            fan = LiftFan(place.radius, place.width);
        AddGlow(tyres[n]->AddChild("Lift Fan"), fan);
    }
    static const MeshPtr underglow = Underglow();
    const Bounds& hull = kind.hull;
    SceneObject& glow = vehicle.AddChild("Underglow", {hull.Centre().x, hull.min.y - underglowDrop, hull.Centre().z});
    // A hull 2 wide and 4 long gives a scale of 1.6 by 3.2; the height is left alone.
    glow.SetLocalScale({hull.Size().x * underglowInset, 1.0f, hull.Size().z * underglowInset});
    AddGlow(glow, underglow);
}

} // namespace vorrel
