/*
 * Builds one block's ground: a kerb with its collision box, the pavement, the surface inside it,
 * and last whatever the caller's painter adds on top. The painter draws into the same builder that
 * AddKerb fills, so Done has to wait until all of them are through.
 */
#include "content/city/island_ground.h"
#include "content/models/palette.h"

namespace vorrel::city {
namespace {

constexpr float kerbWidth = 0.3f;
constexpr float footingDepth = 2.0f;

void AddKerb(StructureBuilder& ground, const Block& block)
{
    const auto& [min, max] = block.area;
    // The first corner comes again at the end, so that neighbouring pairs give four walls. They
    // all wind the same way round; reversing the order would turn the faces about.
    const std::array<Vec2, 5> corners{min, {max.x, min.y}, max, {min.x, max.y}, min};
    ground.Use(palette::steel);
    for (std::size_t i = 1; i < corners.size(); ++i)
        ground.Face({AtHeight(corners[i - 1], 0.0f), AtHeight(corners[i - 1], kerbHeight),
                     AtHeight(corners[i], kerbHeight), AtHeight(corners[i], 0.0f)});
    ground.Collide(AtHeight(block.area.Centre(), -footingDepth),
                   AtHeight(block.area.Size(), footingDepth + kerbHeight));
}

void PaintPavement(GroundPainter& paint, const Block& block)
{
    constexpr float flagstone = 3.2f;
    const Area outer = block.area.Inset(kerbWidth);
    const Area inner = block.Plot();
    paint.Use(palette::white.Shaded(0.95f), 0).Border(block.area, kerbWidth).Use(palette::paving, 0);
    paint.Tiles({outer.min, {outer.max.x, inner.min.y}}, flagstone);
    paint.Tiles({{outer.min.x, inner.max.y}, outer.max}, flagstone);
    // The side strips fill only the stretch between the first two, which already take in the
    // corners, so no flagstones overlap.
    paint.Tiles({{outer.min.x, inner.min.y}, {inner.min.x, inner.max.y}}, flagstone);
    paint.Tiles({{inner.max.x, inner.min.y}, {outer.max.x, inner.max.y}}, flagstone);
}

Color SurfaceOf(const Block& block)
{
    if (block.isGreen)
        return palette::grass;
    // Cool enough for a brown deer to stand out against.
    return Lerp(palette::paving, palette::steel, block.district == District::WorksAndHarbour ? 0.7f : 0.45f);
}

} // namespace

Structure BlockGround(const Block& block, const std::function<void(GroundPainter&)>& decorate)
{
    StructureBuilder ground;
    GroundPainter paint(ground, block.Height());
    // AddKerb goes up to kerbHeight whatever the block, so on the square, whose height is 0, it
    // would leave a step.
    if (block.Height() > 0.0f)
        AddKerb(ground, block);
    PaintPavement(paint, block);
    paint.Use(SurfaceOf(block), 0).Tiles(block.Plot(), block.district == District::Square ? 2.0f : 9.0f, 0.94f);
    if (decorate)
        decorate(paint);
    return ground.Done("Block", traits::flatGround);
}

} // namespace vorrel::city
