/*
 * Builds a GL program from two shader assets and throws with the first line of the driver's log
 * when a step fails. The constructor puts the version, the defines and the shared frame text
 * before each shader, then compiles, attaches and links. Last, it ties the samplers to fixed
 * texture units, so that callers need only bind textures there.
 */
#include "engine/render/gl/program.h"

#include "engine/base/fatal_error.h"
#include "engine/storage/assets.h"

namespace vorrel::gl {
namespace {

template <class GetLog>
std::string FirstLogLine(GetLog getLog, GLuint object)
{
    std::array<char, 512> log{};
    getLog(object, GLsizei(log.size()), nullptr, log.data());
    const std::string text = log.data();
    // Without a line break `find` gives npos, and the whole text is returned.
    return text.substr(0, text.find('\n'));
}

/// A shader's text, with the file that it includes put in place.
std::string ReadSource(const std::string& path)
{
    constexpr std::string_view directive = "#include \"";
    std::string source = ReadAsset(path);
    if (const std::size_t start = source.find(directive); start != source.npos) {
        const std::size_t name = start + directive.size();
        const std::size_t end = source.find('"', name);
        source.replace(start, end + 1 - start, ReadAsset("shaders/" + source.substr(name, end - name)));
    }
    return source;
}

void Attach(GLuint program, GLenum stage, const std::string& path, const std::string& preamble)
{
    // Restarting the count makes the driver's messages give lines of the shader's own file, not
    // lines shifted by the preamble.
    const std::string source = preamble + "#line 1\n" + ReadSource(path);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader); // It lasts as long as the program.

    GLint isCompiled = 0;
    // While it is attached, the shader is just marked for deletion, so its status and log can
    // still be read.
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled)
        throw FatalError(path + " does not compile: " + FirstLogLine(glGetShaderInfoLog, shader));
}

} // namespace

Program::Program(const std::string& name, const std::string& defines) : program(glCreateProgram())
{
    const std::string path = "shaders/" + name;
    // GLSL ES demands that the version stand before everything else.
    const std::string preamble = "#version 300 es\n" + defines + ReadAsset("shaders/frame.glsl");
    Attach(program, GL_VERTEX_SHADER, path + ".vert", preamble);
    Attach(program, GL_FRAGMENT_SHADER, path + ".frag", preamble);
    glLinkProgram(program);

    GLint isLinked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked)
        throw FatalError(path + " does not link: " + FirstLogLine(glGetProgramInfoLog, program));

    // `glUniform1i` writes to the program in use. A sampler that this shader lacks has location
    // -1, which GL ignores.
    Use();
    glUniform1i(Locate("picture"), int(Unit::Picture));
    glUniform1i(Locate("shadowMap"), int(Unit::Shadow));
    glUniform1i(Locate("boneRows"), int(Unit::Bones));
    glUniform1i(Locate("sceneDepth"), int(Unit::SceneDepth));
}

} // namespace vorrel::gl
