#pragma once

#include "engine/render/gl/gl_object.h"
#include "engine/render/gl/program.h"

#include <glm/vec2.hpp>

namespace vorrel::gl {

/// Where the scene is drawn: the window itself when that will do, otherwise a picture that is then copied onto it.
/// Without smoothing, a picture smaller than the window is stretched onto it by drawing, which leaves the window's
/// pass to carry on with the interface: a software renderer would finish a copy as a pass of its own.
class SceneTarget {
public:
    /// Throws a FatalError when the stretching shader is missing or does not compile.
    explicit SceneTarget(int sampleCount) : samples(sampleCount) {}

    /// With `keepsPicture` the scene ends up in two textures, its colours and its depth, for a pass that reads them,
    /// and End copies nothing onto the window.
    void Begin(const glm::ivec2& sceneSize, const glm::ivec2& windowSize, bool keepsPicture = false);

    /// Leaves the window bound.
    void End();

    /// Of the last frame that kept its picture.
    GLuint PictureColor() const { return pictureColor; }
    GLuint PictureDepth() const { return pictureDepth; }

private:
    void Allocate();
    void AllocatePicture();
    void StretchPicture();

    int samples;
    glm::ivec2 size;
    glm::ivec2 window;
    bool isDirect = false;
    bool keepsPicture = false;
    glm::ivec2 allocatedSize;
    Framebuffer drawn;
    Renderbuffer color;
    Renderbuffer depth;
    Framebuffer resolved;
    Renderbuffer resolvedColor;
    glm::ivec2 pictureSize;
    Framebuffer picture;
    TextureName pictureColor;
    TextureName pictureDepth;
    Program stretch{"picture"};
    VertexArray noVertices;
};

} // namespace vorrel::gl
