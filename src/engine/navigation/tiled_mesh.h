#pragma once

#include "engine/navigation/nav_area.h"

#include <DetourNavMeshQuery.h>

namespace vorrel::navigation {

struct MeshPoint {
    dtPolyRef polygon;
    Vec3 position;
};

/// A Detour mesh whose tiles follow the scene's fixed colliders.
class TiledMesh {
public:
    explicit TiledMesh(const Bounds& covered);

    /// Looks at the next tile in turn, and bakes it if it is missing or its colliders have changed.
    void ReviewNextTile();

    /// The nearest point within `reach` along each axis. Bakes the tile under `point` first if it is still missing.
    std::optional<MeshPoint> Nearest(const Vec3& point, const Vec3& reach, std::optional<NavArea> area = {});

    /// Counts the tiles baked so far.
    int Revision() const { return revision; }

    dtNavMesh& Detour() { return mesh; }
    dtNavMeshQuery& Query() { return query; }

private:
    struct Tile {
        std::optional<std::size_t> fingerprint;
        std::vector<unsigned char> data; ///< Detour works in it for as long as the tile is in the mesh.
    };

    Tile& TileAt(glm::ivec2 cell) { return tiles[cell.y * tileCount.x + cell.x]; }
    void Review(glm::ivec2 cell);

    Bounds bounds;
    glm::ivec2 tileCount;
    std::vector<Tile> tiles;
    dtNavMesh mesh;
    dtNavMeshQuery query;
    int nextTile = 0;
    int revision = 0;
};

} // namespace vorrel::navigation
