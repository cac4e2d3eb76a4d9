#pragma once

#include "engine/render/gl/gl_object.h"

#include <glm/vec2.hpp>

namespace vorrel::gl {

/// Where the scene is drawn: the window itself when that will do, otherwise a picture that is then copied onto it.
class SceneTarget {
public:
    explicit SceneTarget(int sampleCount) : samples(sampleCount) {}

    void Begin(const glm::ivec2& sceneSize, const glm::ivec2& windowSize);

    /// Leaves the window bound.
    void End();

private:
    void Allocate();

    int samples;
    glm::ivec2 size;
    glm::ivec2 window;
    bool isDirect = false;
    glm::ivec2 allocatedSize;
    Framebuffer drawn;
    Renderbuffer color;
    Renderbuffer depth;
    Framebuffer resolved;
    Renderbuffer resolvedColor;
};

} // namespace vorrel::gl
