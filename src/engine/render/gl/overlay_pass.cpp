/*
 * Draws the interface's batches in their given order, blended over the bound framebuffer. The
 * constructor records the corner layout once in a vertex array, and Draw refills the one corner
 * buffer for each batch just before drawing it.
 */
#include "engine/render/gl/overlay_pass.h"

namespace vorrel::gl {
namespace {

void Clip(const std::optional<Vec4>& clip, int screenHeight)
{
    SetEnabled(GL_SCISSOR_TEST, clip.has_value());
    if (!clip)
        return;
    const glm::ivec4 edges(glm::round(*clip));
    // GL counts rows from the bottom, the clip from the top: on a screen 600 high, edges 10, 20,
    // 110, 70 give x 10, y 530, width 100, height 50. A negative size would be a GL error, so it
    // becomes 0, which lets nothing through.
    glScissor(edges.x, screenHeight - edges.w, std::max(edges.z - edges.x, 0), std::max(edges.w - edges.y, 0));
}

} // namespace

OverlayPass::OverlayPass() : plain("overlay"), textured("overlay", "#define TEXTURED\n")
{
    using Corner = Overlay::Corner;
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, corners);
    SetAttribute(0, 2, sizeof(Corner), offsetof(Corner, position));
    SetAttribute(1, 2, sizeof(Corner), offsetof(Corner, uv));
    SetAttribute(2, 4, sizeof(Corner), offsetof(Corner, color));
}

void OverlayPass::Draw(const Overlay& overlay, const glm::ivec2& screen, TextureCache& textures)
{
    glViewport(0, 0, screen.x, screen.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glBindVertexArray(layout);
    for (const Overlay::Batch& batch : overlay.batches) {
        const Program& program = batch.texture ? textured : plain;
        program.Use();
        program.Set("screenSize", Vec4(screen, 0.0f, 0.0f));
        if (batch.texture)
            textures.Bind(batch.texture);
        Clip(batch.clip, screen.y);
        Fill(GL_ARRAY_BUFFER, corners, batch.corners, GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, GLsizei(batch.corners.size()));
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

} // namespace vorrel::gl
