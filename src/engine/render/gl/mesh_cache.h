#pragma once

#include "engine/render/gl/gl_object.h"
#include "engine/render/mesh_version.h"

#include <unordered_map>

namespace vorrel::gl {

/// The input locations of the mesh shaders.
namespace attribute {
enum : GLuint { position, normal, color, uvAndGlow, bones, weights, poseRows, tint = poseRows + 3 };
}

enum class Purpose {
    Surface,
    Shadow, ///< Only places matter, so faces share their corners and far fewer are worked out.
};

/// The meshes that are on the graphics card.
class MeshCache {
public:
    /// Binds the mesh's vertex array, after uploading it if it is new or has changed. Returns its number of indices.
    int Bind(const MeshPtr& mesh, Purpose purpose = Purpose::Surface);

    /// Frees the copies of meshes that are gone.
    void Sweep();

private:
    struct Entry {
        MeshVersion version;
        VertexArray layout;
        Buffer vertices;
        Buffer skin;
        Buffer indices;
        Buffer sharedIndices;
        bool hasSharedIndices = false;

        void Upload(const Mesh& mesh);
    };

    std::unordered_map<const Mesh*, Entry> entries;
};

} // namespace vorrel::gl
