/*
 * Builds the models of an industrial district and its airfield, each function filling a
 * StructureBuilder of its own and returning what Done makes of it. Most start with a body whose
 * walls are decorated through a callback, then set roofs, stacks or cabs on the point that Storeys
 * returns. Curved or jagged bodies are put together from lofts, turned profiles or several convex
 * pieces instead. Dimensions are tied to one another by hand in places, so a changed radius or
 * side count can leave an attached part floating or buried.
 */
#include "content/models/city/works_buildings.h"

#include "content/models/city/building_parts.h"

namespace vorrel::models {
namespace {

using namespace palette;

void SmokeStack(StructureBuilder& b, const Vec3& base, float height)
{
    b.Hull(white, [&](ModelBuilder& stack) {
        auto ring = [&](float t, const Color& color) {
            // The radius shrinks evenly from 1.5 at the foot to 1 at the mouth, so the colour
            // bands follow one straight taper; at 0.55 of the height it is 1.225.
            return Ring{base + axis::up * (height * t), Vec2(1.5f - 0.5f * t), color};
        };
        stack.Loft({ring(0, white), ring(0.55f, red), ring(0.7f, white), ring(0.85f, red), ring(1, ink)});
    });
}

} // namespace

Structure PowerPlant()
{
    constexpr Vec2 plan{21.0f, 15.0f};
    const Paint live(yellow, 0.9f);
    StructureBuilder b;
    const Vec3 top = Storeys(b, brick, {6, 0, 0}, {plan.x, 12.0f, plan.y}, [&](Wall& wall) {
        // Shares of the width, not metres, let the same four arches fit long and short walls: 0.22
        // is 4.62 m on a wall of 21 m and 3.3 m on one of 15. The cream arch, 0.2 smaller all
        // round, leaves a white rim.
        for (float share : {-0.38f, -0.22f, 0.22f, 0.38f})
            wall.Arch(white, {share * wall.width, 1.8f}, {2.2f, 6.4f})
                .Arch({cream, 0.6f}, {share * wall.width, 2.0f}, {1.8f, 6.0f}, 2);
        // The arches go on every side; door, sign and emblem on the front alone.
        if (wall.side != Wall::Front)
            return;
        wall.Door(0, slate, {2.6f, 3.0f})
            .Sign("POWER", {0, 10.2f}, {12.0f, 2.4f}, slate, yellow)
            .Disc(ink, {0, 6.1f}, 2.4f);
        // The bolt is not convex, so it is two triangles, each the other turned half round about
        // the disc's centre at 6.1. They overlap in the middle in one paint and one coat, so no
        // seam shows.
        wall.Shape(live, {{0.7f, 8.2f}, {-1.2f, 5.7f}, {0.2f, 5.7f}}, 2)
            .Shape(live, {{-0.7f, 4.0f}, {1.2f, 6.5f}, {-0.2f, 6.5f}}, 2);
    });
    const Vec3 deck = FlatRoof(b, cream, top, plan);
    for (float x : {-6.0f, 0.0f, 6.0f})
        SmokeStack(b, deck + Vec3(x, 0, -3.5f), 15.0f);
    constexpr Vec3 cooler{-11.0f, 0, 0};
    // Pairs are radius and height. The outline narrows to 3.7 at 13 m, flares to the rim at 19 m,
    // then turns inwards and down to 17.5 m, which gives the mouth a visible inner wall.
    b.Turned(white.Shaded(0.9f), cooler, {{6, 0}, {4.4f, 7}, {3.7f, 13}, {4.2f, 19}, {3.8f, 19}, {3.5f, 17.5f}}, 12);
    b.Collide(cooler, {9.0f, 5.0f, 9.0f}).Collide(cooler, {6.6f, 18.5f, 6.6f});
    // The band stands about 0.12 outside the tower, whose radius is 3.98 at 16.4 m, and has the
    // same twelve sides so that the facets line up. The pipe starts inside the tower and ends
    // inside the building, which hides both ends.
    b.Turned(teal, cooler, {{4.1f, 16.4f}, {4.2f, 17.4f}}, 12).Bar(steel, cooler + Vec3(0, 5, 2), {0, 5, 2}, 0.8f, 6);
    return b.Done("Power Plant", traits::fixture);
}

Structure Warehouse(const Color& wall, std::string_view sign)
{
    constexpr Vec2 plan{16.0f, 20.0f};
    constexpr int teeth = 4;
    StructureBuilder b;
    const Vec3 top = Storeys(b, wall, {}, {plan.x, 8.0f, plan.y}, [&](Wall& side) {
        side.Pane(slate, {0, 0.5f}, {side.width, 1.0f});
        // Odd sides are the right and the left, which get windows; the front and the back get the
        // doors and the sign. Here `wall` is the colour and `side` the Wall.
        if (side.side % 2) {
            side.Windows({5, 1, 5.4f, 0.0f, {2.4f, 1.8f}});
            return;
        }
        for (float x : {-3.8f, 3.8f}) {
            side.Pane(yellow, {x, 2.5f}, {5.6f, 5.0f}, 2);
            // Five slats of 0.94 make 4.7, which leaves 0.3 of the yellow frame showing above
            // them, as at the sides.
            for (int slat = 0; slat < 5; ++slat)
                side.Pane(steel.Shaded(slat % 2 ? 1.0f : 1.15f), {x, 0.47f + 0.94f * float(slat)}, {5.0f, 0.94f}, 3);
        }
        side.Sign(sign, {0, 6.5f}, {10.0f, 1.9f}, white, wall.Shaded(0.7f));
    });
    // Only faces that look towards +Z become glass. On the roof that is the upright end of each
    // tooth, since its slope leans the other way.
    auto skylight = [](const Vec3&, const Vec3& normal) {
        return normal.z > 0.9f ? std::optional(Paint(glass, 0.0f, 0.8f)) : std::nullopt;
    };
    for (int tooth = 0; tooth < teeth; ++tooth) {
        // Four teeth of 5 m start at -10, -5, 0 and 5. Each is a hull of its own because one
        // convex hull round them all would bridge the valleys.
        const float run = plan.y / teeth, z = run * float(tooth) - plan.y * 0.5f;
        b.Hull(slate.Shaded(1.2f), [&](ModelBuilder& roof) {
            roof.Patterned(skylight, [&] {
                roof.At(top, Yaw(-90), [&] { roof.Extrude({{z, 0}, {z + run, 2.2f}, {z + run, 0}}, plan.x); });
            });
        });
    }
    return b.Done("Warehouse", traits::hall);
}

Structure Hangar()
{
    constexpr float radius = 10.0f, length = 18.0f;
    constexpr int panels = 8;
    // Joint 0 is at the ground on +X, joint 4 the crown at 0.85 of the reach, and joint 8 the
    // ground on -X.
    auto rib = [&](int joint, float reach) {
        const float angle = pi * float(joint) / panels;
        return Vec2(std::cos(angle), 0.85f * std::sin(angle)) * reach;
    };
    StructureBuilder b;
    std::vector<Vec2> gable;
    for (int i = 0; i < panels; ++i) {
        const std::vector panel{rib(i, radius), rib(i + 1, radius), rib(i + 1, radius - 0.5f), rib(i, radius - 0.5f)};
        b.Hull(i % 2 ? white : red, [&](ModelBuilder& shell) { shell.Extrude(panel, length); });
        // A reach of 9.8 falls between the shell's inner 9.5 and outer 10, so the back wall's rim
        // is buried in the shell without a gap.
        gable.push_back(rib(i, radius - 0.2f));
    }
    gable.push_back(rib(panels, radius - 0.2f));
    b.Hull(steel, [&](ModelBuilder& back) {
        back.At({0, 0, 0.4f - length * 0.5f}, [&] { back.Extrude(gable, 0.4f); });
    });
    const Vec3 board(0, 6.2f, length * 0.5f + 0.15f);
    b.Solid(white, board, {9.0f, 2.0f, 0.3f});
    OneWall(b, board, {9.0f, 0.3f}, Wall::Front, [](Wall& wall) { wall.Sign("HANGAR", {0, 1}, {8.7f, 1.7f}, blue); });
    return b.Done("Hangar", traits::hall);
}

Structure ControlTower()
{
    constexpr float height = 12.0f;
    StructureBuilder b;
    const Vec3 top = Storeys(b, white, {}, {4.0f, height, 4.0f}, [](Wall& wall) {
        // Eight checks, each 2 m by 1, alternate between the halves of the wall from 4 m to 12 m
        // up; the bare white between them completes the chequers.
        for (int check = 0; check < 8; ++check)
            wall.Pane(red, {check % 2 ? -1.0f : 1.0f, 4.5f + float(check)}, {2.0f, 1.0f});
        wall.Door(0, blue);
    });
    b.Hull(slate, [&](ModelBuilder& cab) {
        cab.Loft({{top, Vec2(2.6f)},
                  {top + axis::up, Vec2(3.6f), Paint(glass, 0.1f, 1.0f)},
                  {top + axis::up * 3.2f, Vec2(4.1f), white},
                  {top + axis::up * 3.8f, Vec2(4.2f)}});
    });
    Aerial(b, top + axis::up * 3.8f, 4.0f);
    return b.Done("Control Tower", traits::shop);
}

Structure OilTank()
{
    constexpr float radius = 4.0f, height = 6.5f;
    StructureBuilder b;
    b.Hull(white, [&](ModelBuilder& tank) {
        tank.Loft({{{}, Vec2(radius)},
                   {{0, 4, 0}, Vec2(radius), orange},
                   {{0, 5.2f, 0}, Vec2(radius), white},
                   {{0, height, 0}, Vec2(radius), steel},
                   {{0, height + 0.8f, 0}, {}}},
                  {.sides = 12});
    });
    // The depth is twice the distance to the middle of a flat on a twelve-sided tank, 3.86 rather
    // than the full radius of 4, or the ladder would hang 0.14 off it. The 15 degrees are 180
    // divided by `sides`; change them together.
    OneWall(b, {}, {4.0f, 2.0f * radius * std::cos(Radians(15.0f))}, Wall::Front,
            [&](Wall& wall) { wall.Ladder(0, 0, height); });
    return b.Done("Oil Tank", traits::shop);
}

Structure Windsock()
{
    StructureBuilder b;
    b.Solid(white, {}, {0.16f, 5.4f, 0.16f});
    // The drop grows with each 0.8 m, by 0.05, 0.15 and 0.3, so the sock sags in a curve.
    b.Loft({{{0, 5, 0}, Vec2(0.45f), orange},
            {{0.8f, 4.95f, 0}, Vec2(0.38f), white},
            {{1.6f, 4.8f, 0}, Vec2(0.3f), orange},
            {{2.4f, 4.5f, 0}, Vec2(0.2f)}},
           {.sides = 6});
    return b.Done("Windsock", traits::largeProp);
}

} // namespace vorrel::models
