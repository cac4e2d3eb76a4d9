/*
 * Builds five props that can be knocked about, each in a StructureBuilder of its own that Done
 * turns into a named Structure. Loose gets a different number for each, from 2 for the ball to 20
 * for the barrel.
 */
#include "content/models/city/loose_props.h"

#include "content/models/city/building_parts.h"

namespace vorrel::models {

using namespace palette;

Structure Crate()
{
    StructureBuilder b;
    // The pane follows crateSize, but the diagonal stroke is written out for 0.9: its ends at 0.13
    // and 0.77 fit the pane's 0.11 to 0.79, so a new size needs new ends.
    Storeys(b, Lerp(wood, sand, 0.6f), {}, Vec3(crateSize), [](Wall& wall) {
        wall.Pane(wood, {0, crateSize * 0.5f}, Vec2(crateSize - 0.22f));
        wall.Stroke(Lerp(wood, sand, 0.6f), {-0.32f, 0.13f}, {0.32f, 0.77f}, 0.12f, 2);
    });
    return b.Done("Crate", traits::Loose(12.0f));
}

Structure TrafficCone()
{
    StructureBuilder b;
    b.Hull(orange, [](ModelBuilder& cone) {
        cone.Box({0, 0.03f, 0}, {0.55f, 0.06f, 0.55f});
        cone.Loft({{{0, 0.06f, 0}, Vec2(0.22f)},
                   {{0, 0.35f, 0}, Vec2(0.15f), white},
                   {{0, 0.55f, 0}, Vec2(0.1f), orange},
                   {{0, 0.78f, 0}, Vec2(0.04f)}},
                  {.sides = 6});
    });
    return b.Done("Traffic Cone", traits::Loose(3.0f));
}

Structure Barrel()
{
    StructureBuilder b;
    b.Hull(blue, [](ModelBuilder& barrel) {
        barrel.Loft({{{}, Vec2(0.36f)},
                     {{0, 0.42f, 0}, Vec2(0.44f), white},
                     {{0, 0.68f, 0}, Vec2(0.44f), blue},
                     {{0, 1.1f, 0}, Vec2(0.36f)}});
    });
    return b.Done("Barrel", traits::Loose(20.0f));
}

Structure BeachBall()
{
    constexpr float radius = 0.45f;
    static constexpr Color gores[] = {red, white, yellow, white, blue, white, leaf, white};
    StructureBuilder b;
    // Adding 22.5 centres the first gore on heading 0: heading 350 becomes 12.5 and gives index 0,
    // red. The final remainder keeps a result of exactly 360 from indexing past the eighth colour.
    b.Patterned([](const Vec3& middle,
                   const Vec3&) { return Paint(gores[int(Repeat(Heading(middle) + 22.5f, 360.0f) / 45.0f) % 8]); },
                [&] { b.Ellipsoid(axis::up * radius, Vec3(radius), 8); });
    Structure ball = b.Done("Ball", traits::Loose(2.0f));
    ball.ballRadius = radius * 0.95f;
    return ball;
}

Structure HayBale()
{
    StructureBuilder b;
    b.Solid(Lerp(yellow, sand, 0.4f), {}, {1.5f, 0.8f, 0.9f}, 0.1f);
    // The straps are a little deeper than the bale and sit 0.02 higher, so they show on its top,
    // front and back.
    for (float x : {-0.35f, 0.35f})
        b.Slab(wood, {x, 0.02f, 0}, {0.06f, 0.8f, 0.93f});
    return b.Done("Hay Bale", traits::Loose(18.0f));
}

} // namespace vorrel::models
