#pragma once

#include "engine/render/mesh.h"

namespace vorrel {

/// A copy for seeing from afar: pieces smaller than `detail` metres are left out, and most shorter edges are closed up.
/// Large faces and open borders do not move, so what lies just above a wall or a road stays above it, and thin things
/// such as legs and poles keep three sides. The corners of the mesh's solids never move either, so each stays whole
/// and the copy keeps them. Blend shapes are not carried over.
MeshPtr SimplifyMesh(const Mesh& mesh, float detail);

/// What a simplification keeps of a mesh, small enough to be kept on disk: each vertex is a copy of one of the mesh's,
/// moved onto the place of another, whose bones it takes.
struct MeshReduction {
    std::vector<std::array<std::uint32_t, 2>> vertices; ///< The vertex copied, and the one whose place it takes.
    std::vector<std::uint32_t> indices;
};

MeshReduction ReduceMesh(const Mesh& mesh, float detail);

/// Null where the reduction does not fit the mesh.
MeshPtr ApplyReduction(const Mesh& mesh, const MeshReduction& reduction);

} // namespace vorrel
