#include "content/models/palette.h"
#include "content/vehicles/dentable.h"
#include "content/vehicles/vehicle_models.h"
#include "kits/modelling/model_builder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace vorrel {
namespace {

constexpr float bodyBevel = 0.12f;
const Paint headlight{palette::white, 0.8f, 1.0f};
const Paint taillight{palette::red, 0.6f, 0.8f};

void AddLowerBody(ModelBuilder& model, const RoadVehicleShape& shape)
{
    const float middle = shape.clearance + shape.bodyHeight / 2.0f;
    model.Use(shape.paint).Box({0, middle, 0}, {shape.width, shape.bodyHeight, shape.length}, bodyBevel);
    // A stripe of the trim colour along the flanks.
    model.Use(shape.trim).Box({0, middle + 0.06f, 0}, {shape.width + 0.02f, 0.1f, shape.length - 0.5f});
    model.Use(palette::steel);
    for (float end : {1.0f, -1.0f})
        model.Box({0, shape.clearance + 0.08f, end * (shape.length / 2.0f + 0.03f)}, {shape.width * 0.95f, 0.16f, 0.12f},
                  0.04f);
    model.Mirrored([&](int) {
        const float front = shape.length / 2.0f;
        model.Use(headlight).Box({shape.width * 0.32f, middle + 0.1f, front}, {0.28f, 0.14f, 0.06f}, 0.03f);
        model.Use(taillight).Box({shape.width * 0.36f, middle + 0.1f, -front}, {0.2f, 0.12f, 0.06f});
        for (float axle : shape.axles) // Wheel arches.
            model.Use(palette::ink).Box({shape.width / 2.0f, shape.clearance + 0.05f, axle},
                                        {0.06f, 0.25f, shape.wheelRadius * 2.3f});
    });
}

/// Four corners of a face, listed round it, with `outward` pointing away from the solid that it closes.
void FaceOutwards(ModelBuilder& model, std::vector<Vec3> corners, const Vec3& outward)
{
    if (Dot(Cross(corners[1] - corners[0], corners[2] - corners[0]), outward) < 0.0f)
        std::ranges::reverse(corners);
    model.Face(corners);
}

/// A point on a four-sided face, `across` from its first edge towards its third and `up` from its foot to its top.
Vec3 OnQuad(const std::array<Vec3, 4>& quad, float across, float up)
{
    return Lerp(Lerp(quad[0], quad[1], across), Lerp(quad[3], quad[2], across), up);
}

/// Panes of glass set into a face of the cabin, `panes` of them side by side, leaving the paint round them as pillars
/// and the roof's edge. `quad` runs foot, foot, top, top.
void GlazeFace(ModelBuilder& model, const std::array<Vec3, 4>& quad, const Vec3& outward, int panes)
{
    constexpr float pillar = 0.07f; ///< Metres of paint between panes and at the corners.
    constexpr float sillBand = 0.06f;
    constexpr float roofBand = 0.09f;
    constexpr float standOff = 0.012f; ///< Out from the paint, so that the glass never fights it for depth.
    const float width = Length(quad[1] - quad[0]);
    const float height = Length(OnQuad(quad, 0.5f, 1.0f) - OnQuad(quad, 0.5f, 0.0f));
    const float foot = sillBand / height;
    const float top = 1.0f - roofBand / height;
    const float gap = pillar / width;
    const float pane = (1.0f - gap * float(panes + 1)) / float(panes);
    const Vec3 lift = Normalized(outward) * standOff;
    model.Use(palette::glass);
    for (int n = 0; n < panes; ++n) {
        const float from = gap + float(n) * (pane + gap);
        const float to = from + pane;
        FaceOutwards(model,
                     {OnQuad(quad, from, foot) + lift, OnQuad(quad, to, foot) + lift, OnQuad(quad, to, top) + lift,
                      OnQuad(quad, from, top) + lift},
                     outward);
    }
}

/// The cabin is a painted shell that narrows to its roof, with the windscreen raked back and glass set into every
/// side, so that it reads as a car's from any angle and holds together when dented.
void AddCabin(ModelBuilder& model, const RoadVehicleShape& shape)
{
    const float sill = shape.clearance + shape.bodyHeight;
    const float roof = sill + shape.cabinHeight;
    const float length = shape.cabinFront - shape.cabinBack;
    const bool hasUprightBack =
        shape.cargoHeight > 0.0f || shape.isFlatbed || shape.cabinBack <= -shape.length / 2.0f + 0.4f;
    const float rake = std::min(shape.cabinHeight * 0.75f, length * 0.3f);
    const float backRake = hasUprightBack ? 0.06f : std::min(shape.cabinHeight * 0.4f, length * 0.2f);
    const float footHalf = shape.width * 0.48f;
    const float roofHalf = shape.width * 0.42f;
    // Corners: foot and roof, left and right, front and back.
    const Vec3 footLeftFront{-footHalf, sill, shape.cabinFront};
    const Vec3 footRightFront{footHalf, sill, shape.cabinFront};
    const Vec3 footLeftBack{-footHalf, sill, shape.cabinBack};
    const Vec3 footRightBack{footHalf, sill, shape.cabinBack};
    const Vec3 roofLeftFront{-roofHalf, roof, shape.cabinFront - rake};
    const Vec3 roofRightFront{roofHalf, roof, shape.cabinFront - rake};
    const Vec3 roofLeftBack{-roofHalf, roof, shape.cabinBack + backRake};
    const Vec3 roofRightBack{roofHalf, roof, shape.cabinBack + backRake};

    const std::array<Vec3, 4> front{footLeftFront, footRightFront, roofRightFront, roofLeftFront};
    const std::array<Vec3, 4> back{footRightBack, footLeftBack, roofLeftBack, roofRightBack};
    const std::array<Vec3, 4> left{footLeftBack, footLeftFront, roofLeftFront, roofLeftBack};
    const std::array<Vec3, 4> right{footRightFront, footRightBack, roofRightBack, roofRightFront};
    const Vec3 middle{0, (sill + roof) / 2.0f, (shape.cabinFront + shape.cabinBack) / 2.0f};
    auto outwardOf = [&](const std::array<Vec3, 4>& quad) { return OnQuad(quad, 0.5f, 0.5f) - middle; };

    model.Use(shape.paint);
    for (const auto* face : {&front, &back, &left, &right})
        FaceOutwards(model, {face->begin(), face->end()}, outwardOf(*face));
    FaceOutwards(model, {roofLeftBack, roofLeftFront, roofRightFront, roofRightBack}, axis::up);

    const int sidePanes = std::max(1, int(std::lround(length / 1.2f)));
    GlazeFace(model, front, outwardOf(front), 1);
    GlazeFace(model, back, outwardOf(back), 1);
    GlazeFace(model, left, outwardOf(left), sidePanes);
    GlazeFace(model, right, outwardOf(right), sidePanes);
}

/// Buses and trams: a long saloon with a row of windows down each side, a windscreen, a lit destination board over it
/// and a door on the kerb side. A tram is cream above its windows' sills, has a cab and a board at both ends, keeps
/// its machinery on the roof and hides its bogies behind a skirt.
void AddWindowRows(ModelBuilder& model, const RoadVehicleShape& shape)
{
    const Paint destinationBoard{palette::yellow, 0.7f, 1.0f};
    const float sill = shape.clearance + shape.bodyHeight;
    const float top = sill + shape.cabinHeight;
    const float length = shape.length - 0.3f;
    const bool isTram = shape.hasPantograph;
    const Color upper = isTram ? shape.trim : shape.paint;
    model.Use(upper).Box({0, (sill + top) / 2.0f, 0}, {shape.width, top - sill, length}, 0.06f);
    model.Use(shape.paint).Box({0, top + 0.05f, 0}, {shape.width * 0.94f, 0.1f, length - 0.2f}, 0.05f);
    const int windows = int(length / 1.1f);
    model.Mirrored([&](int) {
        for (int window = 0; window < windows; ++window) {
            const float z = -length / 2.0f + (float(window) + 0.5f) * length / float(windows);
            model.Use(palette::glass).Box({shape.width / 2.0f, (sill + top) / 2.0f + 0.04f, z},
                                          {0.04f, (top - sill) * 0.7f, length / float(windows) * 0.78f});
        }
    });
    const float boardHeight = 0.22f;
    for (float end : isTram ? std::vector{1.0f, -1.0f} : std::vector{1.0f}) {
        const float face = end * length / 2.0f;
        model.Use(palette::glass)
            .Box({0, (sill + top) / 2.0f - 0.05f, face}, {shape.width * 0.86f, (top - sill) * 0.7f, 0.04f});
        model.Use(palette::ink)
            .Box({0, top - boardHeight / 2.0f - 0.04f, face}, {shape.width * 0.66f, boardHeight + 0.06f, 0.05f});
        model.Use(destinationBoard)
            .Box({0, top - boardHeight / 2.0f - 0.04f, face + end * 0.01f}, {shape.width * 0.6f, boardHeight, 0.05f});
    }
    // The door, folded shut, on the right just behind the front wheels.
    const float doorLength = 1.0f;
    float frontWheels = length / 2.0f;
    for (float axle : shape.axles)
        if (axle > 0.0f)
            frontWheels = std::min(frontWheels, axle);
    const float doorZ = frontWheels - shape.wheelRadius - 0.15f - doorLength / 2.0f;
    model.Use(palette::ink)
        .Box({shape.width / 2.0f + 0.02f, (shape.clearance + top) / 2.0f, doorZ},
             {0.04f, top - shape.clearance - 0.12f, doorLength + 0.08f});
    model.Use(palette::glass.Shaded(0.75f))
        .Box({shape.width / 2.0f + 0.03f, (shape.clearance + top) / 2.0f + 0.05f, doorZ},
             {0.04f, top - shape.clearance - 0.32f, doorLength - 0.1f});
    if (!isTram)
        return;
    model.Use(palette::steel);
    for (float end : {0.27f, -0.27f})
        model.Box({0, top + 0.22f, end * length}, {shape.width * 0.5f, 0.24f, 1.5f}, 0.05f);
    const float skirtFoot = shape.wheelRadius * 0.55f;
    model.Use(shape.paint.Shaded(0.75f))
        .Box({0, (skirtFoot + shape.clearance + 0.05f) / 2.0f, 0},
             {shape.width + 0.04f, shape.clearance + 0.05f - skirtFoot, length - 0.1f});
}

void AddLoad(ModelBuilder& model, const RoadVehicleShape& shape)
{
    const float deck = shape.clearance + shape.bodyHeight;
    const float back = -shape.length / 2.0f + 0.05f;
    const float length = shape.cargoFront - back;
    const float centre = (shape.cargoFront + back) / 2.0f;
    if (shape.cargoHeight > 0.0f) {
        model.Use(palette::white).Box({0, deck + shape.cargoHeight / 2.0f, centre},
                                      {shape.width * 1.02f, shape.cargoHeight, length}, 0.05f);
        model.Use(shape.trim).Box({0, deck + shape.cargoHeight * 0.55f, centre},
                                  {shape.width * 1.04f, 0.25f, length * 0.8f});
    }
    if (shape.isFlatbed) {
        model.Use(palette::wood).Box({0, deck + 0.03f, centre}, {shape.width * 0.96f, 0.06f, length}, 0.02f);
        model.Mirrored([&](int) {
            model.Use(shape.trim).Box({shape.width * 0.48f, deck + 0.18f, centre}, {0.05f, 0.3f, length});
        });
        model.Use(shape.trim).Box({0, deck + 0.18f, back}, {shape.width, 0.3f, 0.05f});
    }
}

void AddPantograph(ModelBuilder& model, const RoadVehicleShape& shape)
{
    const float top = shape.clearance + shape.bodyHeight + shape.cabinHeight + 0.1f;
    model.Use(palette::ink);
    model.Rod({0, top, 0.6f}, {0, top + 0.7f, 0}, 0.03f, 0.03f, 3);
    model.Rod({0, top, -0.6f}, {0, top + 0.7f, 0}, 0.03f, 0.03f, 3);
    model.Box({0, top + 0.72f, 0}, {1.2f, 0.04f, 0.1f});
}

} // namespace

MeshPtr RoadVehicleBody(const RoadVehicleShape& shape)
{
    ModelBuilder model;
    AddLowerBody(model, shape);
    if (shape.hasWindowRows)
        AddWindowRows(model, shape);
    else
        AddCabin(model, shape);
    AddLoad(model, shape);
    if (shape.hasPantograph)
        AddPantograph(model, shape);
    return DentableWithin(*model.Finish());
}

MeshPtr WheelMesh(float radius, float width, const Color& hub)
{
    ModelBuilder model;
    model.Use(palette::ink.Shaded(0.8f)).Rod({-width / 2.0f, 0, 0}, {width / 2.0f, 0, 0}, radius, radius, 10);
    model.Use(hub).Rod({-width / 2.0f - 0.01f, 0, 0}, {width / 2.0f + 0.01f, 0, 0}, radius * 0.55f, radius * 0.55f, 6);
    // A spoke across the hub shows the wheel turning.
    model.Use(palette::ink).Box({0, 0, 0}, {width + 0.04f, radius * 0.9f, radius * 0.14f});
    return model.Finish();
}

MeshPtr SpokedWheelMesh(float radius, float width, const Color& hub)
{
    constexpr int spokes = 8;
    constexpr float rimDepth = 0.05f; ///< Metres from the tyre's tread to the rim's inside.
    ModelBuilder model;
    // The tyre is turned about Y and laid on its side, so that its axle runs along X.
    model.At({}, Euler(0, 0, 90), [&] {
        model.Use(palette::ink.Shaded(0.8f))
            .Lathe({{radius, -width / 2.0f},
                    {radius, width / 2.0f},
                    {radius - rimDepth, width / 2.0f},
                    {radius - rimDepth, -width / 2.0f},
                    {radius, -width / 2.0f}},
                   16);
    });
    model.Use(palette::steel);
    for (int n = 0; n < spokes; ++n) {
        const float angle = glm::two_pi<float>() * float(n) / float(spokes);
        const Vec3 rim{0, std::sin(angle) * (radius - rimDepth), std::cos(angle) * (radius - rimDepth)};
        model.Rod({0, 0, 0}, rim, 0.008f, 0.008f, 3);
    }
    model.Use(hub).Rod({-width / 2.0f, 0, 0}, {width / 2.0f, 0, 0}, radius * 0.14f, radius * 0.14f, 6);
    return model.Finish();
}

MeshPtr LiftFan(float radius, float width)
{
    constexpr float depth = 0.03f;
    ModelBuilder model;
    for (float side : {1.0f, -1.0f}) {
        const float face = side * (width / 2.0f + 0.012f);
        model.Use({palette::cyan, 1.0f})
            .Rod({face, 0, 0}, {face + side * depth, 0, 0}, radius * 0.8f, radius * 0.8f, 10);
        model.Use({palette::white, 1.0f})
            .Rod({face, 0, 0}, {face + side * (depth + 0.01f), 0, 0}, radius * 0.3f, radius * 0.3f, 6);
    }
    return model.Finish();
}

MeshPtr Underglow()
{
    ModelBuilder model;
    model.Use({palette::magenta, 1.0f}).Box({0, 0, 0}, {1.0f, 0.04f, 1.0f});
    return model.Finish();
}

} // namespace vorrel
