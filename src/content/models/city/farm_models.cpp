/*
 * Builds farm buildings, props and field pieces, each function filling its own builder and
 * finishing with Done. Larger pieces combine a box or a turned drum with wall details, while small
 * props are a few bars, slabs and lathes. Where a prop calls Collide, the box is simpler than the
 * drawn shape. Fences and crops are spaced about their origin so that they can be repeated in a
 * row.
 */
#include "content/models/city/farm_models.h"

#include "content/models/city/building_parts.h"

namespace vorrel::models {

using namespace palette;

Structure Barn()
{
    constexpr Vec2 plan{12.0f, 16.0f};
    // Static, so that the wall lambda can call Shaded on it without capturing it.
    static constexpr Color boards = red.Shaded(0.85f);
    StructureBuilder b;
    const Vec3 top = Storeys(b, boards, {}, {plan.x, 5.0f, plan.y}, [](Wall& wall) {
        for (float side : {-1.0f, 1.0f})
            wall.Pane(white, {side * (wall.width * 0.5f - 0.2f), 2.5f}, {0.4f, 5.0f});
        // The long sides get windows only; the barn doors and the hatch go on both the front and
        // the back.
        if (wall.side % 2) {
            wall.Windows({4, 1, 2.6f, 0.0f, {1.3f, 1.3f}});
            return;
        }
        wall.Pane(white, {0, 2.2f}, {6.2f, 4.4f});
        for (float x : {-1.5f, 1.5f}) {
            wall.Pane(boards.Shaded(0.8f), {x, 2.05f}, {2.7f, 4.1f}, 2);
            // The two strokes lean opposite ways and form the cross on each door leaf.
            for (float lean : {-1.2f, 1.2f})
                wall.Stroke(white, {x - lean, 0.2f}, {x + lean, 3.95f}, 0.25f, 3);
        }
        // At 6.8 the hatch is above the 5 m wall, on the end of the gable extruded below, which is
        // flush with it.
        wall.Pane(white, {0, 6.8f}, Vec2(2.3f))
            .Pane(hoof, {0, 6.8f}, Vec2(1.8f), 2)
            .Pane(yellow, {0, 6.25f}, {1.8f, 0.7f}, 3);
    });
    b.Use(boards).At(top, [&] { b.Extrude({{-6, 0}, {-4, 3.3f}, {0, 5}, {4, 3.3f}, {6, 0}}, plan.y); });
    b.Hull(slate, [&](ModelBuilder& roof) {
        roof.At(top, [&] {
            // The outline runs over the outside and returns along the inside, whose points at 3.3
            // and 5 are those of the gable, so the roof lies on it. The extra metre of length
            // overhangs each end by half a metre.
            roof.Extrude({{-6.3f, -0.5f},
                          {-6.6f, -0.3f},
                          {-4.2f, 3.6f},
                          {0, 5.35f},
                          {4.2f, 3.6f},
                          {6.6f, -0.3f},
                          {6.3f, -0.5f},
                          {4, 3.3f},
                          {0, 5},
                          {-4, 3.3f}},
                         plan.y + 1.0f);
        });
    });
    // Starts below the ridge's outer height of 5.35 so that no gap shows under it, and ends at
    // 6.5, where its own roof begins.
    b.Slab(white, top + axis::up * 4.9f, {1.5f, 1.6f, 1.5f});
    HippedRoof(b, boards, top + axis::up * 6.5f, Vec2(1.6f), 1.2f, 0.05f);
    return b.Done("Barn", traits::shop);
}

Structure Silo()
{
    constexpr float radius = 2.8f, height = 13.0f;
    StructureBuilder b;
    b.Hull(white.Shaded(0.9f), [&](ModelBuilder& drum) {
        // Teal is set after the drum's wall, so only the dome takes it.
        drum.Lathe({{radius, 0}, {radius, height}}).Use(teal);
        drum.Lathe({{radius + 0.15f, height}, {radius * 0.75f, height + 1.7f}, {0, height + 2.6f}});
    });
    for (float y : {3.0f, 6.3f, 9.6f})
        b.Turned(steel, {0, y, 0}, {{radius + 0.1f, 0}, {radius + 0.1f, 0.3f}}, 10);
    // In a ten-sided ring the middle of a side is closer to the axis than its corners by the
    // cosine of 18 degrees: 2.8 becomes 2.66. The ladder's wall is placed at that distance.
    OneWall(b, {}, {4.0f, 2.0f * radius * std::cos(Radians(18.0f))}, Wall::Front,
            [&](Wall& wall) { wall.Ladder(0, 0, height); });
    return b.Done("Silo", traits::shop);
}

Structure Windmill()
{
    constexpr Vec3 hub{0, 11.0f, 3.5f};
    StructureBuilder b;
    b.Hull(cream, [](ModelBuilder& mill) { mill.Lathe({{3.6f, 0}, {2.3f, 10}}, 8); });
    b.Hull(brick, [](ModelBuilder& cap) { cap.Lathe({{2.7f, 10}, {2.2f, 12}, {0, 13.6f}}, 8); });
    b.Slab(cream.Shaded(0.9f), {0, 0, 2.9f}, {2.2f, 2.9f, 1.3f})
        .Bar(wood, {0, hub.y, 0}, hub + axis::forward * 0.4f, 0.4f, 6);
    OneWall(b, {0, 0, 2.9f}, {2.2f, 1.3f}, Wall::Front, [](Wall& wall) { wall.Door(0, teal); });
    // Quarter turns from a 35 degree start, so no arm stands upright. The lowest arm ends about
    // 4.8 m above the ground.
    for (int sail = 0; sail < 4; ++sail)
        b.At(hub, Euler(0, 0, 90.0f * float(sail) + 35.0f), [&] {
            b.Slab(wood, {}, {0.25f, 7.6f, 0.25f}).Slab(white, {0.9f, 1.7f, 0}, {1.6f, 5.8f, 0.08f});
            for (float y : {3.0f, 4.5f, 6.0f})
                b.Slab(wood, {0.9f, y, 0}, {1.7f, 0.1f, 0.16f});
        });
    return b.Done("Windmill", traits::shop);
}

Structure Haystack()
{
    StructureBuilder b;
    b.Hull(Lerp(yellow, sand, 0.4f), [](ModelBuilder& hay) {
        hay.Lathe({{1.5f, 0}, {1.6f, 0.9f}, {1.0f, 2.0f}, {0, 2.7f}}, 7);
    });
    return b.Bar(wood, {0, 2.5f, 0}, {0.1f, 3.3f, 0}, 0.07f).Done("Haystack", traits::largeProp);
}

Structure Scarecrow()
{
    StructureBuilder b;
    b.Bar(wood, {}, {0, 1.9f, 0}, 0.07f).Slab(blue, {0, 0.9f, 0}, {0.6f, 0.85f, 0.3f});
    b.Bar(red, {-0.8f, 1.6f, 0}, {0.8f, 1.6f, 0}, 0.14f).Bar(yellow, {-1.05f, 1.6f, 0}, {1.05f, 1.6f, 0}, 0.08f);
    b.Use(orange).Ellipsoid({0, 2.05f, 0}, Vec3(0.32f), 6);
    b.Turned(sand, {}, {{0.6f, 2.22f}, {0.22f, 2.32f}, {0, 2.75f}}, 6);
    for (float x : {-0.11f, 0.11f})
        b.Slab(ink, {x, 2.03f, 0.24f}, Vec3(0.09f));
    // The box covers the body and head but leaves out the arms, which reach 1.05 to each side.
    return b.Collide({}, {0.6f, 2.4f, 0.4f}).Done("Scarecrow", traits::streetProp);
}

Structure Trough()
{
    StructureBuilder b;
    // The profile climbs the outside, crosses the lip and goes down the inside to the bottom of
    // the basin.
    Squared(b.Use(wood), {}, {3.0f, 1.1f}, {{0.85f, 0}, {1, 0.7f}, {0.9f, 0.7f}, {0.85f, 0.4f}});
    // The water's surface is at 0.6, where the basin's inside is 0.883 of the plan: 2.65 by 0.97.
    return b.Slab(sea, {0, 0.45f, 0}, {2.65f, 0.15f, 0.97f})
        .Collide({}, {3.0f, 0.7f, 1.1f})
        .Done("Trough", traits::streetProp);
}

Structure RailFence()
{
    StructureBuilder b;
    // Posts stand 1 m in from the ends, so fences set end to end have a post every 2 m.
    for (float x : {-1.0f, 1.0f})
        b.Slab(wood, {x, 0, 0}, {0.18f, 1.3f, 0.18f});
    for (float y : {0.45f, 0.95f})
        b.Slab(Lerp(wood, sand, 0.5f), {0, y, 0}, {4.0f, 0.18f, 0.08f});
    return b.Collide({}, {4.0f, 1.15f, 0.2f}).Done("Fence", {.durability = 0.1f, .drawDistance = 110.0f});
}

Structure PicketFence()
{
    StructureBuilder b;
    b.Slab(white.Shaded(0.9f), {0, 0.4f, 0}, {3.0f, 0.12f, 0.04f}).Use(white);
    for (int picket = 0; picket < 7; ++picket)
        b.At({float(picket - 3) * 3.0f / 7.0f, 0, 0}, Quat(), {1, 1, 0.5f}, [&] {
            b.Lathe({{0.15f, 0}, {0.15f, 0.8f}, {0, 0.98f}}, 3);
        });
    return b.Collide({}, {3.0f, 0.9f, 0.15f}).Done("Fence", traits::litter);
}

Structure CropRow(const Color& color)
{
    StructureBuilder b;
    for (int plant = 0; plant < 5; ++plant)
        b.Turned(color.Shaded(plant % 2 ? 0.9f : 1.0f), {1.3f * float(plant - 2), 0, 0},
                 {{0.25f, 0}, {0.45f, 0.28f}, {0, 0.58f}}, 5);
    // No collision box is added, so the row does not block the way.
    return b.Done("Crops", {.drawDistance = 70.0f, .castsShadow = false});
}

} // namespace vorrel::models
