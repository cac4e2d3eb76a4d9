/*
 * Grows a pair of antlers from a table of points: a tapering main beam, a thick collar at its root
 * and four side tines, mirrored to the other side. The two public functions differ only in the
 * colours, glow, side count and thickness they pass in, so a change to the tables alters both
 * pairs.
 */
#include "content/creatures/deer/antlers.h"

#include "content/models/palette.h"
#include "kits/modelling/model_builder.h"

namespace vorrel {
namespace {

struct Tine {
    Vec3 root, bend, tip;
};

// The centre line on the +X side, from the skull to the tip.
constexpr std::array<Vec3, 6> beam{{{0.05f, 0.12f, 0.02f},
                                    {0.09f, 0.225f, -0.01f},
                                    {0.18f, 0.32f, -0.07f},
                                    {0.28f, 0.44f, -0.1f},
                                    {0.33f, 0.57f, -0.06f},
                                    {0.3f, 0.73f, 0.03f}}};

// Three roots are taken from the beam and follow it if it is changed. The last lies between
// beam[3] and beam[4] and has to be moved by hand, as do the bends and tips.
constexpr std::array<Tine, 4> tines{{{beam[1], {0.11f, 0.25f, 0.1f}, {0.11f, 0.34f, 0.18f}},
                                     {beam[2], {0.19f, 0.4f, 0.03f}, {0.17f, 0.52f, 0.09f}},
                                     {beam[3], {0.38f, 0.47f, -0.15f}, {0.47f, 0.58f, -0.17f}},
                                     {{0.3f, 0.48f, -0.095f}, {0.23f, 0.57f, -0.12f}, {0.18f, 0.68f, -0.12f}}}};

struct AntlerLook {
    Paint root, shaft, points;
    int sides;
    float thickness;
};

MeshPtr Grow(const AntlerLook& look)
{
    ModelBuilder model;
    model.Mirrored([&](int) {
        std::vector<Ring> rings;
        // The beam loses 9% of its full thickness per ring. At 0.031 the last ring comes to 0.031
        // * 0.55 = 0.017, and the later factor of 0.3 brings it to about 0.005.
        for (std::size_t i = 0; i < beam.size(); ++i)
            rings.push_back({beam[i], Vec2(look.thickness * (1.0f - 0.09f * float(i)))});
        // Colours go in by ring index, so a beam with fewer than five points would break this.
        rings[0].paint = look.root;
        rings[1].paint = look.shaft;
        rings[4].paint = look.points;
        rings.back().radius *= 0.3f;
        model.Loft(rings, {.sides = look.sides, .up = axis::forward});

        const Vec3 rise = Normalized(beam[1] - beam[0]);
        // A short collar along the beam's first stretch, half as thick again as the beam.
        model.Use(look.root).Rod(beam[0], beam[0] + rise * 0.045f, look.thickness * 1.5f, look.thickness * 1.4f);
        for (const Tine& tine : tines) {
            // The root starts on the beam's centre line, so its end needs no cap.
            model.Loft({{tine.root, Vec2(look.thickness * 0.75f), look.shaft},
                        {tine.bend, Vec2(look.thickness * 0.62f), look.points},
                        {tine.tip, Vec2(look.thickness * 0.15f)}},
                       {.sides = look.sides, .capped = false});
        }
    });
    return model.Finish();
}

} // namespace

MeshPtr Antlers()
{
    constexpr float glow = 0.3f; // Keeps them from turning grey in the shade.
    return Grow({Lerp(palette::antler, palette::wood, 0.55f),
                 {palette::antler, glow},
                 {Lerp(palette::antler, palette::white, 0.5f), glow},
                 5,
                 0.031f});
}

MeshPtr SpaceAntlers()
{
    // Four sides instead of five make the edges harder. The shaft is given no glow, so the root
    // and points stand out.
    return Grow({{palette::magenta, 0.8f}, palette::steel, {palette::cyan, 1.0f}, 4, 0.04f});
}

} // namespace vorrel
