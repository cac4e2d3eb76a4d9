/*
 * Builds a jet, a propeller plane and a separate propeller from fixed measurements in metres, with
 * Y up and the nose towards +Z. A body starts as a lofted fuselage, then glass, wings, fin and
 * landing-gear legs are laid over it, without wheels. Paint chosen with Use holds until the next
 * Use, so the order of calls decides the colours. Both bodies end in DentableWithin; the propeller
 * does not.
 */
#include "content/models/palette.h"
#include "content/vehicles/dentable.h"
#include "content/vehicles/vehicle_models.h"
#include "kits/modelling/model_builder.h"

namespace vorrel {
namespace {

// The wing is two sheets 4 cm apart on either side. Its tip is half as long as its root, and
// `sweep` shifts the tip towards the tail: the jet's main wing (chord 2, sweep 1) runs from z = 1
// to -1 at the root and from -0.5 to -1.5 at the tip.
void AddWing(ModelBuilder& model, float root, float span, float chord, float sweep, float height, const Color& paint)
{
    model.Mirrored([&](int) {
        model.Use(paint).Face({{root, height, chord / 2.0f}, {root + span, height, chord / 4.0f - sweep},
                               {root + span, height, -chord / 4.0f - sweep}, {root, height, -chord / 2.0f}});
        // Corners run the opposite way to the upper sheet's, so that this one faces down.
        model.Face({{root, height - 0.04f, -chord / 2.0f}, {root + span, height - 0.04f, -chord / 4.0f - sweep},
                    {root + span, height - 0.04f, chord / 4.0f - sweep}, {root, height - 0.04f, chord / 2.0f}});
    });
}

} // namespace

MeshPtr JetBody()
{
    ModelBuilder model;
    model.Use(palette::white).Loft({{{0, 1.0f, 3.6f}, {0.0f, 0.0f}},
                                    {{0, 1.0f, 2.8f}, {0.5f, 0.5f}},
                                    {{0, 1.05f, 1.0f}, {0.72f, 0.72f}},
                                    {{0, 1.1f, -2.2f}, {0.62f, 0.66f}},
                                    {{0, 1.4f, -3.4f}, {0.2f, 0.25f}}},
                                   {.sides = 8, .smoothing = 1});
    model.Use(palette::glass).Ellipsoid({0, 1.45f, 2.2f}, {0.45f, 0.3f, 0.8f}, 8);
    AddWing(model, 0.5f, 2.6f, 2.0f, 1.0f, 0.9f, palette::blue);
    model.Use(palette::blue).Face({{0, 1.5f, -2.2f}, {0, 2.7f, -3.2f}, {0, 2.7f, -3.7f}, {0, 1.5f, -3.5f}});
    // The fin has no thickness, so the same corners in reverse order give it its +X side.
    model.Face({{0, 1.5f, -3.5f}, {0, 2.7f, -3.7f}, {0, 2.7f, -3.2f}, {0, 1.5f, -2.2f}});
    AddWing(model, 0.2f, 1.1f, 0.9f, 0.4f, 1.35f, palette::blue);
    model.Use({palette::orange, 0.9f, 1.0f}).Rod({0, 1.1f, -3.35f}, {0, 1.1f, -3.55f}, 0.3f, 0.22f, 8);
    model.Use(palette::steel).Rod({0, 0.95f, 2.4f}, {0, 0.3f, 2.4f}, 0.05f, 0.05f, 4);
    model.Mirrored([&](int) { model.Rod({1.2f, 0.9f, -0.4f}, {1.2f, 0.3f, -0.4f}, 0.06f, 0.06f, 4); });
    return DentableWithin(*model.Finish());
}

MeshPtr PropellerPlaneBody()
{
    ModelBuilder model;
    model.Use(palette::yellow).Loft({{{0, 1.1f, 2.1f}, {0.4f, 0.4f}},
                                     {{0, 1.15f, 1.2f}, {0.55f, 0.6f}},
                                     {{0, 1.2f, -0.4f}, {0.5f, 0.55f}},
                                     {{0, 1.35f, -2.6f}, {0.12f, 0.16f}}},
                                    {.sides = 8, .smoothing = 1});
    model.Use(palette::glass).Ellipsoid({0, 1.6f, 0.6f}, {0.4f, 0.28f, 0.6f}, 8);
    AddWing(model, 0.4f, 3.4f, 1.3f, 0.1f, 1.6f, palette::red);
    AddWing(model, 0.1f, 1.2f, 0.7f, 0.15f, 1.35f, palette::red);
    model.Use(palette::red).Face({{0, 1.4f, -1.8f}, {0, 2.3f, -2.4f}, {0, 2.3f, -2.7f}, {0, 1.4f, -2.6f}});
    model.Face({{0, 1.4f, -2.6f}, {0, 2.3f, -2.7f}, {0, 2.3f, -2.4f}, {0, 1.4f, -1.8f}});
    model.Use(palette::steel).Ellipsoid({0, 1.1f, 2.2f}, {0.18f, 0.18f, 0.22f}, 6);
    model.Mirrored([&](int) { model.Rod({0.9f, 1.0f, 1.2f}, {0.9f, 0.35f, 1.2f}, 0.05f, 0.05f, 4); });
    model.Use(palette::steel).Rod({0, 1.1f, -2.3f}, {0, 0.25f, -2.3f}, 0.04f, 0.04f, 4);
    return DentableWithin(*model.Finish());
}

MeshPtr Propeller()
{
    ModelBuilder model;
    model.Use(palette::ink).Box({0, 0, 0}, {0.12f, 1.7f, 0.04f}, 0.01f);
    // The bands are 1 cm wider and deeper than the blade, so their paint stands 5 mm proud of it.
    model.Use(palette::red).Box({0, 0.8f, 0}, {0.13f, 0.1f, 0.05f});
    model.Box({0, -0.8f, 0}, {0.13f, 0.1f, 0.05f});
    return model.Finish();
}

} // namespace vorrel
