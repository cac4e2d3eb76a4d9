/*
 * Lays out the school block: the ground, then the yard, the sumo ring and the ball pitch, and last
 * the kerbs and loose planting. SchoolLayout passes one Layout through PutYard and PutSumoRing,
 * which add their pieces and reserve ground. Painting and placing read the same named places, so
 * that paint and objects move together, but some spots, such as the coloured squares and the
 * flagpole, are fixed coordinates and do not follow.
 */
#include "content/city/districts.h"
#include "content/city/kerbside.h"
#include "content/models/city/civic_buildings.h"
#include "content/models/city/farm_models.h"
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

constexpr Area yard{{-92.0f, -113.0f}, {-34.0f, -87.8f}};
constexpr float boardsOut = 2.6f; ///< The boards stand on the outer line, clear of the goals' nets.

// The painted lines, the boards and the reserved ground all take their bounds from here, so they
// follow the pitch when it is moved or resized.
Area Pitch()
{
    return Area::Around(OnMap(place::ballPitch.position), place::ballPitchSize);
}

void PaintPitch(GroundPainter& paint)
{
    constexpr float line = 0.2f;
    const Area pitch = Pitch();
    const Vec2 centre = pitch.Centre();
    // A negative inset grows the area: the brick reaches 4 beyond the pitch and the grass 1.
    paint.Use(brick).Patch(pitch.Inset(-4.0f)).Use(Lerp(grass, leaf, 0.6f), 2).Patch(pitch.Inset(-1.0f));
    // A single dashed line as wide as the whole pitch, so that each dash 3.8 long becomes a band
    // from side to side.
    paint.Use(Lerp(grass, leaf, 0.3f), 3)
        .Dashes({centre.x, pitch.min.y}, {centre.x, pitch.max.y}, pitch.Size().x, 3.8f);
    // The outer border repeats the value of boardsOut as a plain 2.6; the two have to change
    // together to keep the boards on their line.
    paint.Use(white, 4).Border(pitch, line).Border(pitch.Inset(-2.6f), 0.1f).Hoop(centre, 4.0f, 4.0f + line);
    paint.Line({pitch.min.x, centre.y}, {pitch.max.x, centre.y}, line).Disc(centre, 0.4f, 8);
    // Centres 3 in from the ends, with boxes 6 deep, put the outer edge of each box exactly on the
    // pitch's end line.
    for (float z : {pitch.min.y + 3.0f, pitch.max.y - 3.0f})
        paint.Border(Area::Around({centre.x, z}, {14.0f, 6.0f}), line);
}

void PaintYard(GroundPainter& paint)
{
    const Vec2 chairs = OnMap(place::chairGame.position);
    const Vec2 lunch = OnMap(place::lunchSpot.position);
    paint.Use(sand).Patch(yard).Disc(OnMap(place::sumoRing.position), 7.5f);
    paint.Use(paving, 2).Line({place::schoolGate.position.x, yard.max.y}, {place::schoolGate.position.x, yard.min.y},
                              5.0f);
    paint.Use(teal, 2).Hoop(chairs, 4.2f, 5.0f, 20, white);
    paint.Use(Lerp(wood, sand, 0.5f), 2).Tiles({{-52.5f, -104.5f}, {-35.5f, -93.5f}}, 2.0f);
    paint.Use(white, 2).Patch(Area::Around(lunch, Vec2(4.2f)));
    // A square of 3.8 on one of 4.2 leaves a white hem 0.2 wide all round.
    paint.Use(red, 3).Tiles(Area::Around(lunch, Vec2(3.8f)), 0.6f, 1.6f);
    const Color chalk[] = {red, yellow, blue, pink, teal, orange};
    // Squares of 1.1 at steps of 1.2 leave gaps of 0.1, and odd ones shift 0.5 sideways, so the
    // last lies at (-71.5, -101). The count must not exceed the colours in chalk.
    for (int hop = 0; hop < 6; ++hop)
        paint.Use(chalk[hop], 2)
            .Patch(Area::Around({-72.0f + 0.5f * float(hop % 2), -95.0f - 1.2f * float(hop)}, Vec2(1.1f)));
}

void PutSumoRing(Layout& layout)
{
    const Vec2 centre = OnMap(place::sumoRing.position);
    StructureBuilder ring;
    // The outline ends on its first point, which closes a rope section 0.3 wide and 0.1 high just
    // inside the ring's radius.
    ring.Turned(white, {},
                {{place::sumoRingRadius, 0},
                 {place::sumoRingRadius - 0.15f, 0.1f},
                 {place::sumoRingRadius - 0.3f, 0},
                 {place::sumoRingRadius, 0}},
                16);
    for (float x : {-0.7f, 0.7f})
        ring.Slab(white, {x, 0, 0}, {0.12f, 0.02f, 1.2f});
    layout.PutOnly(Plinth(place::sumoRingRadius + 0.4f, place::plinthHeight, Lerp(sand, brick, 0.35f)),
                   OnBlock(centre.x, centre.y));
    layout.PutOnly(ring.Done("Sumo Rope", traits::flatGround), place::sumoRing);
    layout.PutOnly(SumoCanopy(place::sumoRingRadius), OnBlock(centre.x, centre.y));
    layout.Reserve(Area::Around(centre, Vec2(16.0f)));
}

void PutYard(Layout& layout)
{
    const Vec2 gate = OnMap(place::schoolGate.position);
    layout.PutOnly(School(), place::schoolDoor.Offset({0, 0, -7.4f}));
    layout.PutOnly(Gateway("SCHOOL", {6.0f, 4.0f}, brick, teal, traits::house), place::schoolGate);
    // Both hedges start 4 from the gate's middle, which leaves an opening 8 wide, the same width
    // as the ground reserved at the gate below.
    layout.PutRun(Shared<Hedge>(), gate - Vec2(4.0f, 0), gate - Vec2(28.0f, 0));
    layout.PutRun(Shared<Hedge>(), gate + Vec2(4.0f, 0), gate + Vec2(28.0f, 0));
    for (const Place& pupil : place::schoolDesks)
        layout.Put(Shared<SchoolDesk>(), pupil.Offset({0, 0, 0.9f}));
    layout.Put(Shared<Blackboard>(), {-37.0f, -99.0f}, west);
    for (float side : {-4.5f, 4.5f}) {
        layout.Put(Shared<PicnicTable>(), place::lunchSpot.Offset({side, 0, 0}, east));
        layout.Put(Shared<Planter>(), place::schoolDoor.Offset({side, 0, 0}));
    }
    layout.Put(Shared<FlagPole>(), {-56.0f, -108.0f});
    layout.Put(Shared<BeachBall>(), {-56.0f, -98.0f});
    layout.Put(Shared<Swings>(), {-84.0f, -109.5f});
    layout.Reserve(yard);
    layout.Reserve(Area::Around(gate, {8.0f, 10.0f}));
    layout.Reserve(Area::Around(OnMap(place::lunchSpot.position), Vec2(7.0f)));
}

} // namespace

Layout SchoolLayout()
{
    Layout layout;
    layout.Pave(block::school, [](GroundPainter& paint) {
        PaintYard(paint);
        PaintPitch(paint);
    });
    PutYard(layout);
    PutSumoRing(layout);
    // Each goal is turned first and then moved back half the pitch's length in its own turned
    // frame, so one offset serves both ends.
    for (float turn : {north, south})
        layout.Put(Shared<Goal>(), place::ballPitch.Offset({}, turn).Offset({0, 0, -0.5f * place::ballPitchSize.y}));
    for (float along : {-8.0f, -4.0f, 4.0f, 8.0f})
        layout.Put(Shared<Bench>(), place::ballPitch.Offset({19.5f, 0, along}, west));
    const Area boards = Pitch().Inset(-boardsOut);
    const Vec2 corners[] = {boards.min, {boards.max.x, boards.min.y}, boards.max, {boards.min.x, boards.max.y}};
    // The remainder makes the last run go from corner 3 back to corner 0, closing the loop of
    // boards.
    for (int side = 0; side < 4; ++side)
        layout.PutRun(Shared<PitchBoard>(), corners[side], corners[(side + 1) % 4]);
    layout.Reserve(Pitch().Inset(-4.0f));

    // Kerbs and scattered plants come after all the reservations made here; an area reserved later
    // would not be known when they are placed.
    FurnishKerbs(layout, block::school, &Shared<BlossomTree>());
    const Area lawns = block::school.Plot().Inset(1.5f);
    layout.Scatter(Shared<RoundTree>(), lawns, 12);
    layout.Scatter(Shared<Poplar>(), lawns, 10);
    layout.Scatter(Shared<Bush>(), lawns, 14);
    return layout;
}

} // namespace vorrel::city
