/*
 * Lays out the arena block: ArenaLayout hands PaintArena to the layout for the ground, then places
 * the stands, the gate and what is around them. Most positions follow from the centre and the gate
 * in city_places.h. Structures and reserved areas go in before the plants are scattered, so the
 * layout already holds what is taken.
 */
#include "content/city/districts.h"
#include "content/city/kerbside.h"
#include "content/models/city/arena_models.h"
#include "content/models/city/houses.h"
#include "content/models/city/plants.h"
#include "content/models/city/square_props.h"
#include "content/models/city/story_sites.h"
#include "content/models/palette.h"

namespace vorrel::city {
namespace {

using namespace models;
using namespace palette;

constexpr int wedges = 22; ///< One of them is the gate.

const Vec2 centre = OnMap(place::arenaDog.position);

void PaintArena(GroundPainter& paint)
{
    paint.Use(paving).Hoop(centre, place::arenaRadius, place::arenaRadius + 10.0f, wedges);
    paint.Use(Lerp(sand, orange, 0.12f), 2).Disc(centre, place::arenaRadius + 1.0f, wedges);
    paint.Use(white, 3).Hoop(centre, 23.0f, 23.5f, 32).Use(red, 3).Hoop(centre, 9.0f, 10.0f, 32, white);
    paint.Use(red.Shaded(0.9f), 3).Line({block::arena.Plot().min.x, centre.y}, centre - Vec2(23.5f, 0), 5.0f);
    PaintPad(paint, place::timePortalPlates[1], 2.6f, indigo, 4); // On the carpet, where the beaten dog comes out.

    // A paw print, with its toes towards the gate.
    paint.Use(wood, 3).Disc(centre + Vec2(2.0f, 0), 3.6f, 12);
    for (float toe : {-54.0f, -18.0f, 18.0f, 54.0f})
        paint.Disc(Towards(centre + Vec2(2.0f, 0), west + toe, 6.2f), 1.5f, 10);
}

// Shared is given a function and no arguments, so the seats' colour has to be part of the function
// itself, one for each colour.
template <const Color& seats>
Structure Stand()
{
    return ArenaStand(place::arenaRadius, wedges, seats);
}

} // namespace

Layout ArenaLayout()
{
    Layout layout;
    layout.Pave(block::arena, PaintArena);
    // Wedge 0 is the gate's, so the stands start one step of 360 / 22, about 16.4 degrees, on from
    // it. Of the 21, the odd ones are red, which puts red on both sides of the gate.
    for (int wedge = 1; wedge < wedges; ++wedge) {
        const float heading = place::arenaGate.heading + 360.0f * float(wedge) / wedges;
        layout.Put(wedge % 2 ? Shared<Stand<red>>() : Shared<Stand<teal>>(),
                   Towards(centre, heading, place::arenaRadius), heading + south);
    }
    layout.PutOnly(Gateway("ARENA", place::arenaGateSize, brick, red, traits::fixture), place::arenaGate);
    PutCircle(layout, Shared<Floodlight>(), centre, place::arenaRadius + 12.0f, 4, 45.0f);
    for (float side : {-6.5f, 6.5f})
        layout.Put(Shared<BoneMonument>(), place::arenaGate.Offset({side, 0, 8.5f}));
    layout.Reserve(Area::Around(centre, Vec2(2.0f * place::arenaRadius)));
    // From x 60 to 90 and z 84 to 96: the carpet, the pad at x 68 and the way through the gate.
    layout.Reserve(Area::Around(OnMap(place::arenaGate.position), {30.0f, 12.0f}));

    // Uses entries 1 to 4, at x 84, 100, 116 and 132, so the list must hold at least five.
    const std::vector<Structure>& houses = Shared<Houses>();
    for (std::size_t i = 0; i < 4; ++i)
        layout.Put(houses[i + 1], {84.0f + 16.0f * float(i), 138.5f}, north);

    FurnishKerbs(layout, block::arena, &Shared<RoundTree>());
    const Area lawns = block::arena.Plot().Inset(1.5f);
    layout.Scatter(Shared<Pine>(), lawns, 16);
    layout.Scatter(Shared<RoundTree>(), lawns, 10);
    layout.Scatter(Shared<Bush>(), lawns, 14);
    return layout;
}

} // namespace vorrel::city
