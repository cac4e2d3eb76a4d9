/*
 * Lays out the park block, from its painted ground to its planting. `ParkLayout` works from fixed
 * to flexible: whatever has a set place is put or reserved first, and then `FurnishKerbs` and
 * `Scatter` fill what is still free. Painting and reserving read the same `paths` and places, so a
 * path that is moved takes its clear strip along.
 */
#include "content/city/districts.h"
#include "content/city/kerbside.h"
#include "content/models/city/loose_props.h"
#include "content/models/city/plants.h"
#include "content/models/city/play_models.h"
#include "content/models/city/square_props.h"
#include "content/models/city/story_sites.h"
#include "content/models/city/street_furniture.h"
#include "content/models/palette.h"

namespace vorrel::city {
namespace {

using namespace models;
using namespace palette;

constexpr float pathWidth = 3.0f;
constexpr float pondWalk = place::pondRadius + 4.0f;
constexpr float playgroundRadius = 10.0f;

// Has to stay above `paths`, which is initialised from it in file order.
const Vec2 pond = OnMap(place::pond.position);

/// Straight paths, each from its west or south end.
const std::array paths{
    Area{{pond.x + pondWalk, pond.y}, {block::park.Plot().max.x, pond.y}},
    Area{{block::park.Plot().min.x, pond.y}, {pond.x - pondWalk, pond.y}},
    Area{{pond.x, block::park.Plot().min.y}, {pond.x, pond.y - pondWalk}},
    Area{{pond.x, pond.y + pondWalk}, {pond.x, block::park.Plot().max.y}},
    Area{{place::boardGameDoor.position.x, pond.y}, OnMap(place::boardGameDoor.position)},
    Area{{place::cubePuzzleDoor.position.x, pond.y}, OnMap(place::cubePuzzleDoor.position)},
};

void PaintPark(GroundPainter& paint)
{
    paint.Use(cream.Shaded(0.96f)).Hoop(pond, pondWalk - pathWidth * 0.5f, pondWalk + pathWidth * 0.5f, 24);
    // Goes on with the cream chosen for the hoop, so no other `Use` may come between.
    for (const Area& path : paths)
        paint.Line(path.min, path.max, pathWidth);
    for (const Place& door : {place::boardGameDoor, place::cubePuzzleDoor})
        paint.Use(yellow, 2).Patch(Area::Around(OnMap(door.position), {2.4f, 2.0f}));
    const Vec2 playground = OnMap(place::playground.position);
    paint.Use(sand)
        .Disc(playground, playgroundRadius)
        .Use(orange, 2)
        .Hoop(playground, playgroundRadius - 0.5f, playgroundRadius, 20, white);
    paint.Use(Lerp(wood, sand, 0.6f)).Disc(OnMap(place::nestedRhino.position), 7.0f, 14);
    paint.Use(Lerp(grass, yellow, 0.25f)).Disc(OnMap(place::parkAnimals.position), 7.0f, 14);
}

void PutPlayground(Layout& layout)
{
    // The rides are offset from the same place that the sand is painted round, so they move
    // together.
    const Place& middle = place::playground;
    layout.Put(Shared<Swings>(), middle.Offset({-4.0f, 0, 4.5f}, -30.0f));
    layout.Put(Shared<Slide>(), middle.Offset({5.0f, 0, 4.0f}, south));
    layout.Put(Shared<Seesaw>(), middle.Offset({2.0f, 0, -6.0f}));
    layout.Put(Shared<Roundabout>(), middle.Offset({-5.0f, 0, -3.0f}));
    layout.Put(Shared<BeachBall>(), middle);
    layout.Reserve(Area::Around(OnMap(middle.position), Vec2(2.0f * playgroundRadius)));
}

} // namespace

Layout ParkLayout()
{
    Layout layout;
    layout.Pave(block::park, PaintPark);
    layout.PutOnly(Pond(place::pondRadius), place::pond);
    layout.Reserve(Area::Around(pond, Vec2(2.0f * pondWalk + 2.0f)));
    // These areas are lines without width, so the negative inset of 1.8 m makes strips 3.6 m wide
    // over the 3 m paths.
    for (const Area& path : paths)
        layout.Reserve(path.Inset(-pathWidth * 0.6f));
    // `Put` ignores the square reserved above. Both rings stand 0.6 m outside the walk's outer
    // edge: benches at 45, 135, 225 and 315 degrees, midway between the four paths, and lamps at
    // 12, 102, 192 and 282, a little clockwise of them.
    PutCircle(layout, Shared<Bench>(), pond, pondWalk + 2.1f, 4, 45.0f);
    PutCircle(layout, Shared<StreetLamp>(), pond, pondWalk + 2.1f, 4, 12.0f);
    PutPlayground(layout);

    layout.PutOnly(BoardGameBooth(), place::boardGameDoor.Offset({0, 0, -3.5f}));
    layout.PutOnly(CubePuzzleBooth(), place::cubePuzzleDoor.Offset({0, 0, -3.5f}));
    layout.Reserve({{-91.0f, pond.y}, {-66.0f, place::boardGameDoor.position.z}});
    // One gate is in line with the path east of the pond, the other with the path south of it. The
    // 9 m squares keep kerb furniture and trees out of the openings.
    for (const Place& gate : {OnBlock(-65.5f, pond.y, east), OnBlock(pond.x, 39.5f, south)}) {
        layout.PutOnly(Gateway("PARK", {5.0f, 4.0f}, cream, leaf, traits::house), gate);
        layout.Reserve(Area::Around(OnMap(gate.position), Vec2(9.0f)));
    }
    PutCircle(layout, Shared<Rock>(), OnMap(place::nestedRhino.position), 7.6f, 7, 115.0f);
    layout.PutOnly(Signboard("RHINO", wood), place::nestedRhino.Offset({3.5f, 0, 9.5f}));
    for (const Place& animals : {place::nestedRhino, place::parkAnimals})
        layout.Reserve(Area::Around(OnMap(animals.position), Vec2(13.0f)));
    for (const Vec2& at : {Vec2(-96, 44), Vec2(-97, 82)})
        layout.Put(Shared<PicnicTable>(), at, 30.0f);

    // Comes before the scattering, so that lawn trees can't take the places of lamps and signs.
    FurnishKerbs(layout, block::park, &Shared<RoundTree>());
    const Area lawns = block::park.Plot().Inset(1.5f);
    // Trees go before bushes and flowers, which take the gaps that are left. The counts are upper
    // limits: on crowded lawns fewer find room.
    layout.Scatter(Shared<BlossomTree>(), lawns, 10);
    layout.Scatter(Shared<RoundTree>(), lawns, 12);
    layout.Scatter(Shared<Pine>(), lawns, 9);
    layout.Scatter(Shared<Bush>(), lawns, 18);
    layout.Scatter(Shared<Flowers>(), lawns, 45);
    return layout;
}

} // namespace vorrel::city
