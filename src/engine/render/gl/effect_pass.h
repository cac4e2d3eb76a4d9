#pragma once

#include "engine/render/camera.h"
#include "engine/render/gl/program.h"

#include <map>
#include <memory>

namespace vorrel::gl {

/// Draws a kept scene picture through a camera's screen material onto the window.
class EffectPass {
public:
    /// Throws a FatalError when the material's shader is missing or does not compile.
    void Draw(const Camera& camera, GLuint color, GLuint depth, const glm::ivec2& window);

private:
    const Program& Find(const std::string& shader);

    std::map<std::string, std::unique_ptr<Program>> programs;
    VertexArray noVertices;
};

} // namespace vorrel::gl
