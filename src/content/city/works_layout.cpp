/*
 * Lays out the power plant and harbour blocks: their painted ground, buildings, props, ships and
 * kerbs. WorksLayout makes one Layout and passes it by reference through the Put functions, which
 * add to it in turn. The ground is painted by callbacks given to Pave, with PaintHarbour painting
 * the airstrip too. Structures built on the spot go in with PutOnly, while those taken from Shared
 * go in with Put.
 */
#include "content/city/districts.h"
#include "content/city/island_ground.h"
#include "content/city/kerbside.h"
#include "content/models/city/harbour_models.h"
#include "content/models/city/loose_props.h"
#include "content/models/city/plants.h"
#include "content/models/city/story_sites.h"
#include "content/models/city/street_furniture.h"
#include "content/models/city/works_buildings.h"
#include "content/models/city/yard_props.h"
#include "content/models/palette.h"

namespace vorrel::city {
namespace {

using namespace models;
using namespace palette;

constexpr float runwayLength = 128.0f;
constexpr float runwayWidth = 16.0f;

void PaintAirstrip(GroundPainter& paint)
{
    auto at = [](float across, float along) { return OnMap(place::airstrip.Offset({across, 0, along}).position); };
    // Starts 16 behind the place, towards the hangar at -25, so the asphalt is 144 long in all.
    paint.Use(asphalt).Line(at(0, -16), at(0, runwayLength), runwayWidth);
    paint.Use(white, 2).Dashes(at(0, 10), at(0, runwayLength - 10), 0.6f, 6.0f);
    // Drawn across the runway, wide short dashes become threshold stripes. They cover 0 to 6 and
    // 121 to 127, clear of the centre line's 10 to 118.
    for (float along : {3.0f, runwayLength - 4.0f})
        paint.Dashes(at(-6.5f, along), at(6.5f, along), 6.0f, 1.0f);
    for (float across : {-7.4f, 7.4f})
        paint.Use({yellow, 0.0f, 1.0f}, 2).Dashes(at(across, 0), at(across, runwayLength), 0.35f, 3.0f);

    const Vec2 helipad = OnMap(place::helipad.position);
    PaintPad(paint, place::helipad, 6.0f, teal);
    paint.Use(white, 3).Patch(Area::Around(helipad, {3.0f, 0.8f}));
    for (float x : {-1.7f, 1.7f})
        paint.Patch(Area::Around(helipad + Vec2(x, 0), {0.8f, 5.5f}));
}

void PaintHarbour(GroundPainter& paint)
{
    paint.Use(indigo.Shaded(1.5f)).Disc(OnMap(place::timePortal.position), 8.5f, 24);
    paint.Use({cyan, 0.5f}, 2).Hoop(OnMap(place::timePortal.position), 7.8f, 8.1f, 24);
    PaintPad(paint, place::timePortalPlates[0], 2.6f, indigo);
    PaintPad(paint, place::robot, 4.6f, slate);
    for (const Place& plate : place::robotPlates)
        PaintPad(paint, plate, 2.2f, slate);
    paint.Use(yellow).Dashes({147.0f, -147.0f}, {147.0f, -86.0f}, 0.8f, 1.2f);
    // The second patch is the floor under PutContainers' rows, at x 114 to 127 and z -96 to -116,
    // so move them together.
    paint.Use(Lerp(slate, steel, 0.6f))
        .Patch({{14.5f, -115.0f}, {45.5f, -90.0f}})
        .Patch({{111.0f, -121.0f}, {130.0f, -91.0f}});
    paint.Use(grass).Patch({{2.0f, -145.0f}, {143.0f, -141.6f}}).Patch({{16.0f, -124.4f}, {132.0f, -121.2f}});
    PaintAirstrip(paint);
}

void PutPowerPlant(Layout& layout)
{
    layout.Pave(block::powerPlant, [](GroundPainter& paint) {
        for (const Place& source : place::powerSources)
            PaintPad(paint, source, 5.0f, slate);
    });
    // Only the building's model; AddWorksCapstan adds the PowerPlant component at the same place.
    layout.PutOnly(PowerPlant(), place::powerPlant);
    // The second row shifts by (-52 + 51) * 0.4 = -0.4, so the barrels do not line up squarely:
    // 100 and 99.6, 112 and 111.6.
    for (float x : {100.0f, 112.0f})
        for (float z : {-51.0f, -52.0f})
            layout.Put(Shared<Barrel>(), {x + (z + 51.0f) * 0.4f, z});
    for (float x : {104.0f, 120.0f})
        layout.Put(Shared<Transformer>(), {x, -53.6f});
    layout.Reserve({{87.0f, -37.0f}, {125.0f, -33.0f}});
    FurnishKerbs(layout, block::powerPlant, nullptr);
}

std::vector<Structure> ContainerStacks()
{
    return {ContainerStack({red, white}), ContainerStack({blue}), ContainerStack({yellow, teal, red}),
            ContainerStack({leaf, orange}), ContainerStack({teal, blue, yellow})};
}

void PutContainers(Layout& layout)
{
    const std::vector<Structure>& stacks = Shared<ContainerStacks>();
    // The count runs on across the rows. With five stacks and four places a row, the rows take 0 1
    // 2 3, 4 0 1 2 and 3 4 0 1, so no column repeats a stack.
    std::size_t count = 0;
    for (float z : {-96.0f, -106.0f, -116.0f})
        for (float x : {114.0f, 117.0f, 124.0f, 127.0f})
            layout.Put(stacks[count++ % stacks.size()], {x, z});
}

void PutYardClutter(Layout& layout)
{
    layout.PutRun(Shared<Barrier>(), {12.5f, -91.0f}, {12.5f, -112.0f});
    layout.PutRun(Shared<Barrier>(), {18.0f, -116.0f}, {42.0f, -116.0f});
    for (const Vec2& at : {Vec2(43, -106), Vec2(62, -106), Vec2(85, -107), Vec2(-21, -98)})
        layout.Put(Shared<PipeStack>(), at);
    // The heading is derived from x, so the drums lie at varied angles that stay the same on each
    // build: 17 gives 425.
    for (const Vec2& at : {Vec2(17, -108), Vec2(18.5f, -111), Vec2(108, -112), Vec2(133, -96), Vec2(62, -119)})
        layout.Put(Shared<CableDrum>(), at, at.x * 25.0f);
    for (float side : {-10.5f, 10.5f})
        layout.Put(Shared<Transformer>(), place::timePortal.Offset({side, 0, -1.0f}));
    for (float x : {70.0f, 90.0f, 110.0f})
        layout.Put(Shared<StreetLamp>(), {x, -122.0f});
    layout.PutOnly(Signboard("PORTAL", indigo), OnBlock(-19, -90.5f));
    layout.PutOnly(Signboard("AIRSTRIP", blue), OnBlock(22, -122.5f));
}

void PutQuay(Layout& layout)
{
    // The pier starts at the island's edge and runs 2 past pierEnd, which has to lie seaward of
    // that edge for a sensible length.
    const float pierLength = place::pierEnd.position.x + 2.0f - islandHalfWidth;
    layout.PutOnly(Pier(pierLength), OnBlock(islandHalfWidth, place::pierEnd.position.z, east));
    for (float z : {-93.0f, -118.0f})
        layout.Put(Shared<Crane>(), {141.0f, z}, east);
    layout.PutOnly(Freighter(), {{156.0f, seaLevel, -64.0f}, south});
    layout.Put(Shared<FishingBoat>(), Place{{162.0f, seaLevel, -110.0f}, east});
    layout.Put(Shared<SailingBoat>(), Place{{169.0f, seaLevel, -98.5f}, west});
    for (float z : {-88.0f, -99.0f, -109.0f, -123.0f})
        layout.Put(Shared<MooringPost>(), {146.0f, z});
    PutContainers(layout);
    StackCrates(layout, {134.0f, -108.0f}, east, 3);
}

} // namespace

// The ring lies over the disc's outer 0.4, so it takes the next coat: a radius of 5 gives a ring
// from 4.6 to 5. The radius must exceed 0.4, and the place's heading is ignored.
void PaintPad(GroundPainter& paint, const Place& place, float radius, const Color& floor, int coat)
{
    const Vec2 centre = OnMap(place.position);
    paint.Use(floor, coat).Disc(centre, radius).Use(yellow, coat + 1).Hoop(centre, radius - 0.4f, radius, 20, ink);
}

Layout WorksLayout()
{
    Layout layout;
    PutPowerPlant(layout);
    layout.Pave(block::harbour, PaintHarbour);
    layout.PutOnly(PortalFrame(place::timePortalRadius), place::timePortal);
    layout.PutOnly(RobotGantry(), place::robot);
    layout.PutOnly(Hangar(), place::airstrip.Offset({0, 0, -25.0f}));
    layout.PutOnly(ControlTower(), OnBlock(12, -118, south));
    layout.PutOnly(Windsock(), OnBlock(40, -122));
    layout.PutOnly(Warehouse(teal, "CARGO"), OnBlock(74, -104));
    layout.PutOnly(Warehouse(brick, "DOCKS"), OnBlock(96, -104));
    for (const Vec2& at : {Vec2(52, -96), Vec2(-19.5f, -113)})
        layout.Put(Shared<OilTank>(), at);
    for (const Vec2& at :
         {Vec2(58.5f, -94), Vec2(59.5f, -94.4f), Vec2(58.8f, -95.2f), Vec2(107, -93), Vec2(107.9f, -93.5f)})
        layout.Put(Shared<Barrel>(), at, 0.0f);
    StackCrates(layout, {85.0f, -93.0f}, north, 2);
    for (float z : {-126.0f, -140.0f})
        layout.Put(Shared<TrafficCone>(), {4.0f, z});
    PutYardClutter(layout);
    PutQuay(layout);
    // Comes after the block's other puts, so the kerbs are furnished on a layout that already
    // holds them.
    FurnishKerbs(layout, block::harbour, nullptr);
    return layout;
}

} // namespace vorrel::city
