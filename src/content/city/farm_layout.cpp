/*
 * Builds the farm as one Layout. PaintFarm, which is handed to Pave, colours the ground;
 * FarmLayout then puts the buildings, two fenced pens, six rows of crops and the hay, and ends
 * with the kerbs and the scattered plants. The areas at the top serve both the paint and the
 * reserved ground, and Furrow places both the painted lines and the crops, so a change to either
 * moves them together.
 */
#include "content/city/districts.h"
#include "content/city/kerbside.h"
#include "content/models/city/farm_models.h"
#include "content/models/city/houses.h"
#include "content/models/city/loose_props.h"
#include "content/models/city/plants.h"
#include "content/models/city/story_sites.h"
#include "content/models/palette.h"

namespace vorrel::city {
namespace {

using namespace models;
using namespace palette;

constexpr Area field{{-128.0f, 126.0f}, {-106.0f, 143.0f}};
constexpr Area farmyard{{-102.0f, 116.0f}, {-64.0f, 126.0f}};
constexpr Area track{{-102.0f, 93.0f}, {-98.0f, 116.0f}};
constexpr int furrows = 6;

// Takes the middle of each row's share, so that no row lies on the field's edge: over its 17 m,
// row 0 gets y 127.4 and row 5 gets 141.6.
float Furrow(int row)
{
    return Lerp(field.min.y, field.max.y, (float(row) + 0.5f) / furrows);
}

void PaintFarm(GroundPainter& paint)
{
    paint.Use(Lerp(sand, wood, 0.25f)).Patch(farmyard).Patch(track).Use(wood).Patch(field);
    paint.Use(Lerp(grass, yellow, 0.22f))
        .Patch(place::cowPasture)
        .Use(Lerp(grass, sand, 0.55f))
        .Patch(place::mountPaddock);
    // Furrows cross the field, which has coat 1, so they need coat 2.
    for (int row = 0; row < furrows; ++row)
        paint.Use(wood.Shaded(0.78f), 2)
            .Line({field.min.x + 0.5f, Furrow(row)}, {field.max.x - 0.5f, Furrow(row)}, 1.2f);
}

/// Fences an area in, but for a gap in its north side.
void PutPen(Layout& layout, const Area& pen)
{
    const auto& [min, max] = pen;
    const Structure& fence = Shared<RailFence>();
    layout.PutRun(fence, min, {max.x, min.y});
    layout.PutRun(fence, min, {min.x, max.y});
    layout.PutRun(fence, {max.x, min.y}, max);
    // Stops 8 m short of the corner to leave the way in, so a pen must be wider than that.
    layout.PutRun(fence, {min.x, max.y}, {max.x - 8.0f, max.y});
    layout.Put(Shared<Trough>(), min + Vec2(4.0f, 1.5f));
    layout.Reserve(pen);
}

// Shared takes a function as its template argument, so each colour of crop needs a named function
// of its own.
Structure Cabbages()
{
    return CropRow(Lerp(grass, teal, 0.25f));
}

Structure Pumpkins()
{
    return CropRow(orange);
}

} // namespace

Layout FarmLayout()
{
    Layout layout;
    layout.Pave(block::farm, PaintFarm);
    layout.PutOnly(Barn(), OnBlock(-92, 134.5f, south));
    layout.PutOnly(Windmill(), OnBlock(-137, 135, 135.0f));
    layout.Put(Shared<Silo>(), {-81.5f, 139.0f}, south);
    layout.Put(Shared<Houses>().front(), {-71.0f, 131.0f}, south);
    layout.PutOnly(Gateway("FARM", {6.0f, 4.5f}, wood, red, traits::house), OnBlock(-65.5f, farmyard.Centre().y, east));
    PutPen(layout, place::cowPasture);
    PutPen(layout, place::mountPaddock);

    // Rows 1 and 4 are pumpkins, the rest cabbages.
    for (int row = 0; row < furrows; ++row)
        layout.PutRun(row % 3 == 1 ? Shared<Pumpkins>() : Shared<Cabbages>(), {field.min.x + 1.0f, Furrow(row)},
                      {field.max.x - 1.0f, Furrow(row)});
    layout.Put(Shared<Scarecrow>(), field.Centre(), 150.0f);
    for (const Vec2& at : {Vec2(-102.5f, 130), Vec2(-102, 135), Vec2(-82, 131)})
        layout.Put(Shared<Haystack>(), at);
    // The position gives each bale its own fixed turn: x -97 makes -3880 degrees, which is a
    // heading of 80.
    for (const Vec2& at : {Vec2(-97, 124.5f), Vec2(-86.5f, 124.6f), Vec2(-84.6f, 124.0f), Vec2(-99, 123.5f)})
        layout.Put(Shared<HayBale>(), at, at.x * 40.0f);
    for (const Area& area : {field, farmyard.Inset(-1.0f), track})
        layout.Reserve(area);

    FurnishKerbs(layout, block::farm, &Shared<Poplar>());
    const Area verges = block::farm.Plot().Inset(1.5f);
    layout.Scatter(Shared<AppleTree>(), verges, 9);
    layout.Scatter(Shared<Bush>(), verges, 8);
    layout.Scatter(Shared<Flowers>(), verges, 14);
    return layout;
}

} // namespace vorrel::city
