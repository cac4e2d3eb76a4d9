#pragma once

#include "engine/render/gl/program.h"
#include "engine/render/gl/texture_cache.h"
#include "engine/render/overlay.h"

namespace vorrel::gl {

/// Draws the interface over the finished scene.
class OverlayPass {
public:
    OverlayPass();

    void Draw(const Overlay& overlay, const glm::ivec2& screen, TextureCache& textures);

private:
    Program plain;
    Program textured;
    VertexArray layout;
    Buffer corners;
};

} // namespace vorrel::gl
