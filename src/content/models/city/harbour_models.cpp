/*
 * Builds the crane, cargo, pier and boats of a harbour. The boats share one hull routine that
 * scales a single outline, and then put cabins, masts or cargo at the same deck height they passed
 * to it. One ribbed container serves the stack, the freighter and the crane's load, so its size
 * sets the spacing in each. Parts that rest on others take their position from the point Storeys
 * returns or from sums of the heights below.
 */
#include "content/models/city/harbour_models.h"

#include "content/models/city/building_parts.h"

namespace vorrel::models {
namespace {

using namespace palette;

constexpr Vec3 containerSize{2.6f, 2.6f, 7.0f};

/// Flares from below the waterline up to a deck at `size.y`, and comes to a point at the front.
void BoatHull(StructureBuilder& b, const Color& color, const Vec3& size)
{
    // A unit outline with a flat stern at z = -0.5 and the bow at +0.5. Its order fixes which way
    // the faces built from it look.
    const std::vector<Vec2> outline{{-0.38f, -0.5f}, {-0.5f, -0.3f}, {-0.5f, 0.2f}, {0, 0.5f},
                                    {0.5f, 0.2f},    {0.5f, -0.3f},  {0.38f, -0.5f}};
    auto level = [&](float share, float y) {
        std::vector<Vec3> corners;
        for (const Vec2& point : outline)
            corners.emplace_back(point.x * size.x * share, y, point.y * size.z * share);
        return corners;
    };
    // Keel, lower edge of the white strip, and deck. For the freighter, 10 wide with its deck at
    // 3.6, these are 7.5 wide at -0.5, 9.6 at 2.7 and 10 at 3.6.
    const std::array levels{level(0.75f, -0.5f), level(0.96f, size.y * 0.75f), level(1.0f, size.y)};
    b.Hull(color, [&](ModelBuilder& hull) {
        // The bottom is the same ring in reverse, so that it faces down while the deck faces up.
        hull.Face({levels[0].rbegin(), levels[0].rend()}).Use(Lerp(wood, sand, 0.6f)).Face(levels[2]);
        for (std::size_t strake = 0; strake < 2; ++strake) {
            const auto &low = levels[strake], &high = levels[strake + 1];
            // The next index wraps to 0 after the last corner, which closes the side at the stern.
            for (std::size_t i = 0, next = 1; i < outline.size(); ++i, next = (i + 1) % outline.size())
                hull.Use(strake ? white : color).Face({low[i], low[next], high[next], high[i]});
        }
    });
}

void RibbedBox(StructureBuilder& b, const Color& color, const Vec3& base)
{
    Storeys(b, color, base, containerSize, [&](Wall& wall) {
        // Rounds down to whole ribs: 2 on the 2.6 m ends and 6 on the 7 m sides. Subtracting half
        // of the count less one centres them, so the end ribs are at -0.55 and 0.55.
        const int ribs = int(wall.width / 1.1f);
        for (int rib = 0; rib < ribs; ++rib)
            wall.Pane(color.Shaded(0.8f), {1.1f * (float(rib) - float(ribs - 1) * 0.5f), 1.3f},
                      {wall.side % 2 ? 0.45f : 1.0f, 2.2f});
    });
}

} // namespace

Structure Crane()
{
    constexpr float legs = 9.0f, jib = 20.0f;
    StructureBuilder b;
    for (float x : {-2.6f, 2.6f}) {
        for (float z : {-2.6f, 2.6f})
            b.Solid(orange, {x, 0, z}, {0.7f, legs, 0.7f});
        b.Bar(orange, {x, 1, -2.6f}, {x, legs - 1, 2.6f}, 0.22f).Bar(orange, {x, 1, 2.6f}, {x, legs - 1, -2.6f}, 0.2f);
        b.Slab(ink, {x, 0, 0}, {0.9f, 0.8f, 6.8f});
    }
    b.Solid(slate, axis::up * legs, {6.4f, 0.8f, 6.4f});
    const Vec3 cab = Storeys(b, yellow, {0, legs + 0.8f, -0.5f}, {4.0f, 3.4f, 5.5f}, [](Wall& wall) {
        wall.Windows({2, 1, 2.1f, 0, {1.3f, 1.2f}});
    });
    // The counterweight's top is at 12.6; the rear cable ends just inside it, at 12.5.
    b.Solid(slate, {0, legs + 1.2f, -4.2f}, {3.2f, 2.4f, 1.9f});
    // The heel lies 0.3 below the cab's roof, so the jib grows out of the cab without a gap.
    const Vec3 tip(0, 26.0f, jib), mast = cab + Vec3(0, 7, -2), heel = cab + Vec3(0, -0.3f, 1.5f);
    b.Hull(yellow, [&](ModelBuilder& boom) {
        std::vector<Ring> rings;
        for (int i = 0; i <= 6; ++i)
            rings.push_back({Lerp(heel, tip, float(i) / 6.0f), Vec2(1.1f - 0.11f * float(i)), i % 2 ? white : orange});
        boom.Loft(rings, {.sides = 4});
    });
    b.Bar(orange, cab + axis::back, mast, 0.3f)
        .Bar(ink, mast, tip, 0.09f, 3)
        .Bar(ink, mast, {0, legs + 3.5f, -4.6f}, 0.09f, 3);
    const Vec3 hook = tip + axis::down * 9.0f;
    b.Bar(ink, tip, hook, 0.08f, 3).Slab(yellow, hook + axis::down * 0.5f, {2.0f, 0.5f, 4.0f});
    // Lowered by the spreader's thickness and the container's own height, so the container's top
    // meets the spreader. With the hook at 17 its base is at 13.9.
    RibbedBox(b, teal, hook + axis::down * (0.5f + containerSize.y));
    return b.Done("Crane", traits::tower);
}

Structure ContainerStack(const std::vector<Color>& colors)
{
    StructureBuilder b;
    // The first colour stands on the ground and each later one 2.6 m higher. An empty list adds no
    // containers.
    for (std::size_t level = 0; level < colors.size(); ++level)
        RibbedBox(b, colors[level], axis::up * (containerSize.y * float(level)));
    return b.Done("Containers", traits::house);
}

Structure Pier(float length)
{
    constexpr float width = pierWidth, plank = 2.0f, depth = 4.0f;
    StructureBuilder b;
    for (int i = 0; i < int(length / plank); ++i) {
        const float z = plank * (float(i) + 0.5f);
        // Boards hang 0.3 below the origin, so their tops are at height 0, level with the top of
        // the collision box.
        b.Slab(Lerp(wood, sand, i % 2 ? 0.35f : 0.5f), {0, -0.3f, z}, {width, 0.3f, plank});
        // Piles go under planks 1, 4, 7 and so on, which is one pair every 6 m.
        if (i % 3 == 1)
            for (float side : {-0.5f, 0.5f})
                b.Bar(wood, {side * width, -depth, z}, {side * width, 0.8f, z}, 0.28f, 5);
    }
    return b.Collide({0, -1.0f, length * 0.5f}, {width, 1.0f, length}).Done("Pier", traits::terrain);
}

Structure Freighter()
{
    constexpr float deck = 3.6f;
    StructureBuilder b;
    BoatHull(b, red.Shaded(0.85f), {10.0f, deck, 40.0f});
    const Vec3 bridge = Storeys(b, white, {0, deck, -13.5f}, {7.5f, 6.5f, 6.0f}, [](Wall& wall) {
        wall.Windows({4, 2, 2.2f, 2.9f, {1.2f, 1.1f}, std::nullopt});
    });
    b.Solid(blue, bridge, {8.6f, 0.3f, 6.8f});
    b.Loft({{bridge, Vec2(1.3f), yellow},
            {bridge + axis::up * 2.8f, Vec2(1.2f), ink},
            {bridge + axis::up * 3.6f, Vec2(1.2f)}});
    const Color cargo[] = {blue, yellow, teal, orange, white, leaf};
    // Boxes 0 to 2 form the rear row and 3 to 5 the front one. Boxes 6 and 7 go on the second
    // level, above boxes 0 and 1. The 2.8 spacing leaves 0.2 between containers side by side.
    for (int box = 0; box < 8; ++box)
        RibbedBox(b, cargo[box % 6],
                  {2.8f * float(box % 3 - 1), deck + containerSize.y * float(box / 6), box / 3 == 1 ? 3.0f : -4.6f});
    Aerial(b, {0, deck, 13}, 7.0f);
    return b.Done("Freighter", traits::tower);
}

Structure FishingBoat()
{
    constexpr float deck = 1.2f;
    StructureBuilder b;
    BoatHull(b, teal, {3.6f, deck, 10.0f});
    const Vec3 roof = Storeys(b, white, {0, deck, -0.8f}, {2.3f, 2.2f, 2.8f}, [](Wall& wall) {
        wall.Windows({2, 1, 1.4f, 0, Vec2(0.8f), std::nullopt});
    });
    b.Slab(red, roof, {2.7f, 0.2f, 3.2f}).Bar(yellow, roof + axis::back * 0.6f, roof + Vec3(0, 1.3f, -0.6f), 0.3f, 6);
    Flag(b, orange, {0, deck, 2.4f}, 4.5f);
    return b.Done("Boat", traits::house);
}

Structure SailingBoat()
{
    constexpr float deck = 0.8f;
    StructureBuilder b;
    BoatHull(b, blue, {2.6f, deck, 8.0f});
    b.Solid(wood, {0, deck, 0.6f}, {0.16f, 8.6f, 0.16f});
    // Both sails are drawn flat on either side of the mast. The 100 degree turn swings them to
    // within 10 degrees of the boat's centre line.
    b.At({0, deck, 0.6f}, Yaw(-100), [&] {
        b.Use(white).Extrude({{-0.05f, 1}, {-0.05f, 8.4f}, {-4.0f, 1}}, 0.06f);
        b.Use(red).Extrude({{0.05f, 0.6f}, {0.05f, 7.2f}, {3.0f, 0.4f}}, 0.06f);
    });
    return b.Done("Boat", traits::house);
}

Structure MooringPost()
{
    StructureBuilder b;
    // The yellow cap begins at 0.5, where the post ends.
    b.Turned(ink, {}, {{0.35f, 0}, {0.22f, 0.5f}}, 6).Turned(yellow, {}, {{0.4f, 0.5f}, {0.3f, 0.72f}}, 6);
    return b.Collide({}, {0.55f, 0.72f, 0.55f}).Done("Mooring Post", traits::streetProp);
}

} // namespace vorrel::models
