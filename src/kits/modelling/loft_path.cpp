/*
 * Turns rings into sections in three passes: unset paint and bindings are filled in, smoothing
 * sections are added, and each section then gets its right and up axes. Orient has to come last,
 * because it reads directions from neighbouring centres and the added sections start without axes.
 */
#include "kits/modelling/loft_path.h"

#include <map>

namespace vorrel {
namespace {

using Sections = std::vector<LoftSection>;

/// The two bones that carry most of a point `t` of the way from one binding to another.
Binding Between(const Binding& from, const Binding& to, float t)
{
    // Keyed by bone, so a bone named by both bindings has its shares added up. Up to four bones
    // can meet here.
    std::map<int, float> shares;
    for (const auto& [binding, share] : {std::pair{from, 1.0f - t}, {to, t}}) {
        shares[binding.bone] += share * (1.0f - binding.blend);
        shares[binding.otherBone] += share * binding.blend;
    }
    std::vector<std::pair<int, float>> ranked(shares.begin(), shares.end());
    std::ranges::stable_sort(ranked, std::greater(), &std::pair<int, float>::second);
    if (ranked.size() == 1)
        return ranked[0].first;
    // The two kept shares are scaled to add up to 1. Halfway between bones 1 and 2 at 0.5 each,
    // and bone 3 alone, the shares are 0.25, 0.25 and 0.5: the result is bone 3 blended a third of
    // the way to bone 1.
    return {ranked[0].first, ranked[1].first, ranked[1].second / (ranked[0].second + ranked[1].second)};
}

/// A Catmull-Rom curve through one member of the sections, between `index` and the next.
template <class V>
V OnCurve(const Sections& sections, V LoftSection::*member, std::size_t index, float t)
{
    const V b = sections[index].*member;
    const V c = sections[index + 1].*member;
    // Past either end the missing neighbour is the mirror image of the known one, so a path of
    // just two sections stays a straight line.
    const V a = index > 0 ? sections[index - 1].*member : 2.0f * b - c;
    const V d = index + 2 < sections.size() ? sections[index + 2].*member : 2.0f * c - b;
    return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

Sections Smoothed(const Sections& sections, int extra)
{
    Sections smooth;
    for (std::size_t i = 0; i + 1 < sections.size(); ++i) {
        smooth.push_back(sections[i]);
        for (int step = 1; step <= extra; ++step) {
            const float t = float(step) / float(extra + 1);
            // The curve can swing below zero beside a ring that comes to a point, hence the floor
            // on the radius. Paint is not blended: it changes at the given rings only.
            smooth.push_back({OnCurve(sections, &LoftSection::centre, i, t),
                              glm::max(OnCurve(sections, &LoftSection::radius, i, t), 0.0f), sections[i].paint,
                              Between(sections[i].binding, sections[i + 1].binding, t)});
        }
    }
    smooth.push_back(sections.back());
    return smooth;
}

/// Halfway between the way in and the way out. Rings may share a centre, which makes a step in the surface.
Vec3 DirectionAt(const Sections& sections, std::size_t index)
{
    Vec3 in, out;
    for (std::size_t i = index; i-- > 0 && in == Vec3();)
        in = Normalized(sections[index].centre - sections[i].centre);
    for (std::size_t i = index + 1; i < sections.size() && out == Vec3(); ++i)
        out = Normalized(sections[i].centre - sections[index].centre);
    return Normalized(in + out);
}

void Orient(Sections& sections, Vec3 up)
{
    Vec3 direction = DirectionAt(sections, 0);
    // An up that lies along the path projects to nothing, so the next candidate is tried. Forward
    // and up are at right angles, so one of them is bound to work.
    for (const Vec3& wanted : {up, axis::forward, axis::up})
        if (up = Normalized(ProjectOnPlane(wanted, direction)); up != Vec3())
            break;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const Vec3 next = DirectionAt(sections, i);
        // Carrying the last up along by the smallest turn keeps the sections from twisting;
        // projecting it again removes rounding drift.
        up = Normalized(ProjectOnPlane(FromToRotation(direction, next) * up, next));
        direction = next;
        sections[i].up = up;
        sections[i].right = Cross(up, direction);
    }
}

} // namespace

Sections LoftPath(const std::vector<Ring>& rings, const LoftOptions& options, Paint paint, const Binding& binding)
{
    if (rings.size() < 2)
        return {};
    Sections sections;
    for (const Ring& ring : rings) {
        // Paint carries on from ring to ring, but an unset binding falls back to the given one
        // each time.
        paint = ring.paint.value_or(paint);
        sections.push_back({ring.centre, ring.radius, paint, ring.binding.value_or(binding)});
    }
    sections = Smoothed(sections, options.smoothing);
    Orient(sections, options.up);
    return sections;
}

} // namespace vorrel
