/*
 * Assembles an arena's parts: a wedge of the stands, a floodlight and a bone on a pedestal. The
 * wedge derives its widths from the floor's radius and the number of wedges, while the other two
 * have fixed sizes and name simple collision boxes beside their drawn shapes.
 */
#include "content/models/city/arena_models.h"

#include "content/models/city/building_parts.h"

namespace vorrel::models {

using namespace palette;

Structure ArenaStand(float floorRadius, int count, const Color& seats)
{
    constexpr int tiers = 5;
    constexpr float tread = 1.2f, depth = 7.0f, height = 10.0f;
    // Half the wedge's width at a distance behind the floor's edge. Radius 20 with 12 wedges gives
    // 20 * tan(15°) = 5.36 in front and 7.23 at the back. `count` must be above 2, as the tangent
    // has no usable value at 90 degrees.
    auto halfWidthAt = [&](float back) { return (floorRadius + back) * std::tan(pi / float(count)); };
    StructureBuilder b;
    auto step = [&](const Paint& color, float front, float back, float bottom, float top) {
        const float near = halfWidthAt(front), far = halfWidthAt(back);
        b.Hull(color, [&](ModelBuilder& slab) {
            // The outline is drawn in width and depth, then laid flat so that the extrusion
            // becomes the height; `back` ends up towards -Z.
            slab.At(axis::up * ((bottom + top) * 0.5f), Euler(-90, 0, 0), [&] {
                slab.Extrude({{-near, front}, {-far, back}, {far, back}, {near, front}}, top - bottom);
            });
        });
    };
    // Every tier reaches down to the ground, so no gap opens beneath. The tops climb from 3.0 to
    // 7.4 over a depth of 6.
    for (int tier = 0; tier < tiers; ++tier)
        step(tier % 2 ? seats : cream, tread * float(tier), tread * float(tier + 1), 0.0f, 3.0f + 1.1f * float(tier));
    step(sand, tread * tiers, depth, 0.0f, height);
    step(brick, tread * tiers - 0.3f, depth + 0.3f, height, height + 0.5f);
    // A row of lamps along the rim, inside and out, that rings the arena with light after dark.
    const Paint lamps{cream, 0.3f, 1.0f};
    step(lamps, tread * tiers - 0.4f, tread * tiers - 0.3f, height + 0.15f, height + 0.35f);
    step(lamps, depth + 0.3f, depth + 0.4f, height + 0.15f, height + 0.35f);

    OneWall(b, {}, {2.0f * halfWidthAt(0.0f), 0.0f}, Wall::Front, [&](Wall& wall) {
        wall.Pane(seats, {0, 1.6f}, {wall.width - 1.0f, 1.8f}).Star(white, {0, 1.55f}, 0.75f);
    });
    // A depth of twice 7 about the origin puts the back face at z = -7, on the stand's rear.
    OneWall(b, {}, {2.0f * halfWidthAt(depth), 2.0f * depth}, Wall::Back, [&](Wall& wall) {
        for (float x : {-0.25f * wall.width, 0.25f * wall.width}) {
            wall.Arch(white, {x, 0}, {3.4f, 4.7f}).Arch(slate, {x, 0}, {2.7f, 4.35f}, 2);
            wall.Arch(white, {x, 5.9f}, {2.6f, 3.4f}).Arch(wall.Glass(), {x, 6.1f}, {2.0f, 2.9f}, 2);
        }
        wall.Ledge(brick, {0, 5.3f}, {wall.width, 0.4f, 0.3f});
    });
    Flag(b, seats, {0, height + 0.5f, 0.5f - depth}, 3.5f);
    return b.Done("Arena Stand", traits::hall);
}

Structure Floodlight()
{
    constexpr float height = 20.0f;
    StructureBuilder b;
    b.Use(steel).Rod({}, axis::up * height, 0.7f, 0.35f);
    b.At(axis::up * (height - 0.3f), Euler(20, 0, 0), [&] {
        b.Slab(slate, {}, {5.0f, 3.2f, 0.9f});
        OneWall(b, {}, {5.0f, 0.9f}, Wall::Front, [](Wall& wall) {
            // Three columns by two rows: lamp 4 lands at x = 0, y = 2.35. The lamps are inside the
            // tilted block, so they lean with the head.
            for (int lamp = 0; lamp < 6; ++lamp)
                wall.Disc({white, 0.7f, 1.0f}, {1.5f * float(lamp % 3 - 1), 0.85f + 1.5f * float(lamp / 3)}, 0.62f, 2,
                          6);
        });
    });
    return b.Collide({}, {1.0f, height, 1.0f})
        .Collide(axis::up * height, {5.0f, 2.8f, 1.6f})
        .Done("Floodlight", traits::house);
}

Structure BoneMonument()
{
    StructureBuilder b;
    b.Solid(brick, {}, {2.4f, 1.5f, 2.4f}, 0.1f).Collide({0, 1.5f, 0}, {1.6f, 4.2f, 1.0f});
    b.Bar(white, {0, 2.1f, 0}, {0, 5.1f, 0}, 0.45f, 6);
    // The lower knobs reach down to 2.1 - 0.68 = 1.42 and sink into the pedestal, 1.5 high, so the
    // bone does not float.
    for (float x : {-0.45f, 0.45f})
        for (float y : {2.1f, 5.1f})
            b.Ellipsoid({x, y, 0}, Vec3(0.68f), 6);
    return b.Done("Monument", traits::house);
}

} // namespace vorrel::models
