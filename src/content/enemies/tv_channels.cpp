/*
 * Paints the television pictures in code, synthesises a voice for each and bundles them into one
 * data object. A painter function gives a colour for a point; Picture samples it over a small grid
 * into a texture, and ScreenMaterial wraps that in a material that ignores the lighting. Voice
 * pairs a clip with a function that makes its speech through Speaker. TVChannels puts the results
 * together on its first call and hands out that same object afterwards, so its users share the
 * textures, materials and clips.
 */
#include "content/enemies/tv_channels.h"

#include "content/models/palette.h"
#include "engine/math/random_source.h"
#include "kits/synth/sound.h"
#include "kits/synth/throat.h"

#include <cmath>

namespace vorrel {
namespace {

using namespace synth;

constexpr int width = 32;
constexpr int height = 24;

/// A picture painted pixel by pixel, from the top left, in coordinates of 0..1.
template <class Paint>
TexturePtr Picture(const Paint& paint)
{
    auto picture = std::make_shared<Texture>();
    picture->width = width;
    picture->height = height;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Samples the middle of the pixel, so x runs from 0.5 / 32 = 0.016 to 31.5 / 32 =
            // 0.984 and a painter never sees exactly 0 or 1.
            const Color color = paint((float(x) + 0.5f) / width, (float(y) + 0.5f) / height);
            for (float channel : {color.r, color.g, color.b, 1.0f})
                picture->pixels.push_back(std::uint8_t(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)));
        }
    }
    return picture;
}

bool Within(float x, float y, float cx, float cy, float radius)
{
    // The factor 0.56 is about (24 / 32) squared. It makes up for the picture being wider than
    // high, so the spot comes out round in pixels, with its radius measured in picture widths:
    // 0.11 is about 3.5 pixels both across and down.
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) * 0.56f < radius * radius;
}

/// A newsreader at a desk against a blue wall, under a red ticker.
Color News(float x, float y)
{
    // The first test that matches wins, so the order is the layering from front to back. The
    // ticker has to come before the desk, whose test also holds for y above 0.84.
    if (y > 0.84f)
        return x < 0.3f ? palette::white : palette::red;
    if (y > 0.62f)
        return palette::wood;
    if (Within(x, y, 0.5f, 0.3f, 0.11f))
        return Lerp(palette::cream, palette::pink, 0.35f);
    if (y > 0.42f && std::abs(x - 0.5f) < 0.18f)
        return palette::slate;
    return Lerp(palette::blue, palette::glass, y * 0.5f);
}

/// An island under a smiling sun, and a raincloud over the sea.
Color Weather(float x, float y)
{
    if (Within(x, y, 0.78f, 0.25f, 0.12f))
        return palette::yellow;
    if (Within(x, y, 0.25f, 0.22f, 0.1f) || Within(x, y, 0.35f, 0.24f, 0.08f))
        return palette::white;
    if (Within(x, y, 0.45f, 0.68f, 0.25f))
        return palette::grass;
    return palette::sea;
}

/// A pot on a stove, with steam rising.
Color Cookery(float x, float y)
{
    if (y > 0.55f && y < 0.85f && std::abs(x - 0.5f) < 0.22f)
        return palette::steel;
    if (y > 0.85f)
        return palette::ink;
    // The sine shifts the middle of the steam by up to 0.05 either way, and 25 radians per unit of
    // y give about two waves over the upper half. The band is 0.08 wide, or some two and a half
    // pixels.
    if (y < 0.5f && std::abs(x - 0.5f - 0.05f * std::sin(y * 25.0f)) < 0.04f)
        return palette::white;
    return Lerp(palette::orange, palette::yellow, x);
}

/// A pitch from above: stripes of grass, the middle circle and a ball.
Color Football(float x, float y)
{
    if (Within(x, y, 0.62f, 0.58f, 0.045f))
        return palette::white;
    // Distance from the middle with the same correction as in Within, so that the circle, drawn
    // where this is between 0.16 and 0.2, is round on the screen.
    const float ring = std::sqrt((x - 0.5f) * (x - 0.5f) + (y - 0.5f) * (y - 0.5f) * 0.56f);
    if (std::abs(x - 0.5f) < 0.02f || std::abs(ring - 0.18f) < 0.02f)
        return palette::white;
    // Eight stripes of four pixels: x = 0.2 gives int(1.6) = 1, which is grass, and x = 0.05 gives
    // 0, which is leaf.
    return int(x * 8.0f) % 2 ? palette::grass : palette::leaf;
}

TexturePtr Snow()
{
    // A fixed seed, so the grain is the same on every run.
    RandomSource grain(7);
    auto picture = std::make_shared<Texture>();
    picture->width = width;
    picture->height = height;
    // The scrolling in TVChannels moves the coordinates beyond 0..1, where the texture has to
    // tile.
    picture->repeats = true;
    for (int pixel = 0; pixel < width * height; ++pixel) {
        const auto grey = std::uint8_t(grain.Range(30, 256));
        picture->pixels.insert(picture->pixels.end(), {grey, grey, grey, 255});
    }
    return picture;
}

/// Shines by itself, as a screen does.
MaterialPtr ScreenMaterial(TexturePtr picture, const Vec2& scroll = {})
{
    auto material = std::make_shared<Material>();
    material->texture = std::move(picture);
    material->isLit = false;
    material->uvScroll = scroll;
    return material;
}

AudioClipPtr Voice(std::string name, float seconds, std::function<Signal()> speech)
{
    return MakeSound("TV " + std::move(name), seconds, Loudness::Normal, std::move(speech));
}

/// Each channel has its own speaker, heard through the set's small loudspeaker.
Signal Speaker(float seconds, float pitch, float size, std::initializer_list<Vowel> words)
{
    // The pitch rises a little and then falls below its start, as in a spoken sentence: 120 goes
    // to 129.6 and ends at 114. The band-pass comes last, so it colours the whole voice.
    return Throat{.size = size, .breath = 0.15f}
        .Cry(seconds, {pitch, pitch * 1.08f, pitch * 0.95f}, words)
        .BandPass(1400, 0.9f);
}

} // namespace

std::shared_ptr<const TVManData> TVChannels()
{
    // Built once, on the first call; the language makes other threads wait until that is done.
    static const auto channels = [] {
        auto data = std::make_shared<TVManData>();
        data->TVNoiseMaterial = ScreenMaterial(Snow(), {3.1f, 7.3f});
        // The length stands twice in each entry, once for the clip and once for the speech inside
        // it. Change both together.
        data->TVManAssets = {
            {"News", ScreenMaterial(Picture(News)),
             Voice("news", 0.9f,
                   [] {
                       return Speaker(0.9f, 120, 1.0f, {oh, ah, eh, oh});
                   })},
            {"Weather", ScreenMaterial(Picture(Weather)),
             Voice("weather", 0.8f,
                   [] {
                       return Speaker(0.8f, 260, 0.8f, {ee, ah, ee});
                   })},
            {"Cookery", ScreenMaterial(Picture(Cookery)),
             Voice("cookery", 0.7f,
                   [] {
                       return Speaker(0.7f, 190, 0.9f, {mm, mm, ah}).Tremolo(6, 0.4f);
                   })},
            {"Football", ScreenMaterial(Picture(Football)),
             Voice("football", 1.0f,
                   [] {
                       return Speaker(1.0f, 170, 1.0f, {oh, oh, ah, ah}).Driven(2.0f);
                   })},
        };
        return std::shared_ptr<const TVManData>(data);
    }();
    return channels;
}

} // namespace vorrel
