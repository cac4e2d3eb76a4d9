/*
 * Builds the time portal as one site object with the opening, the wormhole and the arrival point
 * beneath it, so that all of them follow the portal's place. It then hands the wormhole to the era
 * manager and the arrival point to the time travel zone.
 */
#include "content/city/time_portal_site.h"

#include "content/city/city_places.h"
#include "content/models/palette.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/world/time_portal.h"
#include "kits/auto_rotate/auto_rotate.h"
#include "kits/modelling/model_builder.h"

namespace vorrel::city {
namespace {

constexpr float openingHeight = 3.0f;   ///< Of the middle of the portal's opening.
constexpr float arrivalDistance = 7.0f; ///< In front of the portal, facing away from it.
constexpr float swirlSpeed = 240.0f;

/// Rings of light that swirl inward, filling the opening.
MeshPtr Wormhole()
{
    static const MeshPtr wormhole = [] {
        ModelBuilder model;
        const Color colours[] = {palette::cyan, palette::magenta, palette::white, palette::cyan};
        for (int ring = 0; ring < 4; ++ring) {
            // The rings shrink to 1, 0.78, 0.56 and 0.34 of the portal's radius, each tipped 17
            // degrees further than the last. Another ring would need another colour, and from a
            // sixth on the radius would be negative.
            const float radius = place::timePortalRadius * (1.0f - 0.22f * float(ring));
            model.At({0, 0, 0.05f * float(ring)}, Euler(0, 0, 17.0f * float(ring)), [&] {
                model.Use({colours[ring], 1.0f, 1.0f})
                    .Lathe({{radius, -0.04f}, {radius * 0.8f, 0.0f}, {radius, 0.04f}}, 16);
            });
        }
        return model.Finish();
    }();
    return wormhole;
}

} // namespace

void AddTimePortal(Scene& scene, EraManager& eras, Zones& zones)
{
    const Place& portal = place::timePortal;
    SceneObject& site = scene.Add("Time Portal", portal.position, portal.Rotation());

    SceneObject& opening = site.AddChild("Opening", axis::up * openingHeight);
    opening.SetLayer(Layer::Zone);
    auto& volume = opening.Add<BoxCollider>();
    volume.size = {2.0f * place::timePortalRadius, 2.0f * place::timePortalRadius, 1.0f};
    // A trigger reports what enters it without blocking, so a body can pass through the opening.
    volume.SetTrigger(true);
    // The era is read once, here, so it must be set before this call. Only in the Normal era does
    // the portal start out needing to be opened.
    opening.Add<TimePortal>().needsOpening = eras._CurrentEra == EraType::Normal;

    SceneObject& warp = opening.AddChild("Wormhole", {}, Euler(90, 0, 0)); // Lathes turn about Y: stand it up.
    warp.Add<MeshRenderer>().mesh = Wormhole();
    auto& swirl = warp.Add<AutoRotate>();
    swirl.speed = swirlSpeed;
    // The wormhole starts hidden, fully set up; the era manager holds it from here on.
    warp.SetActive(false);
    eras.wormhole = warp;

    // The arrival point lies 7 from the portal, and the trigger reaches only 0.5 to either side of
    // the opening, so a traveller does not come out inside it.
    zones.ZoneInfos[ZoneType::TimeTravel].SpawnTransform =
        site.AddChild("Arrival", axis::back * arrivalDistance, Yaw(180.0f));
}

} // namespace vorrel::city
