/*
 * Builds the meshes of a hospital room and its furnishings from boxes, rods, lathed outlines and
 * ellipsoids. Each function makes its mesh on the first call, keeps it in a local static and
 * returns that same mesh from then on, so callers share it and must not alter it for one use. The
 * pieces are modelled round their own origins and nothing here places them in the room. Small
 * offsets of a centimetre or so keep details proud of the surface behind them, so they need care
 * when a thickness changes.
 */
#include "content/models/hospital_room.h"

#include "content/models/palette.h"
#include "kits/modelling/model_builder.h"

namespace vorrel::models {
namespace {

using namespace palette;

constexpr Color mint = Lerp(teal, white, 0.62f);
constexpr Color tiles = Lerp(cream, slate, 0.18f);
constexpr Color sheet = Lerp(white, blue, 0.06f);
constexpr Color brass = Lerp(yellow, orange, 0.3f);

// Width, height and depth. The origin is in the middle of the floor, so walls stand at plus and
// minus half of X and Z. The window, the skyline and the cross have some fixed coordinates that do
// not follow a change here.
constexpr Vec3 room{8.0f, 3.2f, 7.0f};

} // namespace

MeshPtr HospitalRoom()
{
    static const MeshPtr mesh = [] {
        ModelBuilder model;
        model.Patterned(
            [](const Vec3& at, const Vec3& normal) {
                // Only upward faces are chequered. Comparing the remainder with 0 also works below
                // zero, where an odd sum gives -1: the tile at (-3.5, -3) sums to -7 and stays
                // light, its neighbour at (-2.5, -3) to -6 and turns dark.
                const bool isDark = normal.y > 0.5f && (int(std::floor(at.x)) + int(std::floor(at.z))) % 2 == 0;
                return isDark ? std::optional<Paint>(tiles.Shaded(0.9f)) : std::nullopt;
            },
            [&] {
                model.Use(tiles);
                // Eight by seven separate boxes, not one slab, give the pattern a top face per
                // tile to colour. Their tops lie at height 0.
                for (float x = -room.x / 2 + 0.5f; x < room.x / 2; x += 1.0f) {
                    for (float z = -room.z / 2 + 0.5f; z < room.z / 2; z += 1.0f)
                        model.Box({x, -0.05f, z}, {1.0f, 0.1f, 1.0f});
                }
            });
        model.Use(mint);
        model.Box({0, room.y / 2, room.z / 2}, {room.x, room.y, 0.2f});  // Back.
        model.Box({0, room.y / 2, -room.z / 2}, {room.x, room.y, 0.2f}); // Front.
        // The left wall, with the doorway near its front end.
        const float doorFrom = -room.z / 2 + 0.3f;
        const float doorTo = doorFrom + 1.2f;
        const float doorTop = 2.2f;
        // Three boxes leave the doorway open between Z -3.2 and -2: the long stretch to the back
        // wall, a 0.3 m stub at the front, and the piece above the door from 2.2 m to the ceiling.
        model.Box({-room.x / 2, room.y / 2, (doorTo + room.z / 2) / 2}, {0.2f, room.y, room.z / 2 - doorTo});
        model.Box({-room.x / 2, room.y / 2, (doorFrom - room.z / 2) / 2}, {0.2f, room.y, doorFrom + room.z / 2});
        model.Box({-room.x / 2, (doorTop + room.y) / 2, (doorFrom + doorTo) / 2},
                  {0.2f, room.y - doorTop, doorTo - doorFrom});
        // The wall's inner face is 0.1 in from its middle, so at 0.11 this strip is partly sunk
        // and stands 0.03 into the room. It overhangs the doorway by 0.1 at each end.
        model.Use(white).Box({-room.x / 2 + 0.11f, doorTop + 0.05f, (doorFrom + doorTo) / 2},
                             {0.04f, 0.1f, doorTo - doorFrom + 0.2f});
        model.Use(mint);
        model.Box({room.x / 2, room.y / 2, 0}, {0.2f, room.y, room.z});                       // Right.
        // Its middle is half its thickness above the room's height, so the underside meets the
        // wall tops exactly.
        model.Use(white).Box({0, room.y + 0.1f, 0}, {room.x, 0.2f, room.z});                  // Ceiling.
        model.Use(Paint(white, 0.6f, 1.0f)).Box({0, room.y - 0.05f, 0}, {1.6f, 0.08f, 0.5f}); // Lamp.
        model.Use(teal.Shaded(0.8f)).Box({0, 0.1f, room.z / 2 - 0.12f}, {room.x, 0.2f, 0.06f});

        // The window, and the city beyond it in the evening.
        const Vec3 window{-1.8f, 1.75f, room.z / 2 - 0.08f};
        model.Use(Paint(Lerp(indigo, magenta, 0.35f), 0.8f, 0.8f)).Box(window + Vec3(0, 0, 0.02f), {2.4f, 1.4f, 0.05f});
        // These are not positions: X is a tower's middle, Y its height before 0.2 is added, and Z
        // its width.
        const std::array<Vec3, 6> skyline{{{-2.7f, 1.35f, 0.5f},
                                           {-2.2f, 1.55f, 0.35f},
                                           {-1.7f, 1.3f, 0.45f},
                                           {-1.2f, 1.7f, 0.4f},
                                           {-0.9f, 1.4f, 0.3f},
                                           {-2.95f, 1.25f, 0.2f}}};
        for (const Vec3& tower : skyline) {
            // Every tower starts at 1.05, the lower edge of the window. The first, at 1.35, tops
            // out at 1.55 and is a box 0.5 high; its two lights sit at 1.4 and 1.2. A top below
            // about 1.43 would push the lower light under that edge.
            const float top = tower.y + 0.2f;
            model.Use(ink.Shaded(1.4f))
                .Box({tower.x, (1.05f + top) / 2, window.z - 0.01f}, {tower.z, top - 1.05f, 0.02f});
            model.Use(Paint(yellow, 0.7f, 1.0f))
                .Box({tower.x - 0.05f, top - 0.15f, window.z - 0.025f}, {0.06f, 0.06f, 0.01f})
                .Box({tower.x + 0.06f, top - 0.35f, window.z - 0.025f}, {0.06f, 0.06f, 0.01f});
        }
        model.Use(white);
        model.Box(window + Vec3(0, 0.72f, -0.04f), {2.55f, 0.08f, 0.12f});
        // Subtracting a positive Z gives the same -0.04 as the other bars. The sill is deeper than
        // the top rail, so it reaches 0.03 further into the room.
        model.Box(window - Vec3(0, 0.72f, 0.04f), {2.55f, 0.08f, 0.18f});
        model.Box(window + Vec3(0, 0, -0.04f), {0.06f, 1.4f, 0.08f});
        for (float side : {-1.25f, 1.25f})
            model.Box(window + Vec3(side, 0, -0.04f), {0.08f, 1.5f, 0.12f});
        // A red cross on the wall over the bed.
        model.Use(red)
            .Box({1.6f, 2.5f, room.z / 2 - 0.11f}, {0.5f, 0.14f, 0.02f})
            .Box({1.6f, 2.5f, room.z / 2 - 0.11f}, {0.14f, 0.5f, 0.02f});
        return model.Finish();
    }();
    return mesh;
}

MeshPtr HospitalBed()
{
    static const MeshPtr mesh = [] {
        ModelBuilder model;
        model.Use(steel);
        for (float x : {-1.0f, 1.0f})
            for (float z : {-0.45f, 0.45f})
                model.Rod({x, 0, z}, {x, 0.5f, z}, 0.04f, 0.04f, 5);
        // The frame spans 0.46 to 0.54 and hides the tops of the legs, which end at its middle.
        model.Box({0, 0.5f, 0}, {2.1f, 0.08f, 1.0f});
        model.Rod({1.05f, 0.5f, -0.48f}, {1.05f, 1.1f, -0.48f}, 0.035f, 0.035f, 5);
        model.Rod({1.05f, 0.5f, 0.48f}, {1.05f, 1.1f, 0.48f}, 0.035f, 0.035f, 5);
        model.Use(white).Box({1.07f, 0.85f, 0}, {0.06f, 0.5f, 0.95f}, 0.02f);
        // The mattress starts at 0.53, a centimetre inside the frame, so no gap shows between
        // them. The pillow rests on its top at 0.73.
        model.Use(sheet).Box({0, 0.63f, 0}, {2.0f, 0.2f, 0.95f}, 0.05f);
        model.Use(white).Box({0.78f, 0.8f, 0}, {0.4f, 0.14f, 0.7f}, 0.06f);
        return model.Finish();
    }();
    return mesh;
}

MeshPtr Blanket()
{
    // Centred on the origin, unlike the bed, so it reaches 0.14 below the point where it is
    // placed.
    static const MeshPtr mesh =
        ModelBuilder().Use(Lerp(blue, white, 0.55f)).Box({}, {1.3f, 0.28f, 1.0f}, 0.1f).Finish();
    return mesh;
}

MeshPtr Bandage()
{
    // The band is a single outward bulge round the Y axis, open above and below. The cross marks
    // +Z as its front and stands just clear of the widest radius, 0.14.
    static const MeshPtr mesh = ModelBuilder()
                                    .Use(white)
                                    .Lathe({{0.13f, -0.04f}, {0.14f, 0.0f}, {0.13f, 0.04f}}, 10)
                                    .Use(red)
                                    .Box({0, 0, 0.14f}, {0.05f, 0.015f, 0.01f})
                                    .Box({0, 0, 0.14f}, {0.015f, 0.05f, 0.01f})
                                    .Finish();
    return mesh;
}

MeshPtr BedsideTable()
{
    // The knob is half sunk into the -X face, which makes that the front, as on the heart monitor.
    static const MeshPtr mesh = ModelBuilder()
                                    .Use(wood)
                                    .Box({0, 0.3f, 0}, {0.5f, 0.6f, 0.45f}, 0.03f)
                                    .Use(brass)
                                    .Ellipsoid({-0.26f, 0.42f, 0}, Vec3(0.025f), 4)
                                    .Finish();
    return mesh;
}

MeshPtr HeartMonitor()
{
    static const MeshPtr mesh = [] {
        ModelBuilder model;
        model.Use(steel).Rod({}, {0, 1.1f, 0}, 0.03f, 0.03f, 5).Box({0, 0.02f, 0}, {0.4f, 0.04f, 0.4f});
        model.Use(slate).Box({0, 1.35f, 0}, {0.14f, 0.42f, 0.56f}, 0.03f);
        model.Use(Paint(ink, 0.0f, 0.0f)).Box({-0.075f, 1.37f, 0}, {0.01f, 0.32f, 0.48f});
        const Paint trace(Color::Hex(0x3CFF7A), 1.0f, 1.0f);
        // X runs along the screen and Y is the height above its middle at 1.37. The ends at 0.22
        // stay inside the screen's half width of 0.24.
        const std::array<Vec2, 7> pulse{
            {{-0.22f, 0}, {-0.08f, 0}, {-0.04f, 0.1f}, {0.0f, -0.08f}, {0.04f, 0.04f}, {0.08f, 0}, {0.22f, 0}}};
        model.Use(trace);
        // Seven points make six rods; stopping at i + 1 keeps the second index in range. The rods
        // are centred 0.002 in front of the screen, so about half their thickness stands out.
        for (std::size_t i = 0; i + 1 < pulse.size(); ++i) {
            const Vec3 from{-0.082f, 1.37f + pulse[i].y, pulse[i].x};
            const Vec3 to{-0.082f, 1.37f + pulse[i + 1].y, pulse[i + 1].x};
            model.Rod(from, to, 0.008f, 0.008f, 3);
        }
        return model.Finish();
    }();
    return mesh;
}

MeshPtr Bouquet()
{
    static const MeshPtr mesh = [] {
        ModelBuilder model;
        model.Use(leaf);
        const std::array<Vec3, 5> heads{{{0, 0.5f, 0},
                                         {0.08f, 0.44f, 0.05f},
                                         {-0.07f, 0.46f, -0.04f},
                                         {0.03f, 0.4f, -0.08f},
                                         {-0.05f, 0.42f, 0.08f}}};
        // Matched to `heads` by index, so both arrays must keep the same length.
        const std::array<Color, 5> colours{red, yellow, pink, orange, white};
        for (std::size_t i = 0; i < heads.size(); ++i) {
            model.Use(leaf).Rod({0, 0, 0}, heads[i], 0.01f, 0.01f, 3);
            model.Use(colours[i]).Ellipsoid(heads[i], {0.05f, 0.03f, 0.05f}, 6);
            // The centre's top is 0.04 above the middle of the head and the petals' only 0.03, so
            // it peeks out.
            model.Use(yellow).Ellipsoid(heads[i] + Vec3(0, 0.025f, 0), Vec3(0.015f), 4);
        }
        // The paper starts 0.02 below the origin, where the stems meet, and covers their joint.
        model.Use(Lerp(pink, white, 0.5f)).Lathe({{0.02f, -0.02f}, {0.06f, 0.18f}, {0.09f, 0.22f}}, 6);
        return model.Finish();
    }();
    return mesh;
}

MeshPtr Balloon()
{
    static const MeshPtr mesh = [] {
        ModelBuilder model;
        model.Use(white).Rod({}, {0, 1.2f, 0}, 0.005f, 0.005f, 3);
        model.Use(Paint(red, 0.1f, 0.2f)).Ellipsoid({0, 1.5f, 0}, {0.25f, 0.3f, 0.22f}, 10);
        // The knot spans 1.17 to 1.23 and covers the point at 1.2 where the string meets the
        // balloon's lower end.
        model.Use(red.Shaded(0.8f)).Lathe({{0.0f, 1.17f}, {0.04f, 1.2f}, {0.0f, 1.23f}}, 5);
        model.Use(white)
            .Box({0, 1.52f, -0.215f}, {0.18f, 0.05f, 0.01f})
            .Box({0, 1.52f, -0.215f}, {0.05f, 0.18f, 0.01f});
        return model.Finish();
    }();
    return mesh;
}

} // namespace vorrel::models
