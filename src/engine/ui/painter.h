#pragma once

#include "engine/math/color.h"
#include "engine/render/texture.h"
#include "engine/ui/path.h"

namespace vorrel {

/// Paints smooth-edged shapes over one another into a texture that starts clear. Coordinates run from the top left.
class Painter {
public:
    Painter(const Vec2& sizeInUnits, float pixelsPerUnit);

    Painter& Fill(const Path& outline, const Color& color);

    /// With round ends and corners.
    Painter& Stroke(const Path& line, float width, const Color& color);

    /// Filled, with an edge that lies outside the outline.
    Painter& FillEdged(const Path& outline, const Color& color, float edgeWidth, const Color& edgeColor);

    TexturePtr Finish() const;

private:
    void Blend(int x, int y, const Color& color, float coverage);

    float scale;
    glm::ivec2 size;
    std::vector<Vec4> pixels; ///< Premultiplied.
};

} // namespace vorrel
