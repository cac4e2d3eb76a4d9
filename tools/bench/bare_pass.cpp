/*
 * Draws a made-up field with plain OpenGL ES and tells how long one frame takes. The constructor
 * builds the shaders, one vertex buffer, a shadow map and the fixed matrices; Draw then renders
 * the casters' depth into both halves of the map and reads it while drawing the lit picture to the
 * default framebuffer. The two ground triangles come first in the buffer and the lumps after them,
 * so each pass takes plain ranges of it. The constructor, Draw and the destructor need the OpenGL
 * context current.
 */
#include "bench/bare_pass.h"

#include <GLES3/gl3.h>
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <array>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace vorrel {
namespace {

constexpr int cascadeSize = 1024; ///< Each of the two halves of the shadow map, as the game has it in software.
// AddLump makes four sides of two faces, and MakeField divides by this number, so the two must
// agree.
constexpr int trianglesPerLump = 8;
constexpr float fieldWidth = 120.0f; ///< Metres across, ahead of the camera.
constexpr float fieldDepth = 150.0f;
constexpr std::array cascadeRadii{17.0f, 110.0f};
const glm::vec3 towardsSun = glm::normalize(glm::vec3(0.4f, 0.8f, -0.45f));
const glm::vec3 eye{0.0f, 3.0f, -6.0f};

constexpr const char* shadowVertex = R"(#version 300 es
layout(location = 0) in vec3 position;
uniform mat4 worldToCascade;
void main() { gl_Position = worldToCascade * vec4(position, 1.0); }
)";

constexpr const char* shadowFragment = R"(#version 300 es
void main() {}
)";

// The light is worked out per corner, which leaves only the shadow and the haze to the fragment
// shader. The place looked up in the shadow map is moved 0.05 along the normal, or a lit face
// could shade itself through rounding in the depths. The haze grows with the distance ahead and is
// full at 300.
constexpr const char* litVertex = R"(#version 300 es
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec3 color;
uniform mat4 worldToClip;
uniform mat4 worldToShadow[2];
uniform vec3 towardsSun;
out vec3 shade;
out vec3 sunGain;
out vec3 nearShadow;
out vec3 farShadow;
out float haze;
void main() {
    gl_Position = worldToClip * vec4(position, 1.0);
    float lit = max(dot(normal, towardsSun), 0.0);
    shade = color * mix(vec3(0.35, 0.38, 0.45), vec3(0.5, 0.55, 0.62), normal.y * 0.4 + 0.6);
    sunGain = color * vec3(0.7, 0.65, 0.55) * lit;
    vec3 lifted = position + normal * 0.05;
    nearShadow = (worldToShadow[0] * vec4(lifted, 1.0)).xyz;
    farShadow = (worldToShadow[1] * vec4(lifted, 1.0)).xyz;
    haze = clamp(gl_Position.w / 300.0, 0.0, 1.0);
}
)";

// The near cascade fills the left half of the map and the far one the right: x from -1 to 1
// becomes 0 to 0.5, or 0.5 to 1. The limit of 0.99 ends at 0.4975, about five texels short of the
// seam, so the filter does not read from the other half. Two filtered lookups, half a texel to
// either side, soften the edge.
constexpr const char* litFragment = R"(#version 300 es
precision highp float;
uniform highp sampler2DShadow shadowMap;
uniform vec2 texel;
in vec3 shade;
in vec3 sunGain;
in vec3 nearShadow;
in vec3 farShadow;
in float haze;
out vec4 pixel;
void main() {
    bool isNear = max(abs(nearShadow.x), abs(nearShadow.y)) < 0.99;
    vec3 point = isNear ? nearShadow : farShadow;
    vec3 at = point * vec3(0.25, 0.5, 0.5) + vec3(isNear ? 0.25 : 0.75, 0.5, 0.5);
    vec3 aside = vec3(texel * 0.5, 0.0);
    float sunshine = 0.5 * (texture(shadowMap, at + aside) + texture(shadowMap, at - aside));
    pixel = vec4(mix(shade + sunGain * sunshine, vec3(0.7, 0.8, 0.9), haze), 1.0);
}
)";

GLuint Compile(GLenum stage, const char* source)
{
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint isCompiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled)
        throw std::runtime_error("a shader of the bare pass does not compile");
    return shader;
}

GLuint Link(const char* vertex, const char* fragment)
{
    const GLuint program = glCreateProgram();
    for (const GLuint shader : {Compile(GL_VERTEX_SHADER, vertex), Compile(GL_FRAGMENT_SHADER, fragment)}) {
        glAttachShader(program, shader);
        // A shader marked for deletion lives on while it is attached, so it goes with the program.
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    GLint isLinked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked)
        throw std::runtime_error("the bare pass's shaders do not link");
    return program;
}

// Three packed vectors of 12 bytes each; the constructor works out the attribute offsets 0, 12 and
// 24 from this order.
struct Vertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec3 color;
};

/// An upright octahedron, each face with a normal of its own, as the game's faceted models are.
void AddLump(std::vector<Vertex>& vertices, const glm::vec3& base, float width, float height, const glm::vec3& color)
{
    const glm::vec3 top = base + glm::vec3(0.0f, height, 0.0f);
    const glm::vec3 middle = base + glm::vec3(0.0f, height * 0.5f, 0.0f);
    const std::array<glm::vec3, 4> around{middle + glm::vec3(width, 0, 0), middle + glm::vec3(0, 0, width),
                                          middle + glm::vec3(-width, 0, 0), middle + glm::vec3(0, 0, -width)};
    // With the corner orders used below, the cross product points out of the lump. Such faces wind
    // clockwise as seen from outside in the left-handed view, which is what Draw sets as the
    // front.
    const auto face = [&](const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
        const glm::vec3 normal = glm::normalize(glm::cross(b - a, c - a));
        for (const glm::vec3& corner : {a, b, c})
            vertices.push_back({corner, normal, color});
    };
    for (int side = 0; side < 4; ++side) {
        const glm::vec3& left = around[std::size_t(side)];
        const glm::vec3& right = around[std::size_t((side + 1) % 4)];
        face(top, right, left);
        face(base, left, right);
    }
}

/// The ground and then the lumps, in rows from the camera outwards, as a street is drawn.
std::vector<Vertex> MakeField(int triangles)
{
    std::vector<Vertex> vertices;
    const glm::vec3 ground{0.45f, 0.5f, 0.42f};
    const std::array<glm::vec3, 4> corners{glm::vec3(-400, 0, -20), glm::vec3(-400, 0, 400), glm::vec3(400, 0, 400),
                                           glm::vec3(400, 0, -20)};
    for (const int corner : {0, 2, 1, 0, 3, 2})
        vertices.push_back({corners[std::size_t(corner)], {0, 1, 0}, ground});
    // Rounds up, so the field holds at least the triangles asked for: 1,000 leave 998 after the
    // ground, hence 125 lumps. They stand 10 to a row in 13 rows, the last one half full.
    const int lumps = std::max((triangles - 2 + trianglesPerLump - 1) / trianglesPerLump, 1);
    const int perRow = std::max(int(std::sqrt(float(lumps) * fieldWidth / fieldDepth)), 1);
    const int rows = (lumps + perRow - 1) / perRow;
    for (int lump = 0; lump < lumps; ++lump) {
        const int row = lump / perRow;
        const int column = lump % perRow;
        // Rows grow wider with distance, as the view does.
        const float depth = 2.0f + fieldDepth * std::pow((float(row) + 0.5f) / float(rows), 1.5f);
        // With 13 rows, the nearest lies about 3 m deep and is 26 m wide, the farthest about 143 m
        // and 116 m.
        const float across = (depth / fieldDepth * 0.8f + 0.2f) * fieldWidth;
        const float x = ((float(column) + 0.5f) / float(perRow) - 0.5f) * across;
        // Varies the lumps without a random source, so the field is the same from run to run: lump
        // 1 gives 2 / 13 and lump 2 gives 4 / 13.
        const float wobble = float((lump * 7919) % 13) / 13.0f;
        const float width = 0.3f + 1.2f * wobble;
        const glm::vec3 color{0.6f + 0.3f * wobble, 0.5f, 0.7f - 0.3f * wobble};
        AddLump(vertices, {x, 0.0f, depth}, width, 1.0f + 4.0f * wobble, color);
    }
    return vertices;
}

// Looks from the sun at a point ahead of the eye. Standing 200 m back with 400 m of depth puts
// that point midway, so casters up to 200 m towards the sun still count. Radius 17 centres on z =
// 5.9 and reaches 17 m to each side.
glm::mat4 Cascade(float radius)
{
    const glm::vec3 middle = eye + glm::vec3(0.0f, 0.0f, radius * 0.7f);
    const glm::mat4 look = glm::lookAtLH(middle + towardsSun * 200.0f, middle, glm::vec3(0.0f, 1.0f, 0.0f));
    return glm::orthoLH_NO(-radius, radius, -radius, radius, 0.0f, 400.0f) * look;
}

} // namespace

struct BarePass::State {
    int triangles = 0;
    int shadowTriangles = 0;
    int width = 0;
    int height = 0;
    GLuint shadowProgram = 0;
    GLuint litProgram = 0;
    GLuint layout = 0;
    GLuint vertices = 0;
    GLuint map = 0;
    GLuint mapTarget = 0;
    // The same matrices draw the map and look it up, so the two passes cannot disagree on where a
    // shadow lies.
    std::array<glm::mat4, 2> cascades;
    glm::mat4 worldToClip;
};

BarePass::BarePass(int triangles, int shadowTriangles, int width, int height) : state(std::make_unique<State>())
{
    State& s = *state;
    s.triangles = std::max(triangles, 2);
    s.shadowTriangles = std::max(shadowTriangles, 0);
    s.width = width;
    s.height = height;
    s.shadowProgram = Link(shadowVertex, shadowFragment);
    s.litProgram = Link(litVertex, litFragment);

    // Both passes draw from this one buffer, so the larger count sets its size.
    const std::vector<Vertex> field = MakeField(std::max(s.triangles, s.shadowTriangles));
    glGenVertexArrays(1, &s.layout);
    glBindVertexArray(s.layout);
    glGenBuffers(1, &s.vertices);
    glBindBuffer(GL_ARRAY_BUFFER, s.vertices);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(field.size() * sizeof(Vertex)), field.data(), GL_STATIC_DRAW);
    for (GLuint attribute = 0; attribute < 3; ++attribute) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(attribute * sizeof(glm::vec3)));
    }
    glBindVertexArray(0);

    glGenTextures(1, &s.map);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, s.map);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT32F, 2 * cascadeSize, cascadeSize);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // sampler2DShadow needs this comparison, and without it a depth texture with linear filtering
    // would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenFramebuffers(1, &s.mapTarget);
    glBindFramebuffer(GL_FRAMEBUFFER, s.mapTarget);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, s.map, 0);
    const GLenum noColor = GL_NONE;
    glDrawBuffers(1, &noColor);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);

    for (std::size_t i = 0; i < s.cascades.size(); ++i)
        s.cascades[i] = Cascade(cascadeRadii[i]);
    const float aspect = float(width) / float(std::max(height, 1));
    s.worldToClip = glm::perspectiveLH_NO(glm::radians(60.0f), aspect, 0.3f, 1000.0f) *
                    glm::lookAtLH(eye, eye + glm::vec3(0.0f, -0.12f, 1.0f), glm::vec3(0.0f, 1.0f, 0.0f));
}

BarePass::~BarePass()
{
    State& s = *state;
    glDeleteFramebuffers(1, &s.mapTarget);
    glDeleteTextures(1, &s.map);
    glDeleteBuffers(1, &s.vertices);
    glDeleteVertexArrays(1, &s.layout);
    glDeleteProgram(s.shadowProgram);
    glDeleteProgram(s.litProgram);
}

double BarePass::Draw()
{
    const State& s = *state;
    const auto start = std::chrono::steady_clock::now();
    glBindVertexArray(s.layout);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);

    glBindFramebuffer(GL_FRAMEBUFFER, s.mapTarget);
    // Clearing ignores the viewport, so one clear empties both halves.
    glClear(GL_DEPTH_BUFFER_BIT);
    glUseProgram(s.shadowProgram);
    // The ground casts nothing; the casters are split between the halves as the game's are, most in the far one.
    const int nearCasters = s.shadowTriangles / 4;
    // Both ranges start at triangle 2, past the ground, so the near casters are drawn into both
    // halves. Of 1,000 triangles, 250 go to the near half and 750 to the far one.
    const std::array<std::pair<int, int>, 2> ranges{std::pair{2, nearCasters},
                                                    std::pair{2, s.shadowTriangles - nearCasters}};
    for (std::size_t i = 0; i < s.cascades.size(); ++i) {
        glViewport(GLint(i) * cascadeSize, 0, cascadeSize, cascadeSize);
        glUniformMatrix4fv(glGetUniformLocation(s.shadowProgram, "worldToCascade"), 1, GL_FALSE,
                           glm::value_ptr(s.cascades[i]));
        glDrawArrays(GL_TRIANGLES, 3 * ranges[i].first, 3 * ranges[i].second);
    }

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, s.width, s.height);
    // The haze in litFragment fades to this same colour, so the two must change together.
    glClearColor(0.7f, 0.8f, 0.9f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glUseProgram(s.litProgram);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, s.map);
    glUniform1i(glGetUniformLocation(s.litProgram, "shadowMap"), 0);
    // The map is twice as wide as it is high, so a texel is half as wide in its coordinates.
    glUniform2f(glGetUniformLocation(s.litProgram, "texel"), 0.5f / cascadeSize, 1.0f / cascadeSize);
    glUniform3fv(glGetUniformLocation(s.litProgram, "towardsSun"), 1, glm::value_ptr(towardsSun));
    glUniformMatrix4fv(glGetUniformLocation(s.litProgram, "worldToClip"), 1, GL_FALSE, glm::value_ptr(s.worldToClip));
    glUniformMatrix4fv(glGetUniformLocation(s.litProgram, "worldToShadow"), 2, GL_FALSE, glm::value_ptr(s.cascades[0]));
    glDrawArrays(GL_TRIANGLES, 0, 3 * s.triangles);
    // Waits until the drawing is done; without it the clock could stop when the commands are
    // merely handed over.
    glFinish();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    // Unbinding the map keeps the next shadow pass from drawing into a texture that is also bound
    // for reading. The depth test, the viewport and the clear colour stay as set above.
    glBindTexture(GL_TEXTURE_2D, 0);
    glUseProgram(0);
    glBindVertexArray(0);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    return seconds;
}

} // namespace vorrel
