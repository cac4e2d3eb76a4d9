/*
 * Builds the bodies of a bicycle, a scooter, a motorbike and an upright balancer from fixed
 * measurements in metres, with Y up and the front towards +Z. The wheels are not part of these
 * meshes, so the ends of forks and frames mark where hubs belong. All four share AddHandlebar and
 * finish through DentableWithin.
 */
#include "content/models/palette.h"
#include "content/vehicles/dentable.h"
#include "content/vehicles/vehicle_models.h"
#include "kits/modelling/model_builder.h"

namespace vorrel {
namespace {

// `stem` must lie on the centre plane (x = 0), because the grips are mirrored across it while the
// bar is centred on the stem. The bar sits 8 cm above and 5 cm behind that point. The call leaves
// the paint set to `grips`, so a part added afterwards needs its own Use.
void AddHandlebar(ModelBuilder& model, const Vec3& stem, float width, const Color& grips)
{
    model.Use(palette::steel).Rod(stem, stem + Vec3(0, 0.08f, -0.05f), 0.025f, 0.025f, 4);
    const Vec3 bar = stem + Vec3(0, 0.08f, -0.05f);
    model.Rod(bar + Vec3(-width / 2.0f, 0, 0), bar + Vec3(width / 2.0f, 0, 0), 0.02f, 0.02f, 4);
    model.Mirrored([&](int) {
        model.Use(grips).Rod(bar + Vec3(width / 2.0f - 0.1f, 0, 0), bar + Vec3(width / 2.0f, 0, 0), 0.03f, 0.03f, 5);
    });
}

} // namespace

MeshPtr BicycleFrame()
{
    ModelBuilder model;
    const Vec3 pedals{0, 0.36f, -0.05f};
    const Vec3 seat{0, 0.92f, -0.3f};
    const Vec3 head{0, 0.95f, 0.38f};
    const Vec3 rear{0, 0.36f, -0.52f};
    const Vec3 front{0, 0.36f, 0.55f};
    model.Use(palette::teal);
    // The first pair spells out its type because bare braces give the loop nothing to deduce it
    // from. The tubes form two triangles that share the one from pedals to seat.
    for (const auto& [from, to] : {std::pair{pedals, seat}, {pedals, head}, {seat, head}, {pedals, rear}, {seat, rear}})
        model.Rod(from, to, 0.03f, 0.03f, 4);
    model.Rod(head, front, 0.025f, 0.025f, 4);
    model.Use(palette::ink).Box(seat + Vec3(0, 0.05f, 0), {0.16f, 0.06f, 0.28f}, 0.02f);
    model.Use(palette::steel).Rod(pedals + Vec3(-0.12f, 0, 0), pedals + Vec3(0.12f, 0, 0), 0.06f, 0.06f, 6);
    AddHandlebar(model, head, 0.56f, palette::ink);
    model.Use({palette::yellow, 0.6f, 1.0f}).Box(head + Vec3(0, -0.08f, 0.08f), {0.1f, 0.08f, 0.06f});
    // Its underside is at 0.92 - 0.1 - 0.02 = 0.8, which leaves 0.44 above `rear` for the radius
    // of a wheel centred there.
    model.Use(palette::red).Box(seat + Vec3(0, -0.1f, -0.25f), {0.14f, 0.04f, 0.3f}); // Mudguard.
    return DentableWithin(*model.Finish());
}

MeshPtr ScooterBody()
{
    ModelBuilder model;
    model.Use(palette::pink).Box({0, 0.32f, -0.05f}, {0.36f, 0.1f, 1.0f}, 0.04f); // Footboard.
    // Still pink from the footboard.
    model.Loft(
        {{{0, 0.3f, -0.6f}, {0.2f, 0.16f}}, {{0, 0.55f, -0.45f}, {0.26f, 0.26f}}, {{0, 0.62f, -0.1f}, {0.22f, 0.2f}}},
        {.sides = 8, .up = axis::up, .smoothing = 1});
    model.Use(palette::ink).Box({0, 0.84f, -0.38f}, {0.3f, 0.1f, 0.56f}, 0.04f);
    model.Use(palette::pink).Loft({{{0, 0.3f, 0.42f}, {0.2f, 0.14f}}, {{0, 0.95f, 0.5f}, {0.16f, 0.1f}}}, {.sides = 6});
    model.Use({palette::white, 0.8f, 1.0f}).Ellipsoid({0, 0.92f, 0.58f}, Vec3(0.08f), 6);
    AddHandlebar(model, {0, 0.98f, 0.5f}, 0.62f, palette::ink);
    return DentableWithin(*model.Finish());
}

MeshPtr SpecialBikeBody()
{
    ModelBuilder model;
    // A long, low racer in red with a white stripe: the one bike in town with a story. Its fairing rides above the
    // wheels, so that it reads as a motorbike from the side.
    model.Use(palette::red)
        .Loft({{{0, 0.72f, -1.0f}, {0.08f, 0.06f}},
               {{0, 0.74f, -0.55f}, {0.18f, 0.14f}},
               {{0, 0.78f, 0.0f}, {0.24f, 0.22f}},
               {{0, 0.8f, 0.55f}, {0.22f, 0.24f}},
               {{0, 0.7f, 0.98f}, {0.08f, 0.1f}}},
              {.sides = 8, .smoothing = 1});
    model.Use(palette::white).Box({0, 1.0f, 0.05f}, {0.06f, 0.03f, 1.0f});
    model.Use(palette::ink).Box({0, 0.93f, -0.5f}, {0.3f, 0.1f, 0.5f}, 0.04f);      // The seat.
    model.Use(palette::steel).Box({0, 0.46f, -0.05f}, {0.3f, 0.32f, 0.62f}, 0.05f); // The engine.
    // The fork's legs leave 2 * (0.09 - 0.03) = 0.12 between them and the swing arm's 0.13, so a
    // wheel has to be narrower than that. Their lower ends put the hubs at y = 0.36, z = 0.75 and
    // -0.75.
    model.Mirrored([&](int) {
        model.Use(palette::steel).Rod({0.09f, 0.36f, 0.75f}, {0.09f, 0.86f, 0.5f}, 0.03f, 0.03f, 4); // The fork.
        model.Rod({0.1f, 0.36f, -0.75f}, {0.1f, 0.5f, -0.2f}, 0.035f, 0.035f, 4);                    // The swing arm.
    });
    // The exhaust is outside Mirrored, so it runs along the right side alone, touching the
    // engine's flank at x = 0.15.
    model.Use(palette::steel.Shaded(0.8f)).Rod({0.2f, 0.36f, 0.05f}, {0.2f, 0.5f, -0.95f}, 0.05f, 0.06f, 6);
    model.Use(palette::glass).Box({0, 1.06f, 0.72f}, {0.36f, 0.22f, 0.05f}, 0.02f);
    model.Use({palette::yellow, 0.8f, 1.0f}).Ellipsoid({0, 0.74f, 1.0f}, {0.1f, 0.07f, 0.04f}, 6);
    model.Use({palette::red, 0.6f, 0.8f}).Box({0, 0.74f, -1.02f}, {0.16f, 0.06f, 0.04f});
    AddHandlebar(model, {0, 0.98f, 0.55f}, 0.62f, palette::ink);
    return DentableWithin(*model.Finish());
}

MeshPtr BalancerBody()
{
    ModelBuilder model;
    model.Use(palette::ink).Box({0, 0.2f, 0}, {0.56f, 0.1f, 0.3f}, 0.03f);
    // Rests on the deck's top at 0.25 and leaves a 3 cm dark border round it.
    model.Use(palette::steel).Box({0, 0.26f, 0}, {0.5f, 0.02f, 0.24f});
    model.Use(palette::orange).Rod({0, 0.25f, 0.08f}, {0, 1.0f, 0.14f}, 0.035f, 0.03f, 5);
    // The stem repeats the post's upper end; move both together.
    AddHandlebar(model, {0, 1.0f, 0.14f}, 0.5f, palette::orange);
    return DentableWithin(*model.Finish());
}

} // namespace vorrel
