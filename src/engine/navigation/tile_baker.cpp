/*
 * Turns the triangles, solids, markings and links of one tile into the data that Detour loads, by
 * way of Recast's height cells. BakeTile looks for a finished tile in memory, then, for a first
 * bake, on the shelf, and only then runs Bake, which finds the open ground, outlines it as
 * polygons and packs them. An empty result means that the tile has no mesh. The tiles in memory
 * are shared by all calls without a lock, so calls must not overlap.
 */
#include "engine/navigation/tile_baker.h"

#include "engine/storage/byte_shelf.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

namespace vorrel::navigation {
namespace {

// The walker that the mesh is cut for. A change to any of these needs a new `keptTileVersion`.
constexpr float cellHeight = 0.1f;
// 18 cells of 0.1 m make 1.8 m.
constexpr int headroomCells = 18;
// 0.5 m, the highest step that still joins two floors.
constexpr int climbCells = 5;
constexpr int radiusCells = 2;
constexpr float steepestSlope = 45.0f;

// Islands of fewer cells are dropped, and regions below the next number are merged into neighbours
// where possible.
constexpr int smallestRegionCells = 24;
constexpr int mergedRegionCells = 400;
constexpr float outlineErrorCells = 1.3f;
constexpr float linkRadius = 1.0f;
constexpr std::size_t rememberedTiles = 1024;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// Recast keeps 0 for what cannot be walked on.
unsigned char AreaId(NavArea area)
{
    // Walkable becomes 1 and Road 2. Pack takes the offset off again.
    return int(area) + 1;
}

void Rasterize(rcContext& context, const std::vector<Vec3>& corners, bool isGround, rcHeightfield& field)
{
    // The cosine of 45° is about 0.707, and a flatter triangle has a normal with a larger y. The
    // corners' order matters: a triangle wound to face down has a negative y and is not walkable.
    // Steep ones are still rasterized, so that they block the way.
    const float flatEnough = std::cos(Radians(steepestSlope));
    for (std::size_t i = 0; i < corners.size(); i += 3) {
        const Vec3 &a = corners[i], &b = corners[i + 1], &c = corners[i + 2];
        const bool walkable = isGround && Normalized(Cross(b - a, c - a)).y > flatEnough;
        rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, walkable ? AreaId(NavArea::Walkable) : RC_NULL_AREA, field, 1);
    }
}

void FindOpenGround(rcContext& context, const TileInput& input, rcCompactHeightfield& open)
{
    // The tile is built with a border on each side, so that erosion and regions at its edge take
    // account of the ground beyond.
    const int width = tileCells + 2 * borderCells;
    const Vec3 border(tileBorder, 0.0f, tileBorder);
    const Vec3 min = input.bounds.min - border;
    const Vec3 max = input.bounds.max + border;

    const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    rcCreateHeightfield(&context, *field, width, width, &min.x, &max.x, cellSize, cellHeight);
    Rasterize(context, input.ground, true, *field);
    Rasterize(context, input.obstacles, false, *field);
    // Opens low obstacles that can be stepped onto from walkable ground. The next filter then
    // closes whatever lacks headroom, these tops included.
    rcFilterLowHangingWalkableObstacles(&context, climbCells, *field);
    rcFilterWalkableLowHeightSpans(&context, headroomCells, *field);
    rcBuildCompactHeightfield(&context, headroomCells, climbCells, *field, open);

    const float climb = climbCells * cellHeight;
    // The closed range is shifted down by a climb. A solid from 0 to 2 m closes floors from -0.5
    // to 1.5 m, ground at 0 among them. One only 0.4 m high closes -0.5 to -0.1 m, so ground at 0
    // stays open and the solid is stepped over.
    for (const TileInput::Solid& solid : input.solids) {
        rcMarkConvexPolyArea(&context, &solid.corners[0].x, int(solid.corners.size()), solid.bottom - climb,
                             solid.top - climb, RC_NULL_AREA, open);
    }
    // Comes after the solids, so that the walker's radius is kept clear of them too.
    rcErodeWalkableArea(&context, radiusCells, open);
    // Recast marks only cells that are still open, so a road's box cannot reopen closed ground.
    for (const TileInput::Marking& marking : input.markings)
        rcMarkBoxArea(&context, &marking.bounds.min.x, &marking.bounds.max.x, AreaId(marking.area), open);
}

std::vector<unsigned char> Pack(const TileInput& input, rcPolyMesh& mesh)
{
    // Recast leaves the flags at 0, and Detour's standard filter passes no polygon without a flag.
    for (int i = 0; i < mesh.npolys; ++i)
        mesh.flags[i] = AreaFlag(NavArea(mesh.areas[i] - AreaId(NavArea::Walkable)));

    // Links lie in the list as pairs of ends, so 4 points make 2 links. Detour reads them as plain
    // floats, 6 to a link.
    const std::size_t linkCount = input.links.size() / 2;
    const std::vector<float> linkRadii(linkCount, linkRadius);
    const std::vector<unsigned short> linkFlags(linkCount, AreaFlag(NavArea::Walkable));
    const std::vector<unsigned char> linkAreas(linkCount, AreaId(NavArea::Walkable));
    const std::vector<unsigned char> linkDirections(linkCount, DT_OFFMESH_CON_BIDIR);

    dtNavMeshCreateParams params{
        .verts = mesh.verts,
        .vertCount = mesh.nverts,
        .polys = mesh.polys,
        .polyFlags = mesh.flags,
        .polyAreas = mesh.areas,
        .polyCount = mesh.npolys,
        .nvp = mesh.nvp,
        .offMeshConVerts = reinterpret_cast<const float*>(input.links.data()),
        .offMeshConRad = linkRadii.data(),
        .offMeshConFlags = linkFlags.data(),
        .offMeshConAreas = linkAreas.data(),
        .offMeshConDir = linkDirections.data(),
        .offMeshConCount = int(linkCount),
        .tileX = input.cell.x,
        .tileY = input.cell.y,
        .walkableHeight = headroomCells * cellHeight,
        .walkableRadius = radiusCells * cellSize,
        .walkableClimb = climbCells * cellHeight,
        .cs = cellSize,
        .ch = cellHeight,
        .buildBvTree = true,
    };
    rcVcopy(params.bmin, mesh.bmin);
    rcVcopy(params.bmax, mesh.bmax);

    unsigned char* data = nullptr;
    int size = 0;
    // Detour refuses a mesh without polygons, so a tile with nothing to walk on ends here as empty
    // data.
    if (!dtCreateNavMeshData(&params, &data, &size))
        return {};
    const Owned<void> owner(data, dtFree);
    return {data, data + size};
}

/// There is no detail mesh: agents take their exact height from the ground itself.
std::vector<unsigned char> Bake(const TileInput& input)
{
    rcContext context(false);
    const Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
    const Owned<rcPolyMesh> mesh(rcAllocPolyMesh(), rcFreePolyMesh);

    FindOpenGround(context, input, *open);
    // Each step needs the result of the one before, and the first failure ends the chain.
    const bool built = rcBuildDistanceField(&context, *open) &&
                       rcBuildRegions(&context, *open, borderCells, smallestRegionCells, mergedRegionCells) &&
                       rcBuildContours(&context, *open, outlineErrorCells, 0, *outlines) &&
                       rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *mesh);
    return built ? Pack(input, *mesh) : std::vector<unsigned char>();
}

} // namespace

std::vector<unsigned char> BakeTile(const TileInput& input, bool isFirst)
{
    if (input.ground.empty())
        return {};

    static std::unordered_map<std::size_t, std::vector<unsigned char>> baked;
    // Must come before try_emplace, since clearing would invalidate the entry that is filled
    // below.
    if (baked.size() > rememberedTiles)
        baked.clear();
    const std::size_t hash = input.Hash();
    const auto [entry, isNew] = baked.try_emplace(hash);
    // An empty tile is remembered like any other, so it is not baked again.
    if (!isNew)
        return entry->second;
    // Only first bakes use the shelf; later ones stay in memory. Without a shelf the tile is
    // simply baked.
    const std::optional<ByteShelf> shelf =
        isFirst ? ByteShelf::InDataFolder("navigation", keptTileVersion) : std::nullopt;
    if (const std::optional<std::string> kept = shelf ? shelf->Take(hash) : std::nullopt) {
        entry->second.assign(kept->begin(), kept->end());
    } else {
        entry->second = Bake(input);
        if (shelf)
            shelf->Put(hash, {reinterpret_cast<const char*>(entry->second.data()), entry->second.size()});
    }
    return entry->second;
}

} // namespace vorrel::navigation
