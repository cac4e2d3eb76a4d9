/*
 * Builds a fixed set of family houses in three shapes, plus a beach hut. Each house shape calls
 * Walls for the decorated box and then adds roofs, chimneys and extras measured from the point it
 * returns. The shapes take their colours as one value, so Houses gets its variety by pairing the
 * same three functions with different colours.
 */
#include "content/models/city/houses.h"

#include "content/models/city/building_parts.h"

namespace vorrel::models {
namespace {

using namespace palette;

struct HouseColors {
    Color wall;
    Color tiles;
    Color door;
};

/// Shuttered windows all round, and a door in the middle of the front.
Vec3 Walls(StructureBuilder& b, const HouseColors& colors, const Vec3& base, const Vec2& plan, int floors)
{
    // One floor gives walls 3.3 high and two give 6.2. The same 2.9 storey height spaces the
    // windows below, so the two have to change together.
    return Storeys(b, colors.wall, base, {plan.x, 0.4f + 2.9f * float(floors), plan.y}, [&](Wall& wall) {
        wall.Pane(colors.wall.Shaded(0.72f), {0, 0.25f}, {wall.width, 0.5f});
        if (wall.side != Wall::Front) {
            wall.Windows({2, floors, 1.8f, 2.9f, {1.2f, 1.3f}});
            return;
        }
        wall.Door(0, colors.door);
        for (int floor = 0; floor < floors; ++floor) {
            for (float side : {-0.31f, 0.31f}) {
                // The windows are placed by share of the width to leave the middle for the door:
                // on a wall of 8.6 they are 2.67 to each side. Their heights are 1.8 and 4.7,
                // level with those of the other walls.
                const Vec2 at(side * wall.width, 1.8f + 2.9f * float(floor));
                wall.Window(at, {1.1f, 1.3f});
                // Shutters are centred 0.9 from the window's middle, outside its half width of
                // 0.55.
                for (float shutter : {-0.9f, 0.9f})
                    wall.Pane(colors.door, at + Vec2(shutter, 0), {0.38f, 1.5f});
            }
        }
    });
}

Structure Cottage(const HouseColors& colors)
{
    constexpr Vec2 plan{8.6f, 6.4f};
    StructureBuilder b;
    const Vec3 top = Walls(b, colors, {}, plan, 1);
    GableRoof(b, colors.tiles, colors.wall, top, plan, 3.0f, Ridge::SideToSide);
    // The dormer starts inside the front slope. Its back stays buried in the roof, while its front
    // face stands clear for the window.
    const Vec3 dormer = top + Vec3(0, 0.4f, 1.7f);
    b.Slab(colors.wall, dormer, {2.2f, 1.6f, 2.4f});
    OneWall(b, dormer, {4.0f, 2.4f}, Wall::Front, [](Wall& wall) { wall.Window({0, 1.0f}, {1.1f, 0.8f}); });
    GableRoof(b, colors.tiles, colors.wall, dormer + Vec3(0, 1.6f, 0), {2.2f, 2.4f}, 0.8f, Ridge::FrontToBack);
    // Starts inside the back slope and ends at 4.1 above the eaves, higher than the roof's ridge
    // at 3.3.
    Chimney(b, top + Vec3(2.9f, 1.5f, -0.8f), 2.4f);
    return b.Done("House", traits::house);
}

Structure PorchHouse(const HouseColors& colors)
{
    constexpr Vec2 plan{7.4f, 6.8f};
    StructureBuilder b;
    const Vec3 top = Walls(b, colors, {}, plan, 2);
    GableRoof(b, colors.tiles, colors.wall, top, plan, 2.8f, Ridge::FrontToBack);
    // Reusing the plan at the height of the eaves puts the round window on the gable, which faces
    // the front because the ridge runs front to back.
    OneWall(b, top, plan, Wall::Front, [](Wall& wall) {
        wall.Disc(white, {0, 0.9f}, 0.65f, 1, 8).Disc(wall.Glass(), {0, 0.9f}, 0.48f, 2, 8);
    });
    // The porch roof is 1.2 deep about z = 4, so its back meets the house wall at 3.4 and its
    // front is carried by the two posts.
    GableRoof(b, colors.tiles, white, {0, 2.8f, 4.0f}, {2.2f, 1.2f}, 0.8f, Ridge::FrontToBack);
    for (float x : {-1.0f, 1.0f})
        b.Slab(white, {x, 0, 4.45f}, {0.16f, 2.8f, 0.16f});
    Chimney(b, top + Vec3(-1.8f, 0.8f, -1.5f), 2.4f);
    return b.Done("House", traits::house);
}

Structure GarageHouse(const HouseColors& colors)
{
    constexpr Vec2 plan{6.6f, 7.0f};
    StructureBuilder b;
    // Moved left so that the house and garage meet at x = 1.8 and together span -4.8 to 4.8,
    // centred on the origin.
    const Vec3 top = Walls(b, colors, {-1.5f, 0, 0}, plan, 2);
    HippedRoof(b, colors.tiles, top, plan + 0.3f, 2.4f, 0.15f);
    Chimney(b, top + Vec3(1.5f, 0.6f, -1), 2.2f);
    const Vec3 garage = Storeys(b, colors.wall.Shaded(0.92f), {3.3f, 0, 0.2f}, {3.0f, 2.9f, 6.0f}, [](Wall& wall) {
        if (wall.side == Wall::Front)
            for (int slat = 0; slat < 4; ++slat)
                wall.Pane(white, {0, 0.3f + 0.58f * float(slat)}, {2.4f, 0.52f}, 2);
    });
    b.Solid(colors.tiles, garage, {3.3f, 0.2f, 6.4f});
    return b.Done("House", traits::house);
}

} // namespace

std::vector<Structure> Houses()
{
    return {
        Cottage({cream, brick, teal}),
        PorchHouse({Lerp(blue, white, 0.6f), slate, red}),
        GarageHouse({Lerp(yellow, white, 0.45f), brick, blue}),
        Cottage({Lerp(pink, white, 0.35f), slate, leaf}),
        PorchHouse({white, red.Shaded(0.9f), teal}),
        GarageHouse({brick, teal.Shaded(0.8f), yellow}),
        PorchHouse({Lerp(teal, white, 0.5f), wood, orange}),
    };
}

Structure BeachHut()
{
    constexpr Vec2 plan{2.8f, 3.0f};
    StructureBuilder b;
    const Vec3 top = Storeys(b, white, {}, {plan.x, 2.5f, plan.y}, [](Wall& wall) {
        // Four darker boards of 0.36 with gaps of about the same width make the stripes, repeated
        // on all four walls.
        for (float x : {-1.1f, -0.37f, 0.37f, 1.1f})
            wall.Pane(white.Shaded(0.8f), {x, 1.25f}, {0.36f, 2.5f});
        if (wall.side == Wall::Front)
            wall.Door(0, slate, {1.0f, 2.0f});
    });
    GableRoof(b, steel, white, top, plan, 1.0f, Ridge::FrontToBack);
    return b.Done("Beach Hut", {.durability = 0.5f, .drawDistance = 130.0f});
}

} // namespace vorrel::models
