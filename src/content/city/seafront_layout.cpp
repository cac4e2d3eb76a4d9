/*
 * Builds the layout of the island's edge: three promenades, beaches to the north, south and west,
 * and a quay with mooring posts to the east. Each beach is laid out by the same routine in a frame
 * turned towards its shore, so its numbers mean the same on all three. Props and kerb furniture go
 * in first, then the ground, shore and sea.
 */
#include "content/city/districts.h"
#include "content/city/island_ground.h"
#include "content/city/kerbside.h"
#include "content/models/city/civic_buildings.h"
#include "content/models/city/harbour_models.h"
#include "content/models/city/houses.h"
#include "content/models/city/loose_props.h"
#include "content/models/city/plants.h"
#include "content/models/city/square_props.h"
#include "content/models/city/street_furniture.h"
#include "content/models/palette.h"

namespace vorrel::city {
namespace {

using namespace models;
using namespace palette;

/// A place on the level sand, `along` the shore that lies in that direction, facing the sea.
Place OnBeach(float shore, float along, float fromWall)
{
    // The frame starts at the island's centre and is turned towards the shore, so the third number
    // of the offset runs out to sea and fromWall counts from the sea wall.
    return Place{axis::up * beachTop, shore}.Offset({along, 0, islandHalfWidth + fromWall});
}

void PutBeach(Layout& layout, float shore)
{
    const Color paints[] = {red, yellow, teal, pink, blue};
    for (int i = 0; i < 12; ++i) {
        // The steps run from -135 to 134.5. On the north shore the palms at -12.5 and 12 are left
        // out, but tables and rocks are not: step 6 still puts its rock at 26.
        const float along = -135.0f + 24.5f * float(i);
        if (std::abs(along) > 15.0f || shore != north)
            layout.Put(Shared<Palm>(), OnBeach(shore, along, 2.0f + float(i % 3)).Offset({}, 77.0f * float(i)));
        if (i % 3 == 1)
            layout.Put(Shared<CafeTable>(), OnBeach(shore, along + 9.0f, 5.0f));
        if (i % 4 == 2)
            layout.Put(Shared<Rock>(), OnBeach(shore, along + 14.0f, 5.5f), {}, 1.4f);
    }
    // Each hut takes its own paint by index, so there may be no more huts than paints. They stand
    // from 17 to 31.4 along the shore.
    for (int hut = 0; hut < 5; ++hut)
        layout.Put(Shared<BeachHut>(), OnBeach(shore, 17.0f + 3.6f * float(hut), 2.5f), Lerp(paints[hut], white, 0.2f));
}

} // namespace

Layout SeafrontLayout()
{
    Layout layout;
    for (const Block& block : {block::westPromenade, block::eastPromenade, block::northPromenade})
        layout.Pave(block);
    layout.PutOnly(Lighthouse(), OnBlock(0, 145, south));
    for (float shore : {north, south, west})
        PutBeach(layout, shore);
    // Sixteen posts, from -75 to 135; the next step would be 149, past the limit.
    for (float z = -75.0f; z < 145.0f; z += 14.0f)
        layout.Put(Shared<MooringPost>(), {islandHalfWidth - 0.8f, z});
    for (float z : {-55.0f, -5.0f, 15.0f}) {
        layout.Put(Shared<Bench>(), {144.0f, z}, east);
        layout.Put(Shared<Bench>(), {-144.0f, z}, west);
    }
    for (const Place& mooring :
         {Place{{153, seaLevel, 4}, north}, Place{{-196, seaLevel, -20}, 20}, Place{{30, seaLevel, 200}, 70},
          Place{{190, seaLevel, 60}, 200}, Place{{-60, seaLevel, -205}, 120}})
        layout.Put(Shared<SailingBoat>(), mooring);
    layout.Put(Shared<FishingBoat>(), Place{{151.5f, seaLevel, -16.0f}, north});
    for (const Block& block : {block::westPromenade, block::eastPromenade, block::northPromenade})
        FurnishKerbs(layout, block, block.isGreen ? &Shared<Palm>() : nullptr);

    // Last, or they would take up all the room.
    layout.PutOnly(StreetGround());
    layout.PutOnly(Shore());
    layout.PutOnly(Sea());
    return layout;
}

} // namespace vorrel::city
