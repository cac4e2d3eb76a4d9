#pragma once

#include <GLES3/gl3.h>

#include <cstddef>

namespace vorrel::gl {

/// Owns one name of the kind that the two functions make and free.
template <auto generate, auto release>
class Object {
public:
    Object() { generate(1, &name); }
    ~Object() { release(1, &name); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureName = Object<glGenTextures, glDeleteTextures>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;

/// Which texture unit each of the shaders' samplers reads.
enum class Unit { Picture, Shadow, Bones, SceneDepth };

inline void BindTexture(Unit unit, GLuint texture)
{
    glActiveTexture(GL_TEXTURE0 + GLenum(unit));
    glBindTexture(GL_TEXTURE_2D, texture);
}

/// For the texture that was bound last.
inline void SetSampling(GLint shrinking, GLint growing, GLint wrapping = GL_CLAMP_TO_EDGE)
{
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrinking);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, growing);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapping);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapping);
}

/// Replaces a buffer's contents, and leaves it bound.
template <class List>
void Fill(GLenum target, GLuint buffer, const List& list, GLenum usage)
{
    glBindBuffer(target, buffer);
    glBufferData(target, GLsizeiptr(list.size() * sizeof(list[0])), list.data(), usage);
}

/// Feeds a shader input from the bound array buffer.
inline void SetAttribute(GLuint location, int count, std::size_t stride, std::size_t offset, GLenum type = GL_FLOAT)
{
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, GL_FALSE, GLsizei(stride), reinterpret_cast<const void*>(offset));
}

inline void SetEnabled(GLenum capability, bool isOn)
{
    isOn ? glEnable(capability) : glDisable(capability);
}

} // namespace vorrel::gl
