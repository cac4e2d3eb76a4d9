#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/render/texture.h"

#include <optional>

namespace vorrel {

/// Flat triangles drawn over the scene in order, alpha-blended and from both sides: the interface.
struct Overlay {
    struct Corner {
        Vec2 position; ///< In pixels from the top left.
        Vec2 uv;
        Color color;
    };

    struct Batch {
        TexturePtr texture;          ///< Plain white when there is none.
        std::optional<Vec4> clip;    ///< Left, top, right and bottom in pixels.
        std::vector<Corner> corners; ///< Three for each triangle.
    };

    std::vector<Batch> batches;
};

} // namespace vorrel
