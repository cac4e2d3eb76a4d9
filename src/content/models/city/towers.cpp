#include "content/models/city/towers.h"

#include "content/models/city/building_parts.h"

namespace vorrel::models {
namespace {

using namespace palette;

constexpr float storey = 3.2f;
constexpr float lobbyHeight = 4.6f;

WindowGrid Panes(int columns, int rows, const Vec2& size, const Color& color = glass)
{
    return {columns, rows, storey * 0.55f, storey, size, std::nullopt, color};
}

/// A ledge all the way round, wide enough to land on. Returns the middle of its top.
Vec3 Belt(StructureBuilder& b, const Color& color, const Vec3& base, float width)
{
    constexpr float thickness = 0.45f;
    b.Solid(color, base, {width + 1.2f, thickness, width + 1.2f});
    return base + axis::up * thickness;
}

Vec3 Lobby(StructureBuilder& b, const Color& color, const Color& canopy, float width)
{
    const Vec3 top = Storeys(b, color, {}, {width, lobbyHeight, width}, [&](Wall& wall) {
        wall.Windows({4, 1, 2.1f, 0.0f, {width * 0.18f, 2.8f}});
        if (wall.side == Wall::Front)
            wall.Door(0, canopy, {2.4f, 2.9f}).Ledge(canopy, {0, 3.9f}, {5.5f, 0.35f, 1.8f});
    });
    return Belt(b, white, top, width);
}

} // namespace

Structure OfficeTower(const Color& wall, const Color& trim, int floorsBetweenLedges, std::string_view billboard)
{
    constexpr float width = 13.0f;
    StructureBuilder b;
    Vec3 top = Lobby(b, trim, red, width);
    for (int tier = 0; tier < 3; ++tier) {
        top = Storeys(b, wall, top, {width, storey * float(floorsBetweenLedges), width}, [&](Wall& side) {
            side.Windows(Panes(4, floorsBetweenLedges, {2.0f, 1.9f}));
        });
        top = tier < 2 ? Belt(b, trim, top, width) : FlatRoof(b, trim, top, Vec2(width + 0.7f));
    }
    Billboard(b, billboard, red, top + Vec3(0, 0, 5), {10.0f, 3.4f});
    WaterTank(b, top + Vec3(-3.8f, 0, -3.8f));
    AirConditioner(b, top + Vec3(4, 0, -4));
    return b.Done("Tower", traits::tower);
}

Structure GlassTower(const Color& glass, int floors)
{
    constexpr float width = 12.5f;
    const float height = storey * float(floors);
    StructureBuilder b;
    const Vec3 foot = Lobby(b, slate, orange, width + 1.5f);
    const Vec3 top = Storeys(b, glass.Shaded(0.62f), foot, {width, height, width}, [&](Wall& wall) {
        wall.Windows(Panes(3, floors, {3.6f, 2.5f}, glass));
        for (float x : {-1.92f, 1.92f})
            wall.Ledge(white, {x, height * 0.5f}, {0.4f, height, 0.35f});
    });
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)})
        b.Slab(white, foot + Vec3(corner.x, 0, corner.y) * (width * 0.5f - 0.1f), {0.9f, height, 0.9f});
    const Vec3 deck = FlatRoof(b, white, top, Vec2(width + 0.6f));
    const Vec3 penthouse = Storeys(b, white, deck + Vec3(0, 0, -2.5f), {7, 3, 5}, [&](Wall& wall) {
        wall.Windows(Panes(2, 1, {1.8f, 1.4f}, glass));
    });
    Aerial(b, penthouse, 7.0f);
    AirConditioner(b, deck + Vec3(4, 0, 4));
    return b.Done("Tower", traits::tallTower);
}

Structure SpireTower(const Color& wall, const Color& crown)
{
    const struct {
        float width;
        int floors, columns;
    } tiers[] = {{14.0f, 6, 5}, {10.5f, 5, 3}, {7.0f, 3, 2}};
    StructureBuilder b;
    Vec3 top = Lobby(b, wall.Shaded(0.8f), crown, tiers[0].width);
    for (const auto& tier : tiers) {
        top = Storeys(b, wall, top, {tier.width, storey * float(tier.floors), tier.width}, [&](Wall& side) {
            side.Windows(Panes(tier.columns, tier.floors, {1.5f, 2.4f}));
        });
        top = FlatRoof(b, crown, top, Vec2(tier.width + 0.3f));
    }
    b.Hull(crown, [&](ModelBuilder& spire) { Squared(spire, top, Vec2(3.6f), {{1, 0}, {1, 1.5f}, {0.15f, 6}}); });
    Aerial(b, top + axis::up * 6.0f, 3.0f);
    return b.Done("Tower", traits::tallTower);
}

Structure RoundTower(const Color& band, int floors)
{
    constexpr float radius = 6.2f;
    constexpr int sides = 12;
    const float height = lobbyHeight + storey * float(floors);
    StructureBuilder b;
    const Vec3 foot = Lobby(b, band, yellow, 2.0f * radius + 0.6f);
    b.Hull(white, [&](ModelBuilder& drum) { drum.Lathe({{radius, foot.y}, {radius, height}}, sides); });
    const float facet = Radians(180.0f / sides);
    for (int side = 0; side < sides; ++side) {
        b.At(foot, Yaw(360.0f / sides * float(side)), [&] {
            OneWall(b, {}, {8.0f, 2.0f * radius * std::cos(facet)}, Wall::Front, [&](Wall& wall) {
                wall.Windows(Panes(1, floors, {2.0f * radius * std::sin(facet) - 0.15f, 1.9f}));
            });
        });
    }
    b.Hull(band, [&](ModelBuilder& deck) {
        deck.Lathe({{radius, height}, {8.4f, height + 2.2f}, {8.4f, height + 3.0f}}, sides);
    });
    const Vec3 deck = axis::up * (height + 3.0f);
    b.Hull({glass, 0, 1}, [&](ModelBuilder& lantern) {
        lantern.At(deck, [&] { lantern.Lathe({{3, 0}, {3.6f, 2.4f}}); });
    });
    b.Hull(white, [&](ModelBuilder& cap) { cap.At(deck, [&] { cap.Lathe({{4.2f, 2.4f}, {1, 3.6f}}); }); });
    Aerial(b, deck + axis::up * 3.6f, 6.0f);
    return b.Done("Tower", traits::tallTower);
}

Structure HotelTower(const Color& wall, const Color& trim)
{
    constexpr float width = 13.0f;
    constexpr int floors = 7;
    StructureBuilder b;
    const Vec3 foot = Lobby(b, cream, teal, width);
    const Vec3 top = Storeys(b, wall, foot, {width, storey * floors, width}, [&](Wall& side) {
        side.Windows(Panes(4, floors, {1.8f, 2.0f}));
    });
    for (int floor = 1; floor < floors; ++floor) {
        const Vec3 level = foot + axis::up * (storey * float(floor));
        b.Solid(trim, level, {9.0f, 0.7f, width + 2.2f}).Slab(trim, level, {width + 0.3f, 0.25f, width + 0.3f});
    }
    const Vec3 deck = FlatRoof(b, trim, top, Vec2(width + 0.5f));
    Billboard(b, "HOTEL", teal, deck + Vec3(0, 0, 5), {11.0f, 3.4f});
    StairHead(b, wall, deck + Vec3(4, 0, -4));
    b.Slab(white, deck + Vec3(-2, 0, -1), {5.6f, 0.3f, 7})
        .Slab({cyan, 0.1f}, deck + Vec3(-2, 0.3f, -1), {4.8f, 0.04f, 6.2f});
    return b.Done("Tower", traits::tower);
}

Structure StackedTower()
{
    constexpr float width = 11.5f;
    const std::pair<Color, Vec3> boxes[] = {
        {orange, {-1.5f, 0, 1}}, {white, {3, 0, -2}}, {teal, {-2.5f, 0, -0.5f}}, {yellow, {2, 0, 2.5f}}};
    StructureBuilder b;
    Vec3 top = Lobby(b, slate, pink, width);
    for (const auto& [color, shift] : boxes) {
        top = Storeys(b, color, top + shift, {width, storey * 3.0f, width}, [&](Wall& wall) {
            wall.Windows(Panes(3, 3, {2.9f, 1.8f}, glass.Shaded(0.85f)));
        });
        b.Solid(white, top, {width + 0.4f, 0.3f, width + 0.4f});
        top.y += 0.3f;
    }
    StairHead(b, white, top + Vec3(-3, 0, -3));
    AirConditioner(b, top + Vec3(3, 0, -3));
    Aerial(b, top + Vec3(4, 0, 4), 5.0f);
    return b.Done("Tower", traits::tallTower);
}

Structure ClimbingTower()
{
    constexpr float width = 16.0f, setBack = 2.5f, rise = 2.0f * storey;
    StructureBuilder b;
    Vec3 base;
    for (int tier = 0; tier < 4; ++tier) {
        const float depth = width - setBack * float(tier);
        const float ladder = tier % 2 ? 6.0f : 0.0f;
        base.z = (depth - width) * 0.5f;
        base = Storeys(b, tier % 2 ? sand : brick, base, {width, rise, depth}, [&](Wall& wall) {
            if (wall.side == Wall::Front)
                wall.Ladder(ladder, 0.0f, rise + 0.3f).Windows(Panes(2, 2, {2.6f, 1.7f}));
            else if (wall.side != Wall::Left)
                wall.Windows(Panes(3, 2, {2.2f, 1.7f}));
            if (wall.side == Wall::Front && tier == 0)
                wall.Door(-6.5f, teal, {1.6f, 2.6f});
        });
        b.Solid(white, base, {width + 0.8f, 0.3f, depth});
        b.Solid(white, base + Vec3(-4.7f, -storey - 0.1f, 0), {7.4f, 0.3f, depth + 0.8f});
        base.y += 0.3f;
    }
    Flag(b, red, base + Vec3(6, 0, 3), 5.0f);
    WaterTank(b, base + Vec3(-5, 0, -1.5f));
    return b.Done("Climbing Tower", traits::tower);
}

} // namespace vorrel::models
