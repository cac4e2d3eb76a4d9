/*
 * Divides an area into a grid of Detour tiles and bakes each one when it is first needed or when
 * the fingerprint of its colliders changes. ReviewNextTile goes round the grid one tile per call,
 * while Nearest bakes a tile at once if it has never been looked at. Both go through Review, which
 * swaps the tile in the mesh and counts the revision.
 */
#include "engine/navigation/tiled_mesh.h"

#include "engine/navigation/tile_baker.h"

namespace vorrel::navigation {
namespace {

constexpr int mostPolygonsInTile = 2048;
constexpr int mostSearchNodes = 4096;

glm::ivec2 CellOf(const Vec3& offset)
{
    return glm::floor(Vec2(offset.x, offset.z) / tileSize);
}

} // namespace

// The extra one covers the remainder: 100 across is 3.47 tiles, so 3 + 1 = 4. The tile count must
// be initialised before the vector that is sized by it.
TiledMesh::TiledMesh(const Bounds& covered)
    : bounds(covered), tileCount(CellOf(covered.Size()) + 1), tiles(tileCount.x * tileCount.y)
{
    const dtNavMeshParams params{
        {bounds.min.x, bounds.min.y, bounds.min.z}, tileSize, tileSize, int(tiles.size()), mostPolygonsInTile};
    if (dtStatusFailed(mesh.init(&params)) || dtStatusFailed(query.init(&mesh, mostSearchNodes)))
        throw std::invalid_argument("the navigation mesh is too large");
}

void TiledMesh::ReviewNextTile()
{
    // Row by row: with 4 columns, tile 5 is cell (1, 1).
    Review({nextTile % tileCount.x, nextTile / tileCount.x});
    nextTile = (nextTile + 1) % int(tiles.size());
}

std::optional<MeshPoint> TiledMesh::Nearest(const Vec3& point, const Vec3& reach, std::optional<NavArea> area)
{
    if (!IsFinite(point) || !bounds.Intersects({point - reach, point + reach}))
        return std::nullopt;
    // The point may lie outside the bounds with only its reach touching them, so it is clamped
    // first to give a cell within the grid.
    const glm::ivec2 cell = CellOf(bounds.ClosestPoint(point) - bounds.min);
    if (!TileAt(cell).fingerprint)
        Review(cell);

    dtQueryFilter filter;
    if (area)
        filter.setIncludeFlags(AreaFlag(*area));
    MeshPoint found{};
    query.findNearestPoly(&point.x, &reach.x, &filter, &found.polygon, &found.position.x);
    // Detour also offers polygons that lie beyond the reach, and such a one need not be the nearest.
    return found.polygon && Bounds{point - reach, point + reach}.Contains(found.position) ? std::optional(found)
                                                                                          : std::nullopt;
}

void TiledMesh::Review(glm::ivec2 cell)
{
    const Vec3 corner = bounds.min + Vec3(cell.x, 0.0f, cell.y) * tileSize;
    const Bounds tileBounds{corner, corner + Vec3(tileSize, bounds.Size().y, tileSize)};
    const std::size_t fingerprint = Fingerprint(CollidersNearTile(tileBounds));
    Tile& tile = TileAt(cell);
    // A fingerprint that is not set equals no value, so the first look at a tile bakes it even if
    // no colliders are near.
    if (tile.fingerprint == fingerprint)
        return;

    // Detour still works in the old data, so the tile must leave the mesh before the assignment
    // below frees that buffer.
    mesh.removeTile(mesh.getTileRefAt(cell.x, cell.y, 0), nullptr, nullptr);
    // Read before the assignment below sets the fingerprint.
    const bool isFirst = !tile.fingerprint;
    tile = {fingerprint, BakeTile(GatherTile(cell, tileBounds, CollidersOfTile(tileBounds)), isFirst)};
    // Without the flag that hands over the data, Detour does not free it; the Tile keeps it alive.
    if (!tile.data.empty())
        mesh.addTile(tile.data.data(), int(tile.data.size()), 0, 0, nullptr);
    ++revision;
}

} // namespace vorrel::navigation
