#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/render/gl/gl_object.h"

#include <string>

namespace vorrel::gl {

/// The shaders "shaders/NAME.vert" and "shaders/NAME.frag", each preceded by the defines and by "frame.glsl".
class Program {
public:
    /// Throws a FatalError that names the file.
    explicit Program(const std::string& name, const std::string& defines = {});
    ~Program() { glDeleteProgram(program); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(program); }

    // The program must be in use.
    void Set(const char* uniform, float value) const { glUniform1f(Locate(uniform), value); }
    void Set(const char* uniform, const Vec4& value) const { glUniform4fv(Locate(uniform), 1, &value.x); }
    void Set(const char* uniform, const Color& c) const { Set(uniform, Vec4(c.r, c.g, c.b, c.a)); }
    void Set(const char* uniform, const Mat4& value) const
    {
        glUniformMatrix4fv(Locate(uniform), 1, false, &value[0].x);
    }

private:
    GLint Locate(const char* uniform) const { return glGetUniformLocation(program, uniform); }

    GLuint program;
};

} // namespace vorrel::gl
