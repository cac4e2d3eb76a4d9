/*
 * Assembles the public buildings, each in a fresh builder that Done turns into a named Structure.
 * Most start with a box from Storeys, whose lambda decorates one wall at a time, and then set
 * roofs and fittings on the point it returns. Extra details are placed by repeating the base and
 * plan of the box they belong to, so those numbers have to change together. The lighthouse is the
 * exception, being stacked from turned rings.
 */
#include "content/models/city/civic_buildings.h"

#include "content/models/city/building_parts.h"

namespace vorrel::models {
namespace {

using namespace palette;

void ClockTower(StructureBuilder& b, const Color& wall, const Color& tiles, const Vec3& base, float width, float height)
{
    const Vec3 top = Storeys(b, wall, base, {width, height, width}, [&](Wall& side) {
        // The centre lies half a width below the top, so the dial keeps the same margin above as
        // at the sides: for 4.6 by 8.5 it sits at 6.2 with a radius of 1.5.
        side.Clock({0, height - width * 0.5f}, width * 0.33f);
    });
    HippedRoof(b, tiles, top, Vec2(width + 0.4f), width * 1.1f, 0.04f);
    // The roof peaks at 1.1 widths, so a pole that starts at 1.0 is rooted inside it.
    Flag(b, red, top + axis::up * width, 3.0f);
}

} // namespace

Structure TownHall()
{
    constexpr Vec2 plan{18.5f, 10.0f};
    StructureBuilder b;
    const Vec3 top = Storeys(b, cream, {0, 0, -1}, {plan.x, 9.5f, plan.y}, [](Wall& wall) {
        // Odd sides are the short ones here and get two columns of windows instead of six.
        wall.Windows({wall.side % 2 ? 2 : 6, 2, 2.6f, 4.2f, {1.3f, 2.3f}});
        if (wall.side == Wall::Front)
            wall.Arch(wood, {0, 0}, {2.4f, 4.0f}, 3);
    });
    HippedRoof(b, teal, top, plan, 3.0f, 0.6f);
    // The hipped roof is 3 m high and ends in a flat top of about 11.4 by 6.3, which is what the
    // tower stands on. Changing the rise means changing this offset.
    ClockTower(b, sand, teal, top + axis::up * 3.0f, 4.6f, 8.5f);
    for (float x : {-4.2f, -1.7f, 1.7f, 4.2f})
        b.Turned(white, {x, 0, 5.3f}, {{0.6f, 0}, {0.42f, 0.5f}, {0.36f, 7.4f}}, 6)
            .Collide({x, 0, 5.3f}, {0.7f, 7.4f, 0.7f});
    // The beam rests on the columns at 7.4 and its back touches the front wall at z = 4. The gable
    // above starts at 8.8, which is 7.4 plus the beam's 1.4.
    b.Solid(white, {0, 7.4f, 4.9f}, {10.0f, 1.4f, 1.8f});
    GableRoof(b, teal, white, {0, 8.8f, 4.0f}, {10.0f, 3.6f}, 2.0f, Ridge::FrontToBack);
    OneWall(b, {0, 7.4f, 4.9f}, {10.0f, 1.8f}, Wall::Front, [](Wall& wall) {
        wall.Text(slate, "TOWN HALL", {0, 0.7f}, 0.8f);
    });
    return b.Done("Town Hall", traits::hall);
}

Structure PoliceStation()
{
    constexpr Vec2 plan{15.5f, 11.5f};
    StructureBuilder b;
    const Vec3 top = Storeys(b, white, {}, {plan.x, 9.5f, plan.y}, [](Wall& wall) {
        wall.Pane(policeBlue, {0, 0.5f}, {wall.width, 1.0f}).Windows({4, 2, 2.3f, 4.9f, {1.6f, 1.7f}, policeBlue});
        // Twelve tiles fill the wall exactly: on 15.5 m each is 1.29 wide, and the first is
        // centred at -7.10, so its edge falls on the corner at -7.75. Odd tiles sit one tile
        // height lower, which makes the chequered band.
        for (int check = 0; check < 12; ++check)
            wall.Pane(policeBlue, {wall.width * (float(check) - 5.5f) / 12.0f, check % 2 ? 4.4f : 5.0f},
                      {wall.width / 12.0f, 0.6f});
        if (wall.side == Wall::Front)
            wall.Door(0, policeBlue, {1.7f, 2.7f}).Sign("POLICE", {0, 4.7f}, {8.0f, 1.8f}, policeBlue);
    });
    const Vec3 deck = FlatRoof(b, policeBlue, top, plan);
    const Vec3 badge = deck + Vec3(0, 0, 4.6f);
    b.Use(policeBlue).At(badge, [&] {
        b.Extrude({{-1, 0}, {-2, 1.5f}, {-2, 4}, {0, 4.5f}, {2, 4}, {2, 1.5f}, {1, 0}}, 0.5f);
    });
    // The depth of 0.5 matches the extruded badge, so the stars lie on its front and back.
    BothFaces(b, badge, {8.0f, 0.5f}, [](Wall& wall) { wall.Star({yellow, 0.3f, 1.0f}, {0, 2.3f}, 1.6f); });
    for (const auto& [x, color] : {std::pair{-5.5f, red}, {5.5f, blue}})
        b.Turned({color, 0.7f}, deck + Vec3(x, 0, 4), {{0.7f, 0}, {0.6f, 1.2f}, {0, 1.6f}}, 6);
    Aerial(b, deck + Vec3(-5, 0, -3), 7.0f);
    AirConditioner(b, deck + Vec3(4, 0, -3));
    return b.Done("Police Station", traits::hall);
}

Structure FireStation()
{
    constexpr Vec2 plan{13.0f, 11.5f};
    StructureBuilder b;
    const Vec3 top = Storeys(b, brick, {2, 0, 0}, {plan.x, 9.0f, plan.y}, [](Wall& wall) {
        // The other walls are finished here, and what follows is drawn on the front alone.
        if (wall.side != Wall::Front) {
            wall.Windows({3, 2, 2.6f, 4.2f});
            return;
        }
        for (float x : {-3.1f, 3.1f}) {
            // The red door is 0.7 narrower and 0.35 lower than the white arch, which leaves an
            // even frame of 0.35.
            wall.Arch(white, {x, 0}, {5.2f, 6.0f}).Arch(red, {x, 0}, {4.5f, 5.65f}, 2);
            wall.Pane(wall.Glass(), {x, 3.2f}, {3.6f, 0.9f}, 3);
            for (float y : {0.8f, 1.5f, 2.2f})
                wall.Pane(red.Shaded(0.7f), {x, y}, {4.5f, 0.1f}, 3);
        }
        wall.Sign("FIRE STATION", {0, 7.5f}, {12.0f, 1.7f}, red);
    });
    AirConditioner(b, FlatRoof(b, white, top, plan) + Vec3(3, 0, -2));
    // The hall spans x from -4.5 to 8.5 and the tower from -8.5 to -4.5, so they share an edge
    // without overlapping.
    const Vec3 lookout = Storeys(b, brick.Shaded(0.9f), {-6.5f, 0, 3.2f}, {4.0f, 17.0f, 4.0f}, [](Wall& wall) {
        wall.Arch(ink, {0, 13.2f}, {2.2f, 3.0f})
            .Shape(yellow, {{-0.75f, 13.9f}, {-0.35f, 15.3f}, {0.35f, 15.3f}, {0.75f, 13.9f}}, 3);
        wall.Windows({1, 2, 6.0f, 4.2f, {0.9f, 1.4f}});
        if (wall.side == Wall::Front)
            wall.Door(0, red);
    });
    HippedRoof(b, red, lookout, Vec2(4.4f), 2.8f, 0.05f);
    return b.Done("Fire Station", traits::hall);
}

Structure School()
{
    constexpr Vec2 plan{34.0f, 9.5f};
    StructureBuilder b;
    const Vec3 top = Storeys(b, Lerp(yellow, white, 0.5f), {0, 0, -1}, {plan.x, 8.0f, plan.y}, [](Wall& wall) {
        wall.Pane(brick, {0, 0.45f}, {wall.width, 0.9f}).Windows({wall.side % 2 ? 2 : 8, 2, 2.3f, 3.6f, {2.6f, 1.9f}});
    });
    GableRoof(b, red.Shaded(0.9f), cream, top, plan, 3.0f, Ridge::SideToSide);
    // The tower's front stands at z = 6.1, ahead of the main wall at 3.75, so the door and sign go
    // on the tower.
    ClockTower(b, brick, slate, {0, 0, 2.9f}, 6.4f, 15.5f);
    OneWall(b, {0, 0, 2.9f}, Vec2(6.4f), Wall::Front, [](Wall& wall) {
        wall.Door(0, teal, {2.6f, 3.0f}).Ledge(white, {0, 3.6f}, {4.4f, 0.25f, 1.0f});
        wall.Sign("SCHOOL", {0, 5.0f}, {5.8f, 1.5f}, teal).Window({0, 7.8f}, {2.6f, 1.9f});
    });
    // The chimneys start 1.5 above the eaves, inside the roof, and come out through the back
    // slope.
    for (float x : {-12.0f, 12.0f})
        Chimney(b, top + Vec3(x, 1.5f, -1), 2.6f);
    return b.Done("School", traits::hall);
}

Structure Lighthouse()
{
    constexpr float height = 20.0f;
    constexpr int bands = 5, sides = 10;
    StructureBuilder b;
    for (int band = 0; band < bands; ++band) {
        // Neighbouring bands share a ring, so no gap opens between them. Ring 1 has radius 2.5 at
        // height 4. The cast keeps the division from rounding down to 0.
        auto ring = [&](int n) { return Lerp(Vec2(2.7f, 0), Vec2(1.7f, height), float(n) / bands); };
        b.Hull(band % 2 ? white : red, [&](ModelBuilder& drum) { drum.Lathe({ring(band), ring(band + 1)}, sides); });
    }
    b.Hull(slate, [&](ModelBuilder& gallery) {
        gallery.Lathe({{1.7f, height}, {3, height + 0.8f}, {3, height + 1.2f}}, sides);
    });
    // Matches the top of the gallery's profile; the lamp and its roof are both measured from here.
    const Vec3 deck = axis::up * (height + 1.2f);
    b.Turned({yellow, 0.7f, 1.0f}, deck, {{1.4f, 0}, {1.4f, 2.2f}}).Collide(deck, {2.4f, 3.0f, 2.4f});
    b.Turned(red, deck, {{2, 2.2f}, {0.3f, 3.6f}, {0, 4.6f}});
    b.Slab(white, {0, 0, 2.3f}, {2.0f, 2.9f, 1.2f});
    OneWall(b, {0, 0, 2.3f}, {2.0f, 1.2f}, Wall::Front, [](Wall& wall) { wall.Door(0, teal); });
    return b.Done("Lighthouse", traits::hall);
}

} // namespace vorrel::models
