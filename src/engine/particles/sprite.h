#pragma once

#include "engine/render/mesh.h"

namespace vorrel {

enum class Sprite {
    Disc,
    Glow,    ///< Fades from the middle outwards.
    Puff,    ///< A cartoon cloud.
    Star,    ///< Five points.
    Twinkle, ///< Four thin points.
    Burst,   ///< A jagged flash.
    Spark,   ///< A diamond, made for stretching.
    Ring,
    Bolt, ///< A zigzag, long along Y.
};

/// The shape as flat triangles in the XY plane, about a metre across. Outlines stay sharp at any size, and no pixel
/// is spent on the empty corners of a picture.
const Mesh& SpriteMesh(Sprite sprite);

} // namespace vorrel
