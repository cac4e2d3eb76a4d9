/*
 * Packs the frame's camera, light, shadow and fog values into one block and uploads it whole to
 * uniform binding 0.
 */
#include "engine/render/gl/frame_uniforms.h"

#include "engine/time/clock.h"

namespace vorrel::gl {
namespace {

/// The part of the sky's light that is left at a reflection intensity of 0.
constexpr float dullestAmbient = 0.6f;

// The order must match the shader's block. Matrices and four-float vectors leave no gaps under
// std140 rules; a lone float or `Vec3` added here could shift what follows.
struct Block {
    Mat4 worldToClip;
    std::array<Mat4, 2> worldToShadow;
    Vec4 shadowTexel;
    Vec4 eye;
    Vec4 towardsSun;
    Color sunlight;
    Color skylight;
    Color groundlight;
    Color lamplight;
    Color zenith;
    Color horizon;
    Vec4 fog;
};

} // namespace

void FrameUniforms::Upload(const View& view, const Environment& environment, const Cascades& cascades, int cascadeSize)
{
    // An intensity of 0.5 gives 0.8 of the sky's light, halfway between 0.6 and 1.
    const float ambient = Lerp(dullestAmbient, 1.0f, environment.reflectionIntensity);
    // Haze lies low: from high up the ground is still to be seen.
    const float fogStart = environment.fogStart + std::max(view.position.y, 0.0f);
    // The floor avoids dividing by zero when the fog starts and ends at the same distance.
    const float fogLength = std::max(environment.fogEnd - environment.fogStart, negligibleLength);
    // Fog is stored as a ramp, distance * x + y. With a start of 90 and an end of 650 at height 0,
    // it is 0 at 90 m and 1 at 650 m; at height 110 the whole ramp moves out to 200 and 760. Spare
    // fourth components carry the time, the night and the sun's strength.
    const Block block{
        .worldToClip = view.worldToClip,
        .worldToShadow = {cascades[0].worldToClip, cascades[1].worldToClip},
        .shadowTexel = {cascades[0].texelSize, cascades[1].texelSize, Vec2(0.5f, 1.0f) / float(cascadeSize)},
        .eye = {view.position, Time().Now()},
        .towardsSun = {Normalized(environment.towardsSun), environment.night},
        .sunlight = environment.sunlight.WithAlpha(environment.sunStrength),
        .skylight = environment.skylight.Shaded(ambient),
        .groundlight = environment.groundlight.Shaded(ambient),
        .lamplight = environment.lamplight,
        .zenith = environment.zenith,
        .horizon = environment.horizon,
        .fog = {1.0f / fogLength, -fogStart / fogLength, 0.0f, 0.0f},
    };
    Fill(GL_UNIFORM_BUFFER, buffer, std::span(&block, 1), GL_STREAM_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, buffer);
}

} // namespace vorrel::gl
