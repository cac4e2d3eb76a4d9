/*
 * Fills three blocks with houses, six to a block, in two rows that face the pavements to the north
 * and south. LotsOf gives places at the pavement, and PutBlock sets the path, the house and the
 * garden by offsets from them, in which negative z leads into the plot. One house number runs
 * through all the blocks and picks both the kind of house and its fence or hedge.
 */
#include "content/city/districts.h"
#include "content/city/kerbside.h"
#include "content/models/city/farm_models.h"
#include "content/models/city/houses.h"
#include "content/models/city/plants.h"
#include "content/models/palette.h"

namespace vorrel::city {
namespace {

using namespace models;
using namespace palette;

constexpr float lotWidth = 12.0f;
constexpr float frontGarden = 7.5f; ///< From the pavement to the middle of the house.

/// Three lots along the north side and three along the south, at the pavement and facing it.
std::vector<Place> LotsOf(const Block& block)
{
    const Area plot = block.Plot();
    std::vector<Place> lots;
    for (float along : {-lotWidth, 0.0f, lotWidth}) {
        lots.push_back(OnBlock(plot.Centre().x + along, plot.max.y, north));
        lots.push_back(OnBlock(plot.Centre().x + along, plot.min.y, south));
    }
    return lots;
}

void PutGarden(Layout& layout, const Place& lot, bool isFenced)
{
    // Keeps the way to the door free. The size is not turned with the lot, which suits lots that
    // face north or south.
    layout.Reserve(Area::Around(OnMap(lot.position), {3.0f, 8.0f}));
    for (float side : {-1.0f, 1.0f}) {
        layout.Put(isFenced ? Shared<PicketFence>() : Shared<Hedge>(), lot.Offset({side * 3.9f, 0, -0.5f}));
        layout.Put(Shared<Flowers>(), lot.Offset({side * 3.0f, 0, -2.4f}, side * 70.0f));
    }
}

void PutBlock(Layout& layout, const Block& block, std::size_t& houseNumber)
{
    const std::vector<Place> lots = LotsOf(block);
    // The painter borrows `lots`, which lasts only until PutBlock returns. Each path runs on to
    // the middle of the house, so no gap shows at the front.
    layout.Pave(block, [&](GroundPainter& paint) {
        for (const Place& lot : lots)
            paint.Use(sand).Line(OnMap(lot.position), OnMap(lot.Offset({0, 0, -frontGarden}).position), 1.8f);
    });
    const std::vector<Structure>& houses = Shared<Houses>();
    for (const Place& lot : lots) {
        layout.Put(houses[houseNumber++ % houses.size()], lot.Offset({0, 0, -frontGarden}));
        // The number has already gone up, so the first house counts as 1; houses 3, 6, 9 and so on
        // get hedges.
        PutGarden(layout, lot, houseNumber % 3 != 0);
    }
    const Area plot = block.Plot().Inset(0.5f);
    for (float x : {plot.min.x, plot.max.x})
        layout.PutRun(Shared<Hedge>(), {x, plot.Centre().y - 6.0f}, {x, plot.Centre().y + 6.0f});
    const Area backGardens = Area::Around(plot.Centre(), {30.0f, 10.0f});
    layout.Scatter(Shared<AppleTree>(), backGardens, 2);
    layout.Scatter(Shared<Pine>(), backGardens, 2);
    // With the inset above, this keeps bushes 2 m from the plot's edge.
    layout.Scatter(Shared<Bush>(), plot.Inset(1.5f), 5);
    FurnishKerbs(layout, block, &Shared<RoundTree>());
}

} // namespace

Layout HomesLayout()
{
    Layout layout;
    // Lives outside the loop so that the second block goes on from 6 and the third from 12.
    std::size_t houseNumber = 0;
    for (const Block& block : {block::homesNorth, block::homesWest, block::homesEast})
        PutBlock(layout, block, houseNumber);
    return layout;
}

} // namespace vorrel::city
