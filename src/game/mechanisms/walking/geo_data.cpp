/*
 * Collects triangle corners with one normal per face and turns them into a Mesh.
 */
#include "game/mechanisms/walking/geo_data.h"

namespace vorrel::strida {

void GeoData::addTriangle(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& faceNormal)
{
    // New corners are numbered from the count of indices, which equals the count of positions
    // until addBacks has run, so triangles come first and backs last.
    const int n = int(indices.size());
    for (const Vec3& corner : {a, b, c}) {
        pos.push_back(corner);
        normal.push_back(faceNormal);
    }
    indices.insert(indices.end(), {n, n + 1, n + 2});
}

void GeoData::addBacks()
{
    const std::size_t count = indices.size();
    // Swapping the last two corners reverses the winding: (0, 1, 2) adds (0, 2, 1).
    for (std::size_t i = 0; i + 2 < count; i += 3)
        indices.insert(indices.end(), {indices[i], indices[i + 2], indices[i + 1]});
}

std::shared_ptr<Mesh> GeoData::getMesh() const
{
    auto mesh = std::make_shared<Mesh>();
    for (std::size_t i = 0; i < pos.size(); ++i)
        mesh->vertices.push_back({.position = pos[i], .normal = normal[i]});
    mesh->indices.assign(indices.begin(), indices.end());
    mesh->Commit();
    return mesh;
}

} // namespace vorrel::strida
