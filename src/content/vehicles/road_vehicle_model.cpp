#include "content/models/palette.h"
#include "content/vehicles/dentable.h"
#include "content/vehicles/vehicle_models.h"
#include "kits/modelling/model_builder.h"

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

void AddCabin(ModelBuilder& model, const RoadVehicleShape& shape)
{
    const float sill = shape.clearance + shape.bodyHeight;
    const float roof = sill + shape.cabinHeight;
    const float length = shape.cabinFront - shape.cabinBack;
    const float centre = (shape.cabinFront + shape.cabinBack) / 2.0f;
    // The windscreen leans back; the glass is a band whose top is narrower than its foot.
    model.At({0, sill, centre}, [&] {
        model.Loft({{{0, 0, 0}, {shape.width * 0.49f, length * 0.5f}, palette::glass},
                    {{0, shape.cabinHeight, -0.08f}, {shape.width * 0.44f, length * 0.5f - 0.22f}}},
                   {.sides = 4, .up = axis::forward, .capped = false});
    });
    model.Use(shape.paint).Box({0, roof, centre - 0.08f}, {shape.width * 0.92f, 0.1f, length - 0.4f}, 0.04f);
    model.Mirrored([&](int) { // Pillars between the windows.
        model.Use(shape.trim).Rod({shape.width * 0.47f, sill, centre}, {shape.width * 0.43f, roof, centre - 0.08f},
                                  0.04f, 0.04f, 3);
    });
}

void AddWindowRows(ModelBuilder& model, const RoadVehicleShape& shape)
{
    const float sill = shape.clearance + shape.bodyHeight;
    const float top = sill + shape.cabinHeight;
    const float length = shape.length - 0.3f;
    model.Use(shape.paint).Box({0, (sill + top) / 2.0f, 0}, {shape.width, top - sill, length}, 0.06f);
    model.Use(shape.paint).Box({0, top + 0.05f, 0}, {shape.width * 0.94f, 0.1f, length - 0.2f}, 0.05f);
    const int windows = int(length / 1.1f);
    model.Mirrored([&](int) {
        for (int window = 0; window < windows; ++window) {
            const float z = -length / 2.0f + (float(window) + 0.5f) * length / float(windows);
            model.Use(palette::glass).Box({shape.width / 2.0f, (sill + top) / 2.0f + 0.04f, z},
                                          {0.04f, (top - sill) * 0.7f, length / float(windows) * 0.78f});
        }
    });
    model.Use(palette::glass).Box({0, (sill + top) / 2.0f, length / 2.0f}, {shape.width * 0.86f, (top - sill) * 0.8f, 0.04f});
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
    const MeshPtr coarse = model.Finish();
    return Dentable(*coarse, coarse->TriangleCount() < 400 ? 2 : 1);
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

} // namespace vorrel
