#pragma once

#include "engine/render/mesh.h"

namespace vorrel {

/// Remembers which mesh, in which revision, something was worked out from. It does not keep the mesh alive.
class MeshVersion {
public:
    /// Takes note of the mesh, and says whether it differs from the one before.
    bool Update(const MeshPtr& mesh)
    {
        if (address == mesh.get() && revision == mesh->revision && !IsGone())
            return false;
        source = mesh;
        address = mesh.get();
        revision = mesh->revision;
        return true;
    }

    bool IsGone() const { return source.expired(); }

private:
    std::weak_ptr<const Mesh> source;
    const Mesh* address = nullptr;
    std::uint32_t revision = 0;
};

} // namespace vorrel
