/*
 * Draws a frame in a fixed order: the sun's shadows, the main camera's scene at a scaled size, an
 * optional screen effect, and the overlay at window size. Gathering is split from drawing: the
 * planned draw list waits in `prepared` between the two halves, and a frame that finds none there
 * gathers its own. The shadow and mesh passes share one batcher, so both work from the same plan.
 * Without a main camera the window is cleared to black and the overlay is still drawn.
 */
#include "engine/render/renderer.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/gl/effect_pass.h"
#include "engine/render/gl/frame_uniforms.h"
#include "engine/render/gl/mesh_pass.h"
#include "engine/render/gl/overlay_pass.h"
#include "engine/render/gl/scene_target.h"
#include "engine/render/gl/sky_pass.h"

namespace vorrel {
namespace {

constexpr int fineSamples = 4;
constexpr int fineCascadeSize = 2048;
constexpr int fastCascadeSize = 1024;
constexpr int fastFarEvery = 2; ///< Frames for which the far cascade is kept, in software.
constexpr float smallestScale = 0.1f;

bool DrawsInSoftware()
{
    const std::string_view device = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"},
                               [&](const char* name) { return device.find(name) != device.npos; });
}

void Clear(const Color& color, GLbitfield buffers)
{
    glClearColor(color.r, color.g, color.b, 1.0f);
    glClear(buffers);
}

/// Limits drawing to the camera's part of a picture of that size, and returns that part.
glm::ivec4 SetViewport(const Camera& camera, const glm::ivec2& size)
{
    const Vec4& part = camera.viewport;
    // OpenGL counts rows from the bottom while the viewport counts from the top, hence the flip:
    // the upper half (0, 0, 1, 0.5) of 1280 by 720 gives y = 1 - 0 - 0.5, so 360, with a height of
    // 360.
    const glm::ivec4 pixels(glm::round(Vec4(part.x, 1.0f - part.y - part.w, part.z, part.w) * Vec4(size, size)));
    glViewport(pixels.x, pixels.y, pixels.z, pixels.w);
    return pixels;
}

} // namespace

struct Renderer::State {
    explicit State(bool isFine)
        : target(isFine ? fineSamples : 0),
          shadows(isFine ? fineCascadeSize : fastCascadeSize, isFine ? 1 : fastFarEvery),
          meshPass(batcher, textures, isFine)
    {
    }

    void Prepare(const Camera& camera);
    void DrawScene(const Camera& camera);
    int DrawShadows(const DrawList& list, const Environment& light);
    void DrawEffect(const Camera& camera);

    // Members are built in this order: the batcher takes the mesh cache, and the mesh pass the
    // batcher and the textures, so these have to stand before them.
    gl::MeshCache meshes;
    gl::TextureCache textures;
    gl::Batcher batcher{meshes};
    gl::FrameUniforms uniforms;
    gl::SceneTarget target;
    gl::ShadowPass shadows;
    gl::MeshPass meshPass;
    gl::SkyPass sky;
    gl::OverlayPass overlay;
    gl::EffectPass effect;
    Environment defaultLight;
    glm::ivec2 screen;
    DrawStats stats;
    std::optional<DrawList> prepared;
};

void Renderer::State::Prepare(const Camera& camera)
{
    // The triangle budget is scaled only while the resolution is fitted: a share of 0.5 plans for
    // half of it.
    const float triangleShare = Screen().isResolutionFitted ? Screen().fittedTriangleShare : 1.0f;
    batcher.Plan(prepared.emplace(View(camera)), int(float(DetailLevels::triangleBudget) * triangleShare));
}

int Renderer::State::DrawShadows(const DrawList& list, const Environment& light)
{
    const Vec3 towardsSun = Normalized(light.towardsSun);
    const gl::Cascades& cascades = shadows.Fit(list.GetView(), towardsSun);
    uniforms.Upload(list.GetView(), light, cascades, shadows.CascadeSize());
    return shadows.Draw(list, towardsSun, batcher);
}

void Renderer::State::DrawScene(const Camera& camera)
{
    if (!prepared)
        Prepare(camera);
    const DrawList& list = *prepared;
    const Environment* environment = Environment::Current();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    batcher.BeginFrame(list);
    const int shadowTriangles = DrawShadows(list, environment ? *environment : defaultLight);

    const float fitted = Screen().isResolutionFitted ? Screen().fittedScale : 1.0f;
    // The scales multiply: 1 * 0.75 * 1 turns a screen of 1280 by 720 into a picture of 960 by
    // 540. The floor here and the least of one pixel below keep the picture from shrinking to
    // nothing.
    const float scale = std::max(Screen().renderScale * Screen().dynamicScale * fitted, smallestScale);
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(Vec2(screen) * scale)), 1);
    const bool hasEffect = camera.screenEffect != nullptr;
    target.Begin(size, screen, hasEffect);
    Clear(Color::Black(), GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const glm::ivec4 viewport = SetViewport(camera, size);
    // glClear heeds the scissor but not the viewport, so the background needs the scissor to stay
    // in the camera's part; the rest keeps the black from above.
    if (!environment) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(viewport.x, viewport.y, viewport.z, viewport.w);
        Clear(camera.background, GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
    }
    const DrawStats solid = meshPass.DrawSolid(list);
    if (environment)
        sky.Draw(list.GetView(), *environment, meshes);
    const DrawStats seeThrough = meshPass.DrawSeeThrough(list);
    stats = {solid.triangles + seeThrough.triangles, solid.drawCalls + seeThrough.drawCalls, shadowTriangles};
    target.End();
    if (hasEffect)
        DrawEffect(camera);
    // A list serves one frame only; if kept, it would show the next one this frame's view.
    prepared.reset();
}

void Renderer::State::DrawEffect(const Camera& camera)
{
    // Cleared before the scissor is on, so that the picture is black outside the camera's part
    // too.
    Clear(Color::Black(), GL_COLOR_BUFFER_BIT);
    const glm::ivec4 part = SetViewport(camera, screen);
    glEnable(GL_SCISSOR_TEST);
    glScissor(part.x, part.y, part.z, part.w);
    effect.Draw(camera, target.PictureColor(), target.PictureDepth(), screen);
    glDisable(GL_SCISSOR_TEST);
}

Renderer::Renderer(DrawQuality quality)
    : state(std::make_unique<State>(quality == DrawQuality::Automatic ? !DrawsInSoftware()
                                                                      : quality == DrawQuality::Fine))
{
}

Renderer::~Renderer() = default;

void Renderer::Prepare()
{
    // Dropped even when no camera is found, so that Draw cannot use a list from an earlier call.
    state->prepared.reset();
    if (const Camera* camera = Camera::Main())
        state->Prepare(*camera);
}

void Renderer::Draw(const Overlay& overlay)
{
    state->screen = {Screen().width, Screen().height};
    state->stats = {};
    state->meshes.Sweep();
    state->textures.Sweep();
    if (const Camera* camera = Camera::Main()) {
        state->DrawScene(*camera);
    } else {
        state->prepared.reset();
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        Clear(Color::Black(), GL_COLOR_BUFFER_BIT);
    }
    state->overlay.Draw(overlay, state->screen, state->textures);
    // The pixels are drawn from here on by the driver's own threads, while the game goes on with the next frame.
    glFlush();
}

void Renderer::Finish()
{
    glFinish();
}

Texture Renderer::ReadFrame()
{
    // The size is that of the last Draw, so one has to come first.
    Texture frame{state->screen.x, state->screen.y};
    const std::ptrdiff_t rowLength = frame.width * 4;
    frame.pixels.resize(std::size_t(rowLength * frame.height));
    glReadPixels(0, 0, frame.width, frame.height, GL_RGBA, GL_UNSIGNED_BYTE, frame.pixels.data());
    // glReadPixels delivers the bottom row first, so rows trade places from the outside in: of
    // five, 0 with 4 and 1 with 3, while the middle one stays.
    for (int row = 0; row < frame.height / 2; ++row) {
        const auto top = frame.pixels.begin() + row * rowLength;
        std::swap_ranges(top, top + rowLength, frame.pixels.end() - (row + 1) * rowLength);
    }
    for (std::size_t alpha = 3; alpha < frame.pixels.size(); alpha += 4)
        frame.pixels[alpha] = 255;
    return frame;
}

DrawStats Renderer::LastStats() const
{
    return state->stats;
}

} // namespace vorrel
