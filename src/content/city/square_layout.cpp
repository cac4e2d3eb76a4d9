/*
 * Lays out the central square: its painted paving, the fountain, the terrace with its bandstand,
 * the market and the toys. The paving is painted by a function handed to Pave, and shares its
 * positions with the props through the constants here and the places in place::. Two walkways are
 * reserved before the props go in, and kerb furniture is added last. Much of the north and south
 * ends is mirrored about x = 0.
 */
#include "content/city/districts.h"
#include "content/city/kerbside.h"
#include "content/models/city/loose_props.h"
#include "content/models/city/plants.h"
#include "content/models/city/square_props.h"
#include "content/models/city/street_furniture.h"
#include "content/models/palette.h"

namespace vorrel::city {
namespace {

using namespace models;
using namespace palette;

constexpr Vec2 fountain{-11.5f, 10.0f};
constexpr Vec2 terrace{0.0f, -16.5f};
constexpr float firstWeaponStand = 0.62f; ///< Up to a hand under the turning pistol.

void PaintCompassPoint(GroundPainter& paint, const Vec2& centre, float heading, float length)
{
    // The point is split along its heading into a dark and a light half, both wound the same way.
    // The shoulders lie 22.5 degrees to either side, so with eight points 45 degrees apart each
    // shoulder meets its neighbour's: the right one of point 0 and the left one of point 1 are
    // both at 22.5.
    const Vec2 tip = Towards(centre, heading, length);
    paint.Use(teal.Shaded(0.8f), 2).Shape({centre, Towards(centre, heading - 22.5f, 1.3f), tip});
    paint.Use(paving, 2).Shape({centre, tip, Towards(centre, heading + 22.5f, 1.3f)});
}

void PaintSquare(GroundPainter& paint)
{
    const Vec2 start = OnMap(place::start.position);
    paint.Use(Lerp(teal, paving, 0.55f)).Disc(start, 5.0f, 24).Use(brick, 2).Hoop(start, 4.4f, 5.0f, 24, paving);
    // Even points are the long ones, at 0, 90, 180 and 270 degrees. Their length of 4.1 keeps them
    // inside the ring, which starts at 4.4.
    for (int point = 0; point < 8; ++point)
        PaintCompassPoint(paint, start, 45.0f * float(point), point % 2 ? 2.6f : 4.1f);
    paint.Use(Lerp(brick, sand, 0.45f)).Hoop(fountain, 4.0f, 6.6f, 24, Lerp(brick, sand, 0.6f));
    paint.Use(Lerp(brick, sand, 0.45f)).Tiles({{-2.0f, 5.2f}, {2.0f, 18.0f}}, 1.0f, 0.93f);
    paint.Use(policeBlue)
        .Disc(OnMap(place::enemyEditor.position), 1.7f)
        .Use(white, 2)
        .Hoop(OnMap(place::enemyEditor.position), 1.2f, 1.4f);
    paint.Use(yellow).Hoop(OnMap(place::firstWeapon.position), 2.0f, 2.5f, 20, orange);
    // The green disc on top leaves a white rim 0.3 wide. These centres must match the blossom
    // trees in SquareLayout(), which stand at the same two points with their flowers inside the
    // green.
    for (float x : {-17.0f, 17.0f})
        paint.Use(white).Disc({x, -17.0f}, 2.9f, 12).Use(grass, 2).Disc({x, -17.0f}, 2.6f, 12);
}

void PutMarket(Layout& layout)
{
    layout.PutOnly(MarketStall(red), {{-18.0f, 0, -5.5f}, east});
    layout.PutOnly(MarketStall(leaf), {{-18.0f, 0, -10.5f}, east});
    StackCrates(layout, {-14.5f, -8.0f}, east, 2);
    // The position doubles as a source of uneven headings: the tables at x = 17 and x = 13 are
    // turned by 340 and 260 degrees. Moving a table therefore turns it too.
    for (const Vec2& at : {Vec2(17, -5.5f), Vec2(13, -8.5f), Vec2(18, -10.5f)})
        layout.Put(Shared<CafeTable>(), at, at.x * 20.0f);
}

void PutToys(Layout& layout)
{
    StackCrates(layout, {9.0f, 14.5f}, 20.0f, 3);
    layout.Put(Shared<BeachBall>(), {-3.8f, 6.5f});
    for (const Vec2& at : {Vec2(11.5f, 16.0f), Vec2(12.4f, 15.4f)})
        layout.Put(Shared<Barrel>(), at);
    for (const Vec2& at : {Vec2(-4.4f, 14.0f), Vec2(-5.2f, 15.2f), Vec2(-4.0f, 16.2f)})
        layout.Put(Shared<TrafficCone>(), at, at.y * 30.0f);
}

} // namespace

Layout SquareLayout()
{
    Layout layout;
    layout.Pave(block::square, PaintSquare);
    // Two strips that cross at the middle of the square, 12 wide by 28 long and 48 wide by 6 deep.
    // They are marked before FurnishKerbs looks for places on this layout.
    layout.Reserve({{-6.0f, -6.0f}, {6.0f, 22.0f}});
    layout.Reserve({{-24.0f, -3.0f}, {24.0f, 3.0f}});

    layout.Put(Shared<Fountain>(), fountain);
    // The benches stand at 7.2, just outside the painted ring that ends at 6.6. Adding south turns
    // each one back to face the water: the bench at 215 looks along 35.
    for (float heading : {215.0f, 270.0f, 325.0f})
        layout.Put(Shared<Bench>(), Towards(fountain, heading, 7.2f), heading + south);
    layout.PutOnly(Plinth(1.3f, place::plinthHeight, yellow), {Horizontal(place::firstWeapon.position)});
    // The first weapon turns in the air over its plinth; a stand under it ties it to the plinth for the eye, or it
    // reads from the start as lying further off by the planters.
    layout.PutOnly(DisplayStand(firstWeaponStand), {place::firstWeapon.position});
    // The kiosk stands 3.6 ahead of the editor's place and is turned half round, so that it faces
    // back towards it.
    layout.PutOnly(EditorKiosk(), place::enemyEditor.Offset({0, 0, 3.6f}, south));
    layout.PutOnly(Terrace(), {AtHeight(terrace, 0.0f)});
    // Same centre as the terrace but raised by its height, so the bandstand stands on it. The flag
    // poles below are raised in the same way.
    layout.PutOnly(Bandstand(), {AtHeight(terrace, terraceHeight)});
    layout.Put(Shared<Bunting>(), {0.0f, 19.4f});
    layout.Put(Shared<PosterColumn>(), {17.0f, 16.0f});
    layout.Put(Shared<Mailbox>(), {-7.2f, 17.6f}, south);
    layout.Put(Shared<Hydrant>(), {9.2f, 18.0f});
    for (const Vec2& at : {Vec2(-17.4f, 17.2f), Vec2(11.2f, -13.2f), Vec2(-11.2f, -13.2f)})
        layout.Put(Shared<Bin>(), at);
    for (float x : {-10.0f, -11.6f, -13.2f, 10.0f, 11.6f, 13.2f})
        layout.Put(Shared<Bollard>(), {x, 20.4f});
    PutMarket(layout);
    PutToys(layout);

    // Each piece is placed once on either side of x = 0. Headings come from the unmirrored x, so
    // both of a pair are turned the same way: the planters at -5.4 and 5.4 are both at 270.
    for (float side : {-1.0f, 1.0f}) {
        layout.Put(Shared<FlagPole>(), Place{{side * 6.2f, terraceHeight, terrace.y - 2.3f}});
        layout.Put(Shared<BlossomTree>(), {side * 17.0f, -17.0f});
        for (const Vec2& at : {Vec2(15.6f, -16.2f), Vec2(18.0f, -18.3f), Vec2(18.2f, -15.9f)})
            layout.Put(Shared<Flowers>(), {side * at.x, at.y}, at.x * 50.0f);
        for (const Vec2& at : {Vec2(5.4f, -12.2f), Vec2(6.2f, 18.2f), Vec2(20.5f, 4.0f), Vec2(20.5f, -3.6f)})
            layout.Put(Shared<Planter>(), {side * at.x, at.y}, at.x * 50.0f);
        layout.Put(Shared<Bench>(), {side * 9.5f, -13.2f});
    }
    FurnishKerbs(layout, block::square, &Shared<BlossomTree>());
    return layout;
}

} // namespace vorrel::city
