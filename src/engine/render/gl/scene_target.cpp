/*
 * Decides where each frame's scene is drawn and how it reaches the window. Begin chooses between
 * the window, a textured picture and multisampled buffers, allocates storage again when the size
 * has changed, and binds the target. End reads the fields that Begin stored to resolve, stretch or
 * keep the result, so the two must be called in pairs.
 */
#include "engine/render/gl/scene_target.h"

namespace vorrel::gl {
namespace {

void Attach(GLenum attachment, GLuint buffer, GLenum format, const glm::ivec2& size, int samples)
{
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void AttachTexture(GLenum attachment, GLuint texture, GLenum format, GLenum layout, GLenum type, const glm::ivec2& size,
                   GLint sampling)
{
    BindTexture(Unit::SceneDepth, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GLint(format), size.x, size.y, 0, layout, type, nullptr);
    SetSampling(sampling, sampling);
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture, 0);
    // Sampling a texture while drawing into it is undefined, so it does not stay bound to the
    // unit.
    BindTexture(Unit::SceneDepth, 0);
}

void Copy(GLuint from, const glm::ivec2& fromSize, GLuint to, const glm::ivec2& toSize,
          GLbitfield buffers = GL_COLOR_BUFFER_BIT)
{
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    // GL accepts a depth copy with nearest filtering alone, so depth may be copied just between
    // equal sizes.
    glBlitFramebuffer(0, 0, fromSize.x, fromSize.y, 0, 0, toSize.x, toSize.y, buffers,
                      fromSize == toSize ? GL_NEAREST : GL_LINEAR);
}

} // namespace

void SceneTarget::Begin(const glm::ivec2& sceneSize, const glm::ivec2& windowSize, bool keepPicture)
{
    size = sceneSize;
    window = windowSize;
    keepsPicture = keepPicture;
    // Without samples, a 1280 by 720 scene in a window of that size is direct, and a 640 by 360
    // one goes through the picture. With 4 samples both use the multisampled buffers.
    isDirect = !keepsPicture && samples == 0 && size == window;
    // Without smoothing the scene can be drawn straight into the picture.
    const bool drawsIntoPicture = !isDirect && samples == 0;
    if ((keepsPicture || drawsIntoPicture) && pictureSize != size)
        AllocatePicture();
    if (!isDirect && !drawsIntoPicture && allocatedSize != size)
        Allocate();
    // Allocation binds framebuffers of its own, so this binding has to come after it.
    glBindFramebuffer(GL_FRAMEBUFFER, isDirect ? 0 : drawsIntoPicture ? GLuint(picture) : GLuint(drawn));
}

void SceneTarget::End()
{
    if (keepsPicture) {
        // Without samples the scene was drawn into the picture itself, and nothing is left to
        // copy.
        if (samples > 0)
            Copy(drawn, size, picture, size, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (samples > 0) {
        // GL ES does not let a copy from multisampled buffers change the size, so the samples are
        // resolved at scene size first and scaled onto the window second.
        Copy(drawn, size, resolved, size);
        Copy(resolved, size, 0, window);
    } else if (!isDirect) {
        StretchPicture();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void SceneTarget::StretchPicture()
{
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, window.x, window.y);
    // Whatever the scene left switched on here could hide, blend or cut the stretched picture.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    stretch.Use();
    BindTexture(Unit::Picture, pictureColor);
    glBindVertexArray(noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    BindTexture(Unit::Picture, 0);
}

void SceneTarget::Allocate()
{
    allocatedSize = size;
    glBindFramebuffer(GL_FRAMEBUFFER, drawn);
    Attach(GL_COLOR_ATTACHMENT0, color, GL_RGBA8, size, samples);
    Attach(GL_DEPTH_ATTACHMENT, depth, GL_DEPTH_COMPONENT24, size, samples);
    if (samples > 0) {
        glBindFramebuffer(GL_FRAMEBUFFER, resolved);
        Attach(GL_COLOR_ATTACHMENT0, resolvedColor, GL_RGBA8, size, 0);
    }
}

void SceneTarget::AllocatePicture()
{
    pictureSize = size;
    glBindFramebuffer(GL_FRAMEBUFFER, picture);
    // Colours are smoothed when the picture is scaled onto the window; depth cannot be.
    AttachTexture(GL_COLOR_ATTACHMENT0, pictureColor, GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, size, GL_LINEAR);
    AttachTexture(GL_DEPTH_ATTACHMENT, pictureDepth, GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, size,
                  GL_NEAREST);
}

} // namespace vorrel::gl
