/*
 * Builds what stands in the park and the school yard, from swings and a goal to a pond with its
 * bridge. Each function fills a local builder and ends with Done, which sets the name and traits.
 * Many shapes are drawn in detail but blocked by a few coarse boxes, so a change to a drawn size
 * often needs the matching Collide changed too. SumoCanopy and Pond derive their outer sizes from
 * the radius they are given.
 */
#include "content/models/city/play_models.h"

#include "content/models/city/building_parts.h"

namespace vorrel::models {
namespace {

using namespace palette;

// Lays an arched deck along x, centred on the origin, with its ends at ground level.
void Footbridge(StructureBuilder& b, float halfSpan)
{
    constexpr int planks = 8;
    // Joints 0 to 8 run from one end to the other along a parabola. Joint 4 has t = 0 and is 1.7
    // high; joint 2 has t = -0.5 and is 1.7 * 0.75 = 1.275 high.
    auto deck = [&](int joint) {
        const float t = 2.0f * float(joint) / planks - 1.0f;
        return Vec2(halfSpan * t, 1.7f * (1.0f - t * t));
    };
    for (int i = 0; i < planks; ++i) {
        // Neighbouring planks share a joint, so the deck has no gaps.
        const Vec2 from = deck(i), to = deck(i + 1), under(0, -0.3f);
        b.Hull(Lerp(wood, sand, i % 2 ? 0.4f : 0.55f), [&](ModelBuilder& plank) {
            plank.Extrude({from, to, to + under, from + under}, 2.8f);
        });
        for (float z : {-1.3f, 1.3f}) {
            // Posts stand at the inner joints 1 to 7. Rails run from post to post, so they leave
            // out both the first and the last plank, whose outer ends have no post.
            if (i > 0)
                b.Slab(red, {from, z}, {0.16f, 1.05f, 0.16f});
            if (i > 0 && i + 1 < planks)
                b.Bar(red, Vec3(from, z) + axis::up * 0.9f, Vec3(to, z) + axis::up * 0.9f, 0.08f);
        }
    }
}

} // namespace

Structure Swings()
{
    constexpr float height = 3.0f;
    StructureBuilder b;
    // The bar's box is centred on the bar, from 2.9 to 3.1.
    b.Bar(yellow, {-2.4f, height, 0}, {2.4f, height, 0}, 0.12f, 5).Collide({0, height - 0.1f, 0}, {4.8f, 0.2f, 0.2f});
    // The sign mirrors one half into the other: a pair of legs leaning in from 2.4 to 2.2, two
    // ropes, and a seat hung midway between them.
    for (float side : {-1.0f, 1.0f}) {
        for (float z : {-1.1f, 1.1f})
            b.Bar(red, {side * 2.4f, -0.05f, z}, {side * 2.2f, height, 0}, 0.1f);
        for (float x : {0.65f, 1.25f})
            b.Bar(steel, {side * x, 0.6f, 0}, {side * x, height, 0}, 0.03f, 3);
        // The box belongs to the legs, not to the seat. At 2.3 it lies midway between their foot
        // and top, and the way past the seat stays open.
        b.Slab(blue, {side * 0.95f, 0.55f, 0}, {0.75f, 0.08f, 0.35f})
            .Collide({side * 2.3f, 0, 0}, {0.25f, height, 1.4f});
    }
    return b.Done("Swings", traits::largeProp);
}

Structure Slide()
{
    constexpr float deck = 2.0f;
    StructureBuilder b;
    for (float x : {-0.7f, 0.7f})
        for (float z : {-0.7f, 0.7f})
            b.Slab(blue, {x, 0, z}, {0.14f, 3.6f, 0.14f});
    // The drawn deck is a thin board whose top is at 2.0, but the box fills everything from the
    // ground up to it.
    b.Slab(white, {0, deck - 0.15f, 0}, {1.6f, 0.15f, 1.6f}).Collide({}, {1.6f, deck, 1.6f});
    HippedRoof(b, red, {0, 3.6f, 0}, Vec2(1.6f), 1.1f, 0.05f);
    b.Hull(yellow, [&](ModelBuilder& chute) {
        // The profile is drawn along x and then turned to run along z. It begins at 0.8, the edge
        // of the 1.6 wide deck, and at deck height, so the chute joins without a step.
        chute.At({}, Yaw(-90), [&] {
            chute.Extrude({{0.8f, deck}, {3.8f, 0.2f}, {4.6f, 0.12f}, {4.6f, 0}, {3.7f, 0}, {0.8f, deck - 0.25f}},
                          1.1f);
        });
    });
    OneWall(b, {}, Vec2(1.6f), Wall::Back, [&](Wall& wall) { wall.Ladder(0, 0, deck + 0.1f); });
    return b.Done("Slide", traits::largeProp);
}

Structure Seesaw()
{
    StructureBuilder b;
    b.Use(blue).Extrude({{-0.4f, 0}, {0, 0.55f}, {0.4f, 0}}, 0.5f);
    b.Hull(orange, [](ModelBuilder& plank) {
        // The tilt is matched to the pivot height: half the plank, 2.1, drops by about 0.51 at 14
        // degrees, which brings the low end's underside almost exactly to the ground. The handles
        // are added inside the same block, so they tilt with it.
        plank.At({0, 0.56f, 0}, Euler(0, 0, 14), [&] {
            plank.Box({}, {4.2f, 0.1f, 0.4f}).Use(white);
            for (float x : {-1.4f, 1.4f})
                plank.Box({x, 0.2f, 0}, {0.07f, 0.35f, 0.34f});
        });
    });
    return b.Done("Seesaw", traits::streetProp);
}

Structure Roundabout()
{
    StructureBuilder b;
    b.Hull(teal, [](ModelBuilder& disc) { disc.Lathe({{1.5f, 0}, {1.8f, 0.28f}}); });
    b.Turned(red, {}, {{0.2f, 0.28f}, {0.2f, 1.15f}, {0, 1.3f}}, 6);
    for (int spoke = 0; spoke < 5; ++spoke)
        b.Use(yellow).At({}, Yaw(72.0f * float(spoke)), [&] {
            // The rail ends at 0.25, just under the disc's top at 0.28, so that no gap shows.
            b.Loft({{{0, 1.05f, 0}, Vec2(0.06f)}, {{0, 1.05f, 1.4f}, Vec2(0.07f)}, {{0, 0.25f, 1.55f}, Vec2(0.06f)}},
                   {.sides = 3});
        });
    return b.Done("Roundabout", traits::streetProp);
}

Structure Goal()
{
    constexpr float half = 3.2f, height = 2.5f, depth = 1.6f;
    StructureBuilder b;
    b.Solid(white, {0, height, 0}, {2.0f * half + 0.18f, 0.18f, 0.18f})
        .Collide({0, 0, -depth}, {2.0f * half, height * 0.6f, 0.2f});
    for (float x : {-half, half})
        b.Solid(white, {x, 0, 0}, {0.18f, height, 0.18f});
    for (int cord = 0; cord <= 8; ++cord) {
        const float x = half * float(cord - 4) / 4.0f;
        // The remainder is zero for cords 0 and 8, so the two outermost are thicker and frame the
        // net.
        b.Bar(white, {x, height, 0}, {x, 0, -depth}, cord % 8 ? 0.03f : 0.07f, 3);
    }
    // These cross cords lie on the same slope as the long ones: t = 0.25 gives height 1.875 and
    // depth 0.4. Stopping at 0.98 holds the last one just above the ground.
    for (float t : {0.25f, 0.5f, 0.75f, 0.98f})
        b.Bar(white, {-half, height * (1.0f - t), -depth * t}, {half, height * (1.0f - t), -depth * t}, 0.03f, 3);
    return b.Done("Goal", traits::largeProp);
}

Structure PitchBoard()
{
    // Low, and ground to walkers like a kerb, so that the navigation mesh runs on over the boards.
    constexpr float length = 4.0f, height = 0.45f, thickness = 0.1f;
    StructureBuilder b;
    // The teal panel is 0.02 thicker than the board, so it stands out on both faces instead of
    // lying in the same plane.
    b.Slab(white, {}, {length, height, thickness}).Slab(teal, {0, 0.08f, 0}, {length - 0.3f, 0.26f, thickness + 0.02f});
    for (float x : {-0.5f * length, 0.5f * length})
        b.Slab(ink.Shaded(1.5f), {x, 0, 0}, {0.12f, height + 0.05f, 0.16f});
    return b.Collide({}, {length, height, thickness})
        .Done("Pitch Board", {.drawDistance = 100.0f, .layer = Layer::Ground});
}

Structure PicnicTable()
{
    const Color planks = Lerp(wood, sand, 0.5f);
    StructureBuilder b;
    b.Slab(planks, {0, 0.72f, 0}, {2.2f, 0.08f, 0.9f}).Slab(red, {0, 0.7f, 0}, {1.0f, 0.12f, 0.94f});
    // The same offset serves as z for a bench and as x for a trestle.
    for (float side : {-0.85f, 0.85f}) {
        b.Slab(planks, {0, 0.4f, side}, {2.2f, 0.07f, 0.32f}).Slab(wood, {side, 0.3f, 0}, {0.1f, 0.1f, 1.9f});
        b.Slab(wood, {side, 0, 0}, {0.14f, 0.72f, 0.55f});
    }
    // Two boxes follow the step in the outline: a narrow one up to the table top at 0.8, and a
    // wider one up to the bench tops at 0.47.
    return b.Collide({}, {2.2f, 0.8f, 0.9f}).Collide({}, {2.2f, 0.47f, 2.0f}).Done("Picnic Table", traits::streetProp);
}

Structure SchoolDesk()
{
    StructureBuilder b;
    b.Slab(Lerp(wood, sand, 0.6f), {0, 0.62f, 0}, {1.1f, 0.14f, 0.65f})
        .Slab(white, {0.1f, 0.76f, 0}, {0.4f, 0.03f, 0.3f});
    for (float x : {-0.48f, 0.48f})
        b.Slab(teal, {x, 0, 0}, {0.06f, 0.62f, 0.55f});
    return b.Collide({}, {1.1f, 0.76f, 0.65f}).Done("Desk", traits::litter);
}

Structure Blackboard()
{
    StructureBuilder b;
    b.Slab(wood, {0, 0.8f, 0}, {3.8f, 1.9f, 0.12f}).Collide({}, {3.8f, 2.7f, 0.3f});
    for (float x : {-1.6f, 1.6f})
        b.Slab(wood, {x, 0, 0}, {0.12f, 0.8f, 0.5f});
    // The plan repeats the board's width and thickness so that the sign lands on its front face,
    // with a wooden margin of 0.15 all round.
    OneWall(b, {}, {3.8f, 0.12f}, Wall::Front, [](Wall& wall) {
        wall.Sign("A B C", {0, 1.75f}, {3.5f, 1.6f}, leaf.Shaded(0.5f));
    });
    return b.Done("Blackboard", traits::streetProp);
}

Structure SumoCanopy(float radius)
{
    constexpr float height = 4.6f;
    // Posts stand on the corners of a square outside the ring. A radius of 5 puts them at 6.2 and
    // makes the beam 13 wide, which just covers their outer faces.
    const float reach = radius + 1.2f;
    StructureBuilder b;
    for (float x : {-reach, reach})
        for (float z : {-reach, reach})
            b.Solid(red, {x, 0, z}, {0.35f, height, 0.35f});
    const Vec2 plan(2.0f * reach + 0.6f);
    b.Slab(indigo, axis::up * height, {plan.x, 1.0f, plan.y});
    BothFaces(b, axis::up * height, plan, [](Wall& wall) { wall.Text(white, "SUMO", {0, 0.5f}, 0.6f); });
    HippedRoof(b, wood, axis::up * (height + 1.0f), plan + 1.0f, 2.6f, 0.2f);
    return b.Done("Sumo Canopy", traits::house);
}

Structure Pond(float radius)
{
    constexpr float waterLevel = pondWaterLevel;
    // The fixed seed gives the same pond on each build. Every draw moves the sequence on, so
    // adding or reordering one changes the plants that follow.
    RandomSource random(3);
    StructureBuilder b;
    b.Turned(sand, {}, {{radius + 1.2f, 0}, {radius + 0.3f, 0.14f}, {radius - 0.3f, 0.03f}}, 18);
    // The water reaches 0.1 past the radius, where the bank is about 0.10 high and the surface
    // 0.08, so the water's edge is buried in the bank.
    b.Turned({Lerp(sea, cyan, 0.2f), 0.1f}, {}, {{radius + 0.1f, 0.05f}, {radius + 0.1f, waterLevel}}, 18);
    for (int i = 0; i < 12; ++i) {
        // Each plant group keeps to its own 30 degree sector. The jitter of 8 to 22 leaves
        // neighbours at least 16 degrees apart.
        const Quat bearing = Yaw(30.0f * float(i) + random.Range(8.0f, 22.0f));
        const Vec3 lily = bearing * Vec3(0, waterLevel, radius * random.Range(0.4f, 0.85f));
        b.Turned(leaf, lily, {{0.55f, 0}, {0, 0.06f}}, 6);
        if (i % 2)
            b.Turned(pink, lily, {{0, 0}, {0.22f, 0.25f}}, 5);
        for (int reed = 0; reed < 3; ++reed) {
            const Vec3 foot = bearing * Vec3(0.3f * float(reed), 0, radius - random.Range(0.3f, 0.9f));
            b.Turned(leaf.Shaded(0.85f), foot, {{0.1f, 0}, {0, random.Range(1.0f, 1.7f)}}, 3);
        }
    }
    // The bank ends at radius + 1.2, so the bridge comes down 0.8 beyond it on either side.
    Footbridge(b, radius + 2.0f);
    return b.Done("Pond", traits::terrain);
}

} // namespace vorrel::models
