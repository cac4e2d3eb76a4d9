/*
 * Lays out the four tower blocks north of the square, with the climbing course and the showing
 * rooms among them. Paving comes first, then the towers and the other fixed pieces, then the
 * reserved ground. Only after that are posters, planters and kerb furniture fitted into what is
 * left. Positions that the game also needs come from place::, so paint, buildings and reserved
 * areas move together.
 */
#include "content/city/climbing_course.h"
#include "content/city/districts.h"
#include "content/city/kerbside.h"
#include "content/models/city/plants.h"
#include "content/models/city/square_props.h"
#include "content/models/city/story_sites.h"
#include "content/models/city/street_furniture.h"
#include "content/models/city/towers.h"
#include "content/models/palette.h"

namespace vorrel::city {
namespace {

using namespace models;
using namespace palette;

void PutTowers(Layout& layout)
{
    // The south-west block; the groups below are the south-east, north-west and north-east blocks
    // in turn.
    layout.PutOnly(OfficeTower(cream, brick, 2, "VORREL"), OnBlock(-18.5f, 47, south));
    layout.PutOnly(HotelTower(Lerp(pink, orange, 0.3f), white), OnBlock(-39, 47, south));
    layout.PutOnly(SpireTower(sand, teal), OnBlock(-19, 67.5f, east));
    layout.PutOnly(GlassTower(Lerp(glass, teal, 0.5f), 11), OnBlock(-39, 67.5f, west));

    layout.PutOnly(RoundTower(teal, 8), OnBlock(18.5f, 47, south));
    // Set from the climbing wall's place rather than by map coordinates: 8.6 ahead of it and
    // turned half round to face it.
    layout.PutOnly(ClimbingTower(), place::climbingWall.Offset({0, 0, 8.6f}, south));
    layout.PutOnly(GlassTower(Lerp(glass, blue, 0.35f), 14), OnBlock(19, 67.5f, west));
    layout.PutOnly(OfficeTower(brick, cream, 3, "NEWS"), OnBlock(39, 67.5f, east));

    layout.PutOnly(StackedTower(), OnBlock(-19.5f, 101, east));
    layout.PutOnly(RoundTower(red, 12), OnBlock(-39.5f, 100.5f, south));
    layout.PutOnly(OfficeTower(Lerp(teal, white, 0.3f), white, 3, "BANK"), OnBlock(-18.5f, 120.5f, east));
    layout.PutOnly(HotelTower(Lerp(yellow, white, 0.3f), teal), OnBlock(-39.5f, 120, north));

    // Only two towers here, both at x = 37, because the showing rooms and their forecourt take the
    // western part of the block.
    layout.PutOnly(SpireTower(Lerp(brick, white, 0.25f), slate), OnBlock(37, 100.5f, south));
    layout.PutOnly(GlassTower(Lerp(glass, pink, 0.45f), 9), OnBlock(37, 120, north));
}

void PutShowingRooms(Layout& layout)
{
    // Colours and letters go to the rooms by index, so a fifth room would need a fifth entry here.
    const std::pair<Color, const char*> looks[] = {{red, "A"}, {orange, "B"}, {teal, "C"}, {blue, "D"}};
    for (std::size_t i = 0; i < place::showingRooms.size(); ++i)
        layout.PutOnly(
            ShowingRoom(place::showingRoomInside, place::showingRoomDoorway, looks[i].first, looks[i].second),
            place::showingRooms[i]);
    // Keeps a strip 12 by 34 free. The trees stand 5 east of its edge, each turned differently by
    // its z: 97 gives 679 degrees, which is 319.
    layout.Reserve({{7.0f, 93.0f}, {19.0f, 127.0f}});
    for (float z : {97.0f, 110.0f, 123.0f})
        layout.Put(Shared<RoundTree>(), {24.0f, z}, z * 7.0f);
}

void PaintShowingRooms(GroundPainter& paint)
{
    for (const Place& room : place::showingRooms)
        paint.Use(red.Shaded(0.85f)).Line(OnMap(room.position), OnMap(room.Offset({0, 0, 7}).position), 2.4f);
    paint.Use(yellow).Hoop(OnMap(place::showingRoomPanel.position), 0.8f, 1.1f, 12);
}

void PaintClimbingWall(GroundPainter& paint)
{
    paint.Use(blue).Patch(Area::Around(OnMap(place::climbingWall.position), {3.0f, 1.2f}));
    // Still in the blue set above. The strip is 1.2 by 12, and TowersLayout() reserves the same
    // length but a width of 8.
    paint.Patch(Area::Around(OnMap(place::movingLedge.position), {1.2f, 12.0f}));
}

} // namespace

Layout TowersLayout()
{
    Layout layout;
    layout.Pave(block::towersSouthWest);
    layout.Pave(block::towersSouthEast, PaintClimbingWall);
    layout.Pave(block::towersNorthWest);
    layout.Pave(block::towersNorthEast, PaintShowingRooms);
    PutTowers(layout);
    PutShowingRooms(layout);
    PutClimbingCourse(layout);
    // Must come before the loop below, or the pieces placed there if free could take this ground.
    layout.Reserve(Area::Around(OnMap(place::climbingWall.position), {5.0f, 8.0f}));
    layout.Reserve(Area::Around(OnMap(place::movingLedge.position), {8.0f, 12.0f}));

    layout.PutOnly(Shelter("BUS", teal), OnBlock(-29, 37, south));
    layout.Put(Shared<PhoneBox>(), {28.0f, 38.5f}, south);
    for (const Block& block :
         {block::towersSouthWest, block::towersSouthEast, block::towersNorthWest, block::towersNorthEast}) {
        const Vec2 middle = block.area.Centre();
        // These give way to whatever is there already: a block whose middle or one of whose four
        // points 16 out is taken goes without that piece. FurnishKerbs follows, so it works round
        // them.
        layout.PutIfFree(Shared<PosterColumn>(), middle);
        for (float heading : {north, east, south, west})
            layout.PutIfFree(Shared<Planter>(), Towards(middle, heading, 16.0f));
        FurnishKerbs(layout, block, &Shared<Poplar>());
    }
    return layout;
}

} // namespace vorrel::city
