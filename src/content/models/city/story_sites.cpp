#include "content/models/city/story_sites.h"

#include "content/models/city/building_parts.h"

namespace vorrel::models {
namespace {

using namespace palette;

constexpr float boothSize = 5.0f;

void BoothDoor(Wall& wall, std::string_view sign, const Color& color)
{
    wall.Arch(yellow, {0, 0}, {2.3f, 3.2f}, 2).Arch(color, {0, 0}, {1.8f, 2.95f}, 3);
    wall.Disc(yellow, {0.55f, 1.2f}, 0.12f, 4, 6).Sign(sign, {0, 3.9f}, {3.8f, 0.9f}, color);
}

} // namespace

Structure ShowingRoom(const Vec3& inside, const Vec2& doorway, const Color& color, std::string_view letter)
{
    constexpr float thickness = 0.4f;
    const Vec2 plan(inside.x + 2.0f * thickness, inside.z + 2.0f * thickness);
    const float face = (inside.z + thickness) * 0.5f, jamb = (inside.x - doorway.x) * 0.5f;
    StructureBuilder b;
    b.Solid({cream, 0.25f}, {0, 0, -face}, {inside.x, inside.y, thickness});
    b.Solid(color, {0, doorway.y, face}, {doorway.x, inside.y - doorway.y, thickness});
    for (float side : {-0.5f, 0.5f}) {
        b.Solid(color, {side * (inside.x + thickness), 0, 0}, {thickness, inside.y, plan.y});
        b.Solid(white, {side * (doorway.x + jamb), 0, face}, {jamb, inside.y, thickness});
    }
    b.Turned({yellow, 0.5f}, {}, {{1.5f, 0}, {1.4f, 0.06f}}, 12);
    const Vec3 deck = FlatRoof(b, white, axis::up * inside.y, plan);
    Billboard(b, std::string("ROOM ").append(letter), color.Shaded(0.8f), deck + Vec3(0, 0, 2.4f), {5.5f, 1.6f});
    return b.Done("Showing Room", traits::fixture);
}

Structure PortalFrame(float radius)
{
    constexpr float thickness = 1.0f;
    const Vec3 centre = axis::up * (radius - 1.0f);
    StructureBuilder b;
    for (int degrees = -135; degrees <= 135; degrees += 27) {
        const Quat turn = Euler(0, 0, float(degrees));
        const float slant = std::tan(Radians(13.5f)), outer = radius + thickness;
        b.Hull(degrees % 2 ? indigo : steel, [&](ModelBuilder& stone) {
            stone.At(centre, turn, [&] {
                stone.Extrude({{-radius * slant, radius},
                               {-outer * slant, outer},
                               {outer * slant, outer},
                               {radius * slant, radius}},
                              1.2f);
            });
        });
        b.Use({degrees % 2 ? cyan : magenta, 0.9f}).At(centre, turn, [&] {
            b.Box({0, radius + 0.5f, 0}, {0.7f, 0.35f, 1.4f});
        });
    }
    for (float side : {-1.0f, 1.0f}) {
        const Vec3 pylon(side * (radius + 2.4f), 0, 0);
        b.Solid(slate, {side * (radius + 0.9f), 0, 0}, {4.4f, 0.9f, 2.6f}, 0.2f);
        b.Turned(indigo, pylon, {{0.6f, 0.9f}, {0.25f, 5.0f}}, 6)
            .Use({cyan, 0.9f})
            .Ellipsoid(pylon + axis::up * 5.4f, Vec3(0.6f), 6);
    }
    return b.Done("Portal Frame", traits::fixture);
}

Structure RobotGantry()
{
    constexpr float half = 5.5f, height = 9.0f;
    StructureBuilder b;
    for (float x : {-half, half}) {
        Storeys(b, yellow, {x, 0, 0}, {1.2f, height, 1.2f}, [](Wall& wall) {
            for (float y : {0.2f, 1.0f, 1.8f})
                wall.Shape(ink, {{-0.6f, y}, {-0.6f, y + 0.4f}, {0.6f, y + 0.9f}, {0.6f, y + 0.5f}}, 2);
        });
        b.Bar(slate, {x, 0, -3}, {x, height - 2.0f, -0.4f}, 0.25f)
            .Bar(slate, {x, height - 2.2f, 0}, {x * 0.55f, height + 0.2f, 0}, 0.22f);
        b.Turned({red, 0.8f}, {x, height + 1.8f, 0}, {{0.4f, 0}, {0.3f, 0.6f}, {0, 0.8f}}, 6);
    }
    const Vec2 beam(2.0f * half + 2.0f, 1.4f);
    b.Solid(yellow, axis::up * height, {beam.x, 1.8f, beam.y});
    BothFaces(b, axis::up * height, beam, [](Wall& wall) { wall.Sign("ROBOT", {0, 0.9f}, {7.0f, 1.5f}, ink, yellow); });
    return b.Done("Robot Gantry", traits::fixture);
}

Structure BoardGameBooth()
{
    StructureBuilder b;
    b.Solid(white, {}, Vec3(boothSize), 0.35f);
    EachWall(b, {}, Vec2(boothSize), [](Wall& wall) {
        if (wall.side == Wall::Front)
            return BoothDoor(wall, "BOARD", red);
        const Vec2 middle(0, boothSize * 0.5f);
        for (const Vec2& pip : {Vec2(-1, -1), Vec2(1, 1), Vec2(-1, 1), Vec2(1, -1)})
            if (wall.side != Wall::Right || pip.x == pip.y)
                wall.Disc(ink, middle + pip * 1.3f, 0.5f);
        if (wall.side != Wall::Back)
            wall.Disc(ink, middle, 0.5f);
    });
    b.Turned(red, axis::up * boothSize, {{1.2f, 0}, {0.35f, 1.8f}}).Ellipsoid({0, boothSize + 2.2f, 0}, Vec3(0.75f));
    return b.Done("Board Game Booth", traits::fixture);
}

Structure CubePuzzleBooth()
{
    const Color tiles[] = {pink, teal, yellow, orange, white};
    StructureBuilder b;
    const Vec3 top = Storeys(b, indigo, {}, Vec3(boothSize), [&](Wall& wall) {
        for (int tile = 0; tile < 16; ++tile)
            wall.Pane(tiles[(tile * tile / 3 + wall.side) % 5], Vec2(tile % 4, tile / 4) * 1.2f + Vec2(-1.8f, 0.7f),
                      Vec2(1.05f));
        if (wall.side == Wall::Front)
            BoothDoor(wall, "CUBES", indigo);
    });
    b.Solid(teal, top + Vec3(-0.8f, 0, 0), Vec3(1.5f), 0.1f).Solid(orange, top + Vec3(0.9f, 0, 0.3f), Vec3(1.5f), 0.1f);
    b.Solid(pink, top + axis::up * 1.5f, Vec3(1.5f), 0.1f);
    return b.Done("Cube Puzzle Booth", traits::fixture);
}

Structure Gateway(std::string_view name, const Vec2& opening, const Color& stone, const Color& board,
                  const StructureTraits& traits)
{
    const float pillar = opening.y * 0.25f, lintel = opening.y * 0.3f;
    StructureBuilder b;
    for (float side : {-0.5f, 0.5f}) {
        const Vec3 foot(side * (opening.x + pillar), 0, 0);
        b.Solid(stone, foot, {pillar, opening.y + lintel * 1.2f, pillar}).Use(board);
        Squared(b, foot + axis::up * (opening.y + lintel * 1.2f), Vec2(pillar * 1.3f),
                {{1, 0}, {1, 0.15f}, {0, pillar}});
    }
    const Vec2 plan(opening.x, pillar * 0.5f);
    b.Solid(white, axis::up * opening.y, {plan.x, lintel, plan.y});
    BothFaces(b, axis::up * opening.y, plan, [&](Wall& wall) {
        wall.Sign(name, {0, lintel * 0.5f}, Vec2(opening.x, lintel) - 0.25f, board);
    });
    return b.Done("Gateway", traits);
}

} // namespace vorrel::models
