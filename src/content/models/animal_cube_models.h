#pragma once

#include "engine/render/mesh.h"

/// The cube puzzle's animals, each about 2 m long and centred on the cube's middle so that its eight corner pieces
/// share it out. Both face +Z.
namespace vorrel::models {

MeshPtr CubeDeer();
MeshPtr CubeDog();

/// The deer's antler on the given side (1 right, -1 left); they stand on the two front top pieces.
MeshPtr CubeAntler(int side);

/// The triangles of `whole` whose middles lie in the corner of space that the signs pick (true for +).
MeshPtr OctantOf(const Mesh& whole, bool positiveX, bool positiveY, bool positiveZ);

/// A pale box of glass around a corner piece, with its middle at `centre`.
MeshPtr PieceShell(const Vec3& centre);

} // namespace vorrel::models
