/*
 * Builds round shapes as stacks of regular polygons joined by bands. Ellipsoid turns a half circle
 * into a profile for Lathe, which sweeps it around Y; Rod is a Loft of two rings, and Loft follows
 * the sections that LoftPath makes of its rings. Lathe and Loft share OnCircle, so corner n of one
 * outline lines up with corner n of the next.
 */
#include "kits/modelling/loft_path.h"
#include "kits/modelling/model_builder.h"

namespace vorrel {
namespace {

/// A corner of a regular polygon, clockwise from the middle of its top edge, so that the polygon mirrors in X.
Vec2 OnCircle(int corner, int sides)
{
    // The half step puts the corners either side of the top: with 4 sides the first lies at 45
    // degrees, the last at 315.
    const float angle = 2.0f * pi * (float(corner) + 0.5f) / float(sides);
    return {std::sin(angle), std::cos(angle)};
}

} // namespace

ModelBuilder& ModelBuilder::Ellipsoid(const Vec3& centre, const Vec3& radii, int sides)
{
    // Half as many bands as sides, rounded up: 7 or 8 sides give 4. The minimum of 2 keeps at
    // least one ring between the poles.
    const int bands = std::max(2, (sides + 1) / 2);
    std::vector<Vec2> profile{{0.0f, -1.0f}};
    for (int band = 1; band < bands; ++band) {
        const float angle = pi * float(band) / float(bands);
        profile.emplace_back(std::sin(angle), -std::cos(angle));
    }
    profile.emplace_back(0.0f, 1.0f);
    return At(centre, Quat(), radii, [&] { Lathe(profile, sides); });
}

ModelBuilder& ModelBuilder::Rod(const Vec3& from, const Vec3& to, float fromRadius, float toRadius, int sides)
{
    return Loft({{from, Vec2(fromRadius), {}, {}}, {to, Vec2(toRadius), {}, {}}}, {.sides = sides});
}

ModelBuilder& ModelBuilder::Loft(const std::vector<Ring>& rings, const LoftOptions& options)
{
    const std::vector<LoftSection> sections = LoftPath(rings, options, currentPaint, currentBinding);
    isSkinned |= std::ranges::any_of(rings, [](const Ring& ring) { return ring.binding.has_value(); });
    Outline previous;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const LoftSection& section = sections[i];
        Outline outline;
        for (int corner = 0; corner < options.sides; ++corner) {
            const Vec2 offset = OnCircle(corner, options.sides) * section.radius;
            outline.push_back({section.centre + section.right * offset.x + section.up * offset.y, section.binding});
        }
        // A band takes the paint of the section it starts from, so the last section's paint shows
        // only on the end cap.
        if (i > 0)
            AddBand(previous, outline, sections[i - 1].paint);
        else if (options.capped)
            AddFace(outline, section.paint);
        previous = std::move(outline);
    }
    if (options.capped && !sections.empty()) {
        // After the loop this holds the last outline; reversed, it faces away from the first cap.
        std::ranges::reverse(previous);
        AddFace(previous, sections.back().paint);
    }
    return *this;
}

ModelBuilder& ModelBuilder::Lathe(const std::vector<Vec2>& profile, int sides)
{
    auto outlineAt = [&](const Vec2& point) {
        Outline outline;
        for (int corner = 0; corner < sides; ++corner) {
            const Vec2 offset = OnCircle(corner, sides) * point.x;
            // Taking (x, y) to (x, -y) in the XZ plane is a quarter turn about X that carries Z
            // onto Y, so the winding matches Extrude's, with the lower outline first.
            outline.push_back({{offset.x, point.y, -offset.y}, currentBinding});
        }
        return outline;
    };
    for (std::size_t i = 1; i < profile.size(); ++i)
        AddBand(outlineAt(profile[i - 1]), outlineAt(profile[i]), currentPaint);
    // A profile that returns to its first point is a closed ring and gets no caps. The size check
    // also keeps front() from being read on an empty profile.
    if (profile.size() > 1 && profile.front() != profile.back()) {
        AddFace(outlineAt(profile.front()), currentPaint);
        Outline top = outlineAt(profile.back());
        std::ranges::reverse(top);
        AddFace(top, currentPaint);
    }
    return *this;
}

} // namespace vorrel
