#pragma once

#include "engine/render/mesh.h"

#include <memory>
#include <vector>

namespace vorrel::strida {

/// A tiny builder of flat-shaded triangle meshes.
class GeoData {
public:
    std::vector<Vec3> pos;
    std::vector<Vec3> normal;
    std::vector<Vec2> uv; ///< Never filled.
    std::vector<int> indices;

    void addTriangle(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& faceNormal);
    /// Makes every triangle present so far two-sided.
    void addBacks();
    std::shared_ptr<Mesh> getMesh() const;
};

} // namespace vorrel::strida
