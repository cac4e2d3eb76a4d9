/*
 * Builds the furniture of the town square, from the fountain and terrace down to café tables and
 * bunting. Each function works on its own builder and returns what Done makes of it. Repeated
 * parts come from loops that turn, mirror or shift one shape, and paint callbacks colour faces by
 * heading or slope. Plinth, DisplayStand and MarketStall take their size or colour from the
 * caller.
 */
#include "content/models/city/square_props.h"

#include "content/models/city/building_parts.h"

namespace vorrel::models {

using namespace palette;

Structure Fountain()
{
    const Paint water(Lerp(sea, cyan, 0.45f), 0.2f);
    const Paint spray(Lerp(cyan, white, 0.65f), 0.35f);
    StructureBuilder b;
    b.Turned(cream, {}, {{4.3f, 0}, {4.5f, 0.6f}, {3.9f, 0.6f}, {3.9f, 0.2f}}, 12);
    // The pool is wider than the basin's inner wall at 3.9, so its edge is hidden in the stone.
    // Its surface at 0.48 stays below the rim at 0.6.
    b.Hull(water, [](ModelBuilder& pool) { pool.Lathe({{4.2f, 0.05f}, {4.2f, 0.48f}}, 12); });
    b.Turned(cream, {}, {{0.9f, 0.3f}, {0.45f, 1.5f}, {2.0f, 2.1f}, {2.0f, 2.3f}})
        .Turned(water, {}, {{1.75f, 2.3f}, {0, 2.36f}});
    b.Turned(cream, {}, {{0.4f, 2.3f}, {0.22f, 3.2f}, {1.0f, 3.6f}})
        .Turned(spray, {}, {{0.1f, 3.6f}, {0.2f, 4.7f}, {0.55f, 4.6f}, {0, 5.2f}}, 6);
    for (int jet = 0; jet < 8; ++jet)
        b.Use(spray).At({}, Yaw(45.0f * float(jet)), [&] {
            // A jet leaves the upper bowl at 2.3, rises to 2.55 and ends at 0.4, under the pool's
            // surface, so its open end is not seen.
            b.Loft({{{0, 2.3f, 1.6f}, Vec2(0.08f)},
                    {{0, 2.55f, 2.2f}, Vec2(0.11f)},
                    {{0, 1.9f, 2.8f}, Vec2(0.13f)},
                    {{0, 0.4f, 3.2f}, Vec2(0.19f)}},
                   {.sides = 3});
        });
    // The tall box stands for the column, the flat one from 1.9 to 2.3 for the upper bowl.
    b.Collide({}, {1.0f, 3.6f, 1.0f}).Collide({0, 1.9f, 0}, {3.0f, 0.4f, 3.0f});
    return b.Done("Fountain", traits::house);
}

Structure Terrace()
{
    constexpr int steps = 8;
    constexpr float tread = 0.4f, rampRun = 6.0f, halfWidth = 7.0f;
    StructureBuilder b;
    // The brick stops 0.15 short for the cream slab laid on it, while the box goes to the full
    // height, so that walkers stand on the slab's top.
    b.Slab(brick, {}, {2.0f * halfWidth, terraceHeight - 0.15f, 6.0f})
        .Collide({}, {2.0f * halfWidth, terraceHeight, 6.0f});
    b.Slab(cream, axis::up * (terraceHeight - 0.15f), {2.0f * halfWidth, 0.15f, 6.2f});
    // Seven blocks rise from the ground, from 7/8 of the terrace's height next to it down to 1/8;
    // the terrace is the eighth step. The first is centred at 3.2 and 0.4 deep, so it touches the
    // terrace's front at 3.0.
    for (int step = 1; step < steps; ++step)
        b.Solid(cream.Shaded(step % 2 ? 0.9f : 1.0f), {0, 0, 3.0f + tread * (float(step) - 0.5f)},
                {8.0f, terraceHeight * float(steps - step) / steps, tread});
    for (float side : {-1.0f, 1.0f})
        b.Hull(cream.Shaded(0.93f), [&](ModelBuilder& ramp) {
            // The sign mirrors the wedge. It meets the terrace at 7 and runs down to the ground at
            // 13.
            ramp.Extrude({{side * halfWidth, 0}, {side * halfWidth, terraceHeight}, {side * (halfWidth + rampRun), 0}},
                         4.0f);
        });
    return b.Done("Terrace", traits::terrain);
}

Structure Bandstand()
{
    constexpr float height = 3.6f;
    StructureBuilder b;
    for (int post = 0; post < 6; ++post) {
        // The extra 30 degrees puts posts at 30 and 330, which leaves the opening between them
        // centred on heading 0.
        const Vec3 foot = Yaw(60.0f * float(post) + 30.0f) * Vec3(0, 0, 2.7f);
        b.Solid(white, foot, {0.22f, height, 0.22f});
    }
    b.Turned(white, {}, {{3.0f, height}, {3.0f, height + 0.35f}}, 6);
    b.Hull(teal, [&](ModelBuilder& roof) {
        roof.Lathe({{3.6f, height + 0.35f}, {1.2f, height + 1.4f}, {0, height + 2.8f}}, 6);
    });
    b.Use(yellow).Ellipsoid({0, height + 2.9f, 0}, Vec3(0.3f), 6);
    return b.Done("Bandstand", traits::house);
}

Structure EditorKiosk()
{
    StructureBuilder b;
    const Vec3 top = Storeys(b, policeBlue, {}, {4.0f, 3.1f, 2.8f}, [](Wall& wall) {
        wall.Pane(white, {0, 0.45f}, {wall.width, 0.25f});
        // The other three walls get a star and are done; the screen, faces and awning below are
        // for the front.
        if (wall.side != Wall::Front) {
            wall.Star(yellow, {0, 1.8f}, 0.8f);
            return;
        }
        wall.Pane({cyan.Shaded(0.8f), 0.6f}, {0, 1.75f}, {3.3f, 1.2f}).Ledge(white, {0, 1.05f}, {3.6f, 0.12f, 0.6f});
        // The faces use layers 2 and 3 to lie over the screen, with eyes and cap above the white
        // disc.
        for (float x : {-1.1f, 0.0f, 1.1f})
            wall.Disc(white, {x, 1.7f}, 0.4f, 2, 9)
                .Disc(ink, {x, 1.62f}, 0.22f, 3, 6)
                .Pane(policeBlue, {x, 2.03f}, {0.5f, 0.2f}, 3);
        wall.Awning(blue, {0, 3.1f}, 4.0f);
    });
    Billboard(b, "ENEMIES", red, FlatRoof(b, white, top, {4.0f, 2.8f}), {5.0f, 1.4f});
    return b.Done("Enemy Editor Kiosk", traits::fixture);
}

Structure Plinth(float radius, float height, const Color& top)
{
    StructureBuilder b;
    auto crown = [&](const Vec3&, const Vec3& normal) {
        // The sides fall 1 in 2, so their normals have a y of about 0.89 and stay white. Just the
        // level top passes 0.99 and takes the given colour.
        return normal.y > 0.99f ? std::optional<Paint>(top) : std::nullopt;
    };
    b.Hull(white, [&](ModelBuilder& step) {
        step.Patterned(crown, [&] { step.Lathe({{radius + 2.0f * height, 0}, {radius, height}}, 16); });
    });
    return b.Done("Plinth", traits::terrain);
}

Structure DisplayStand(float height)
{
    constexpr float foot = 0.3f;
    constexpr float stem = 0.07f;
    constexpr float cap = 0.24f;
    constexpr float capDepth = 0.06f;
    // Subtracting the cap makes its top end exactly at height. For a height of 1 the stem ends at
    // 0.88 and the cap fills 0.94 to 1. The height must exceed 0.24, or the stem's profile would
    // run downwards.
    const float neck = height - capDepth;
    StructureBuilder b;
    b.Turned(white, {}, {{foot, 0}, {foot, 0.05f}, {stem, 0.12f}, {stem, neck - 0.06f}, {cap, neck}, {0, neck}}, 12);
    b.Turned(red, {0, neck, 0}, {{cap, 0}, {cap, capDepth * 0.5f}, {cap * 0.8f, capDepth}, {0, capDepth}}, 12);
    Structure stand = b.Done("Display Stand", traits::fixture);
    // Set after Done, so it overrides what traits::fixture says for this stand alone.
    stand.traits.castsShadow = true;
    return stand;
}

Structure MarketStall(const Color& stripe)
{
    StructureBuilder b;
    // The second box hangs at 2.3 to 2.8 for the awnings and leaves the space above the counter
    // open.
    b.Solid(wood, {}, {3.0f, 0.85f, 1.3f}).Collide({0, 2.3f, 0}, {3.2f, 0.5f, 2.2f});
    const Color produce[] = {red, grass, orange};
    for (int i = 0; i < 3; ++i) {
        const Vec3 tray(float(i) - 1.0f, 0.85f, 0.1f);
        // The heap's profile begins at 0.12, the thickness of the tray, so it rests on the tray's
        // top.
        b.Slab(sand, tray, {0.85f, 0.12f, 1.0f})
            .Turned(produce[i], tray, {{0.42f, 0.12f}, {0.3f, 0.35f}, {0, 0.45f}}, 6);
    }
    for (float x : {-1.4f, 1.4f})
        b.Slab(white, {x, 0.85f, 0}, {0.1f, 2.0f, 0.1f});
    // An empty plan puts the wall on the centre line, so the two awnings meet back to back above
    // the counter.
    for (float facing : {0.0f, 180.0f})
        b.At({}, Yaw(facing), [&] {
            OneWall(b, {}, {}, Wall::Front, [&](Wall& wall) { wall.Awning(stripe, {0, 3.0f}, 3.6f); });
        });
    return b.Done("Market Stall", traits::largeProp);
}

Structure CafeTable()
{
    StructureBuilder b;
    b.Bar(white, {}, {0, 2.5f, 0}, 0.05f).Turned(white, {}, {{0.1f, 0.62f}, {0.65f, 0.75f}});
    for (float x : {-0.95f, 0.95f})
        b.Turned(teal, {x, 0, 0}, {{0.2f, 0}, {0.06f, 0.3f}, {0.28f, 0.48f}}, 5);
    b.Patterned(
        [](const Vec3& middle, const Vec3&) {
            // Eight sectors of 45 degrees alternate: heading 10 falls in sector 0 and is red,
            // heading 40 in sector 1 and is white. A result of 8 at the very end would be red like
            // sector 0.
            return Paint(int(Repeat(Heading(middle) + 22.5f, 360.0f) / 45.0f) % 2 ? white : red);
        },
        [&] {
            b.Lathe({{0, 2.45f}, {1.5f, 2.25f}, {0, 2.9f}}, 8);
        });
    // The box ends at the table top, so the pole and parasol above it do not block.
    return b.Collide({}, {1.2f, 0.75f, 1.2f}).Done("Parasol", traits::streetProp);
}

Structure FlagPole()
{
    StructureBuilder b;
    b.Turned(slate, {}, {{0.35f, 0}, {0.15f, 0.5f}}, 5);
    // The flag's 7.0 has to match the height of the box below.
    Flag(b, orange, {}, 7.0f);
    return b.Collide({}, {0.3f, 7.0f, 0.3f}).Done("Flag Pole", traits::largeProp);
}

Structure Bunting()
{
    constexpr float half = 8.0f, height = 6.0f;
    constexpr int pennants = 15;
    const Color colors[] = {red, yellow, teal, white, blue};
    StructureBuilder b;
    for (float x : {-half, half})
        b.Solid(white, {x, 0, 0}, {0.18f, height + 0.2f, 0.18f});
    // Knots 0 to 15 hang in a parabola, 6.0 high at the posts and sagging towards 5.0 in the
    // middle.
    auto string = [&](int knot) {
        const float t = 2.0f * float(knot) / pennants - 1.0f;
        return Vec2(half * t, height - 1.0f + t * t);
    };
    for (int i = 0; i < pennants; ++i)
        b.Use(colors[i % 5])
            .Extrude({string(i), string(i + 1), (string(i) + string(i + 1)) * 0.5f - Vec2(0, 0.75f)}, 0.03f);
    return b.Done("Bunting", traits::largeProp);
}

} // namespace vorrel::models
