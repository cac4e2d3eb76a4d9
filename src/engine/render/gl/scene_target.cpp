#include "engine/render/gl/scene_target.h"

namespace vorrel::gl {
namespace {

void Attach(GLenum attachment, GLuint buffer, GLenum format, const glm::ivec2& size, int samples)
{
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void Copy(GLuint from, const glm::ivec2& fromSize, GLuint to, const glm::ivec2& toSize)
{
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, fromSize.x, fromSize.y, 0, 0, toSize.x, toSize.y, GL_COLOR_BUFFER_BIT,
                      fromSize == toSize ? GL_NEAREST : GL_LINEAR);
}

} // namespace

void SceneTarget::Begin(const glm::ivec2& sceneSize, const glm::ivec2& windowSize)
{
    size = sceneSize;
    window = windowSize;
    isDirect = samples == 0 && size == window;
    if (!isDirect && allocatedSize != size)
        Allocate();
    glBindFramebuffer(GL_FRAMEBUFFER, isDirect ? 0 : GLuint(drawn));
}

void SceneTarget::End()
{
    if (samples > 0) {
        Copy(drawn, size, resolved, size);
        Copy(resolved, size, 0, window);
    } else if (!isDirect) {
        Copy(drawn, size, 0, window);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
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

} // namespace vorrel::gl
