/*
 * Lays out the blocks along the high street, from the town hall to the bike show, as one Layout.
 * HighStreetLayout paves each block first, some with a painter function for their markings, then
 * puts the terraces, the stations and the bike show. Kerb furniture and scattered trees come last,
 * after the buildings and the reserved areas. Many pieces are placed by their offset from a shared
 * `place`, so the paint, the reserved ground and the props there follow it when it moves.
 */
#include "content/city/districts.h"
#include "content/city/kerbside.h"
#include "content/models/city/civic_buildings.h"
#include "content/models/city/loose_props.h"
#include "content/models/city/plants.h"
#include "content/models/city/shops.h"
#include "content/models/city/square_props.h"
#include "content/models/city/street_furniture.h"
#include "content/models/palette.h"

namespace vorrel::city {
namespace {

using namespace models;
using namespace palette;

/// Fills lots in turn with shops and town houses, so that neighbours differ.
class Terraces {
public:
    explicit Terraces(Layout& target) : layout(target) {}

    /// That many lots from `first`, going to the right as seen from the street.
    void Shops(const Vec2& first, float facing, int lots)
    {
        // The namespace is needed here: inside this class, plain `Shops` names the method.
        Fill(Shared<models::Shops>(), nextShop, first, facing, lots);
    }
    void Homes(const Vec2& first, float facing, int lots) { Fill(Shared<TownHouses>(), nextHome, first, facing, lots); }

private:
    void Fill(const std::vector<Structure>& kinds, std::size_t& next, const Vec2& first, float facing, int lots)
    {
        // The heading 90 degrees left of `facing` is the right-hand side for someone who looks at
        // the fronts: a row that faces north starts at its east end and runs west. `next` is the
        // caller's counter, so a row goes on with the kind after the last row's final one. `kinds`
        // must not be empty, as its size divides.
        for (int lot = 0; lot < lots; ++lot)
            layout.Put(kinds[next++ % kinds.size()], Towards(first, facing - 90.0f, terraceLot * float(lot)), facing);
    }

    Layout& layout;
    std::size_t nextShop = 0;
    std::size_t nextHome = 0;
};

void PutTerraces(Layout& layout)
{
    // One object serves every row, because its counters carry over: the first row takes shops 0 to
    // 2 and the next starts at 3, wrapping round at the end of the list. Adding a lot to one row
    // or changing the order of the calls therefore changes the shops or homes in all later rows of
    // that sort.
    Terraces terraces(layout);
    layout.PutOnly(Bakery(), place::bread.Offset({0, 0, -5.9f}));
    terraces.Shops({40.5f, 4.0f}, west, 3);
    terraces.Shops({67.5f, 13.5f}, north, 3);
    terraces.Shops({67.5f, -14.5f}, east, 3);
    terraces.Homes({49.5f, -15.5f}, south, 2);

    layout.PutOnly(TownHall(), OnBlock(-43, -1, east));
    terraces.Shops({-40.5f, 13.5f}, north, 4);
    terraces.Shops({-67.5f, -15.5f}, south, 4);
    terraces.Homes({-67.5f, 3.5f}, west, 2);

    terraces.Shops({13.5f, -40.5f}, north, 4);
    terraces.Homes({-13.5f, -67.5f}, south, 4);
    terraces.Shops({15.5f, -58.5f}, east, 2);
    terraces.Homes({-15.5f, -49.5f}, west, 2);

    terraces.Shops({119.5f, 13.5f}, north, 4);
    terraces.Shops({68.5f, 42.5f}, south, 3);
    terraces.Shops({122.0f, 42.5f}, south, 3);
    terraces.Homes({40.5f, -67.5f}, south, 4);
}

void PaintBay(GroundPainter& paint, const Place& bay, const Color& color)
{
    // Only the bay's position counts, not its heading, so the size is taken along the map's axes.
    // Coat 2 keeps the lines above the asphalt.
    paint.Use(color, 2).Border(Area::Around(OnMap(bay.position), place::parkingBaySize), 0.12f);
}

void PaintCarPark(GroundPainter& paint)
{
    paint.Use(asphalt.Shaded(1.15f)).Patch({block::carPark.Plot().min, {block::carPark.Plot().max.x, 7.5f}});
    for (const Place& bay : place::parkingBays)
        PaintBay(paint, bay, white);
    paint.Use(yellow, 2).Dashes({90.0f, -6.5f}, {122.0f, -6.5f}, 0.2f, 1.5f);
}

void PaintForecourts(GroundPainter& paint)
{
    // A strip 36 m by 7.2 m, measured back from the plot's max corner, so it stays in that corner
    // if the block changes size.
    paint.Use(asphalt.Shaded(1.15f))
        .Patch({block::stations.Plot().max - Vec2(36.0f, 7.2f), block::stations.Plot().max});
    PaintBay(paint, place::policeCar, blue.Shaded(1.15f));
    PaintBay(paint, place::fireEngine, yellow);
}

void PaintBikeShow(GroundPainter& paint)
{
    // Both hoops can share coat 2, since the yellow one ends at 2.15 m and the striped one starts
    // at 2.9 m; the disc beneath both has coat 1.
    const Vec2 centre = OnMap(place::specialBike.position);
    paint.Use(ink)
        .Disc(centre, 3.6f)
        .Use(red, 2)
        .Hoop(centre, 2.9f, 3.6f, 20, white)
        .Use({yellow, 0.4f}, 2)
        .Hoop(centre, 2.0f, 2.15f);
}

void PutStations(Layout& layout)
{
    // Placed from its door, so that the two cannot drift apart.
    layout.PutOnly(PoliceStation(), place::policeStationDoor.Offset({0, 0, -7.2f}));
    layout.PutOnly(FireStation(), OnBlock(63, -49.2f));
    for (const Place& vehicle : {place::policeCar, place::fireEngine})
        layout.Reserve(Area::Around(OnMap(vehicle.position), {7.0f, 14.0f}));
    // Turns of 450 to 504 degrees, which are headings of 90 to 144, set each cone 18 degrees round
    // from the last.
    for (float x : {50.0f, 52.0f, 54.0f, 56.0f})
        layout.Put(Shared<TrafficCone>(), {x, -39.0f}, x * 9.0f);
    layout.Put(Shared<FlagPole>(), {54.6f, -43.0f});
}

void PutBikeShow(Layout& layout)
{
    const Place& bike = place::specialBike;
    layout.PutOnly(Signboard("SPEED", red), bike.Offset({0, 0, -4.6f}));
    layout.Reserve(Area::Around(OnMap(bike.position), {9.0f, 16.0f}));
    for (float side : {-1.0f, 1.0f}) {
        layout.Put(Shared<FlagPole>(), bike.Offset({side * 4.5f, 0, -3.5f}));
        layout.Put(Shared<RoundTree>(), bike.Offset({side * 10.0f, 0, -3.0f}));
        layout.Put(Shared<CafeTable>(), bike.Offset({side * 9.0f, 0, 2.5f}));
    }
}

} // namespace

Layout HighStreetLayout()
{
    Layout layout;
    layout.Pave(block::townHall);
    layout.Pave(block::market);
    // The smaller cream disc lies a coat higher and leaves a ring of orange 0.3 m wide.
    layout.Pave(block::bakery, [](GroundPainter& paint) {
        paint.Use(orange)
            .Disc(OnMap(place::bread.position), 1.2f, 12)
            .Use(cream, 2)
            .Disc(OnMap(place::bread.position), 0.9f, 12);
    });
    layout.Pave(block::carPark, PaintCarPark);
    layout.Pave(block::stations, PaintForecourts);
    layout.Pave(block::eastParade, PaintBikeShow);

    PutTerraces(layout);
    PutStations(layout);
    PutBikeShow(layout);
    layout.Reserve(Area::Around(OnMap(place::bread.position), {4.0f, 7.0f}));
    // Has the car park's yellow dashes, at y -6.5, along its middle, with 4.5 m on either side.
    layout.Reserve({{85.0f, -11.0f}, {127.0f, -2.0f}});
    layout.Reserve({{89.0f, -23.0f}, {123.0f, -12.0f}});
    layout.PutOnly(Signboard("PARKING", blue), OnBlock(106, -20.6f, south));
    layout.PutOnly(Shelter("TRAM", red), place::tram.Offset({-8.4f, kerbHeight, 7.0f}, east));
    layout.PutOnly(Shelter("BUS", teal), OnBlock(0, -34.2f));
    StackCrates(layout, {54.0f, -1.0f}, east, 2);
    layout.Reserve(Area::Around({-34.0f, -1.0f}, {4.0f, 11.0f})); // Before the town hall.
    // One y serves for every x, as the street runs east and west.
    for (float x : {-42.5f, 43.0f, 64.0f, 97.0f, 115.0f})
        layout.Put(Shared<Bunting>(), Place{{x, kerbHeight, highStreet.from.y}, east});

    for (const Block& block :
         {block::townHall, block::market, block::bakery, block::carPark, block::stations, block::eastParade})
        FurnishKerbs(layout, block, &Shared<Planter>());
    // The deep inset keeps these trees in the middle of the block, away from the fronts along its
    // edges.
    for (const Block& block : {block::townHall, block::market, block::bakery})
        layout.Scatter(Shared<RoundTree>(), block.Plot().Inset(11.0f), 3);
    return layout;
}

} // namespace vorrel::city
