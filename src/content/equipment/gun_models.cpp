/*
 * Builds a gun's mesh from a GunShape, along with the points where flashes and shells start.
 * BuildGun derives a few shared measures from the shape's length and height, then places the parts
 * by them, so that one changed number moves the parts together. The barrels stand where
 * BarrelOffsets puts them, while a tube replaces them with a single wide rod. The flags for stock,
 * magazine, drum and scope each add their part independently.
 */
#include "content/equipment/gun_models.h"

#include "kits/modelling/model_builder.h"

namespace vorrel::models {
namespace {

std::vector<Vec2> BarrelOffsets(const GunShape& shape)
{
    std::vector<Vec2> offsets;
    for (int i = 0; i < shape.barrels; ++i) {
        if (shape.rotary) {
            // Barrels share the full circle evenly, starting at +X: four stand at 0, 90, 180 and
            // 270 degrees.
            const float angle = glm::two_pi<float>() * float(i) / float(shape.barrels);
            offsets.emplace_back(std::cos(angle) * shape.barrelSpacing, std::sin(angle) * shape.barrelSpacing);
        } else {
            // Centres the row on the gun: two barrels 0.03 apart get -0.015 and 0.015, and a
            // single one gets 0.
            offsets.emplace_back((float(i) - float(shape.barrels - 1) / 2.0f) * shape.barrelSpacing, 0.0f);
        }
    }
    return offsets;
}

} // namespace

GunModel BuildGun(const GunShape& shape)
{
    GunModel gun;
    ModelBuilder model;
    const float half = shape.length / 2.0f;
    const float h = shape.height;
    // Wide enough for the barrels but never under 0.045. One barrel at 0.03 gets the minimum,
    // three in a row get 0.09, and a ring of six gets 0.03 * 6 * 0.8 = 0.144.
    const float w = std::max(0.045f, shape.barrelSpacing * float(shape.barrels) * (shape.rotary ? 0.8f : 1.0f));
    // A stock needs the space behind the receiver, so the receiver then begins further forward. At
    // a length of 0.45 it starts at about -0.079 instead of -0.225.
    const float receiverBack = shape.stock ? -half * 0.35f : -half;
    const float receiverFront = half * 0.15f;
    const float barrelY = h * 0.25f;

    model.Use(shape.body).Box({0, 0, (receiverBack + receiverFront) / 2}, {w, h, receiverFront - receiverBack}, 0.006f);
    model.Use(shape.metal)
        .Box({0, h * 0.5f, (receiverBack + receiverFront) / 2},
             {w * 0.7f, h * 0.12f, (receiverFront - receiverBack) * 0.8f});

    if (shape.tube) {
        const float radius = h * 0.65f;
        model.Use(shape.body).Rod({0, barrelY, -half}, {0, barrelY, half}, radius, radius, 8);
        model.Use(shape.metal).Rod({0, barrelY, half - 0.03f}, {0, barrelY, half}, radius * 1.15f, radius * 1.15f, 8);
        model.Use(shape.metal).Rod({0, barrelY, -half}, {0, barrelY, -half + 0.04f}, radius * 1.2f, radius, 8);
        // A tube gets one muzzle and no ejector, so ejectors stays empty and must not be indexed
        // by muzzle.
        gun.muzzles.push_back({0, barrelY, half + 0.02f});
    } else {
        for (const Vec2& offset : BarrelOffsets(shape)) {
            // Starts 0.02 inside the receiver so that no gap shows at the joint.
            const Vec3 back{offset.x, barrelY + offset.y, receiverFront - 0.02f};
            const Vec3 tip{offset.x, barrelY + offset.y, half};
            model.Use(shape.metal).Rod(back, tip, shape.barrelRadius, shape.barrelRadius, 6);
            model.Use(shape.body)
                .Rod(tip - axis::forward * 0.025f, tip, shape.barrelRadius * 1.4f, shape.barrelRadius * 1.4f, 6);
            gun.muzzles.push_back(tip + axis::forward * 0.01f);
            // The shells of all barrels leave from the same spot on the right side; it is pushed
            // once per barrel so that both lists have matching indices.
            gun.ejectors.push_back({w * 0.5f, h * 0.3f, receiverBack * 0.3f});
        }
        if (shape.rotary) {
            model.Use(shape.body)
                .Rod({0, barrelY, receiverFront}, {0, barrelY, receiverFront + 0.03f}, shape.barrelSpacing * 1.6f,
                     shape.barrelSpacing * 1.6f, 8);
            // Without a Use call of its own, this front ring keeps the body material chosen just
            // above.
            model.Rod({0, barrelY, half - 0.06f}, {0, barrelY, half - 0.04f}, shape.barrelSpacing * 1.4f,
                      shape.barrelSpacing * 1.4f, 8);
        }
    }

    // The grip leans back, as a hand would hold it.
    model.Use(shape.trim).At({0, -h * 0.5f, receiverBack * 0.5f}, Euler(-15.0f, 0, 0), [&] {
        model.Box({0, -h * 0.45f, 0}, {w * 0.8f, h * 0.95f, h * 0.55f}, 0.005f);
    });
    if (shape.stock) {
        // Fills the stretch from the receiver's back to the gun's end, dropping and growing taller
        // towards the shoulder.
        model.Use(shape.trim)
            .Loft({{{0, 0, receiverBack}, {w * 0.45f, h * 0.4f}}, {{0, -h * 0.25f, -half}, {w * 0.45f, h * 0.75f}}},
                  {.sides = 4});
    }
    if (shape.magazine) {
        model.Use(shape.metal).At({0, -h * 0.5f, receiverFront - h * 0.6f}, Euler(12.0f, 0, 0), [&] {
            model.Box({0, -h * 0.6f, 0}, {w * 0.6f, h * 1.3f, h * 0.5f}, 0.004f);
        });
    }
    if (shape.drum)
        model.Use(shape.metal).Rod({-w * 0.6f, -h * 0.9f, 0}, {w * 0.6f, -h * 0.9f, 0}, h * 0.8f, h * 0.8f, 10);
    if (shape.scope) {
        model.Use(shape.metal)
            .Rod({0, h * 1.05f, receiverBack * 0.6f}, {0, h * 1.05f, receiverFront}, h * 0.28f, h * 0.28f, 8);
        model.Use({Color::Hex(0x7FC0E3), 0.8f})
            .Rod({0, h * 1.05f, receiverFront}, {0, h * 1.05f, receiverFront + 0.005f}, h * 0.22f, h * 0.22f, 8);
    }
    gun.mesh = model.Finish();
    return gun;
}

} // namespace vorrel::models
