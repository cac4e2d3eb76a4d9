/*
 * Sculpts police gear onto a creature's model: a cap, a star badge, a vest and a bar of two lamps.
 * The cap, badge and light bar are drawn at unit size inside a scaled frame, so their inner
 * numbers are multiples of the radius or width passed in. The vest works in the caller's units and
 * places its badges through the badge function.
 */
#include "content/creatures/rig/police_kit.h"

namespace vorrel {

void AddPoliceCap(Sculptor& model, const Vec3& seat, float radius, float pitch)
{
    model.At(seat, Euler(pitch, 0, 0), Vec3(radius), [&] {
        model.Loft({{{0, -0.1f, 0}, Vec2(1.0f), palette::white},
                    {{0, 0.3f, 0}, Vec2(1.0f), palette::policeBlue},
                    {{0, 0.75f, 0.1f}, Vec2(1.42f)},
                    {{0, 1.0f, 0.1f}, {}}},
                   {.sides = 8, .up = axis::forward, .capped = false});
        model.At({0, 0.02f, 0.5f}, Euler(105, 0, 0), [&] {
            model.Use(palette::ink).Extrude({{-0.9f, 0}, {0.9f, 0}, {0.55f, 1.05f}, {-0.55f, 1.05f}}, 0.1f);
        });
        model.At({0, 0.45f, 1.17f}, Euler(25, 0, 0), [&] {
            model.Stud({palette::yellow, 0.4f}, {}, {0.3f, 0.34f}, 0.15f, 5);
        });
    });
}

void AddPoliceBadge(Sculptor& model, const Vec3& centre, const Quat& facing, float radius)
{
    constexpr int corners = 10;
    // Corners are 36 degrees apart and alternate between radius 1 and 0.5, which makes five
    // points. Corner 10 is a full turn from corner 0, so the last face closes the star.
    const auto corner = [](int index) {
        return Euler(0, 0, 360.0f * float(index) / corners) * Vec3(0, index % 2 ? 0.5f : 1.0f, 0);
    };
    model.At(centre, facing, Vec3(radius), [&] {
        model.Use({palette::yellow, 0.4f});
        for (int index = 0; index < corners; ++index)
            model.Face({{0, 0, 0.25f}, corner(index), corner(index + 1)});
    });
}

void AddPoliceVest(Sculptor& model, const Vec3& centre, const Vec2& radius, float length)
{
    constexpr int sides = 8;
    const Vec3 half = axis::forward * (length / 2.0f);
    model.Loft({{centre - half, radius, palette::policeBlue}, {centre + half, radius}}, {.sides = sides});
    // The flat sides of an eight-sided band lie nearer the axis than its corners, at cos(pi / 8),
    // about 0.92 of the radius. The extra 0.01 holds the badge just clear of the surface.
    const Vec3 flank = centre + axis::right * (radius.x * (std::cos(pi / sides) + 0.01f));
    model.Mirrored([&](int) { AddPoliceBadge(model, flank, Yaw(90), radius.y * 0.35f); });
}

void AddLightBar(Sculptor& model, const Vec3& seat, float width, const std::string& lampBones)
{
    model.At(seat, Quat(), Vec3(width), [&] {
        model.Use(palette::steel).Box({0, 0.02f, 0}, {1.0f, 0.1f, 0.3f});
        model.Mirrored([&](int side) {
            // Without a bone name the lamps keep the binding that the caller set.
            if (!lampBones.empty())
                model.Bind(model.On(bone::Sided(lampBones, side)));
            // The colour depends on the side, so it has to be chosen inside the mirrored call.
            const Paint lamp(side > 0 ? palette::red : palette::blue, 0.9f);
            model.Loft({{{0.26f, 0.07f, 0}, {0.32f, 0.18f}, lamp}, {{0.26f, 0.27f, 0}, {0.25f, 0.12f}}},
                       {.sides = 4, .up = axis::forward});
        });
    });
}

} // namespace vorrel
