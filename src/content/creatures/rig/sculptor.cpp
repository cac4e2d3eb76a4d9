/*
 * Builds the parts that creature skins share and ties them to bones looked up by name. The bone
 * and limb-pair methods set up a frame, a binding or a mirror image and then run the caller's part
 * inside it; the others lay down shapes at given points. Limbs go through Tube, which is where
 * stripes are painted, and Eyes draws its pupils with Stud.
 */
#include "content/creatures/rig/sculptor.h"

namespace vorrel {

Binding Sculptor::Between(std::string_view first, std::string_view second, float towardsSecond) const
{
    return {skeleton.Find(first), skeleton.Find(second), towardsSecond};
}

// An unknown name throws here, since the position comes from a checked lookup; On by itself would
// quietly give a binding to `none`.
void Sculptor::AtBone(std::string_view name, const Part& part)
{
    At(skeleton[name].position, [&] {
        Bind(On(name));
        part();
    });
}

void Sculptor::AtBonePair(const std::string& name, const Part& part)
{
    Mirrored([&](int side) {
        Bind(On(bone::Sided(name, side)));
        // The position is the right bone's on both passes, because Mirrored reflects what is
        // built. Only the binding changes sides.
        At(skeleton[bone::Sided(name, 1)].position, part);
    });
}

void Sculptor::LimbPair(const Anatomy& anatomy, LimbIndex rightLimb,
                        const std::function<void(const CreatureLimb&)>& part)
{
    Mirrored([&](int side) {
        CreatureLimb limb(anatomy, side > 0 ? rightLimb : rightLimb - 1);
        // The left limb keeps its own bone names but takes the right one's joints, or the
        // mirroring would put it back on the right.
        limb.joints = CreatureLimb(anatomy, rightLimb).joints;
        Bind(On(limb.end));
        part(limb);
    });
}

void Sculptor::Limb(const CreatureLimb& limb, float topRadius, float endRadius, const Paint& upper, const Paint& lower,
                    int sides)
{
    // The first ring has no radius and lies 0.55 top radii beyond the joint, so the limb closes in
    // a blunt tip inside the body. The middle ring is shared by both bones, which lets the skin
    // bend there.
    const auto& [top, middle, end, radius] = limb.joints;
    Tube({{top + Normalized(top - middle) * (topRadius * 0.55f), {}, upper, On(limb.upper)},
          {top, Vec2(topRadius), {}, On(limb.upper)},
          {middle, Vec2(radius), lower, Between(limb.upper, limb.lower)},
          {end, Vec2(endRadius), {}, On(limb.lower)}},
         {.sides = sides, .up = axis::forward}, 2);
}

void Sculptor::Tube(const std::vector<Ring>& rings, LoftOptions options, int stripeSmoothing)
{
    // A cap would add faces that belong to no band and upset the count below.
    options.capped = false;
    if (stripes)
        options.smoothing = stripeSmoothing;
    // Stripes on a part that closes to a point would show there as rings round a bull's-eye.
    const int bandsPerSpan = options.smoothing + 1;
    // A striped Limb has 4 rings and a smoothing of 2, so 3 spans of 3 bands make 9. Its pointed
    // top keeps bands 0 to 2 plain, and bands 3, 5 and 7 take the stripes.
    const int bands = int(rings.size() - 1) * bandsPerSpan;
    const int plainBefore = rings.front().radius == Vec2() ? bandsPerSpan : 0;
    const int plainFrom = rings.back().radius == Vec2() ? bands - bandsPerSpan : bands;
    int face = 0;
    Patterned(
        [&](const Vec3&, const Vec3&) {
            // Counts on Loft adding its faces band by band, `sides` to each.
            const int band = face++ / options.sides;
            return band % 2 && band >= plainBefore && band < plainFrom ? stripes : std::nullopt;
        },
        [&] { Loft(rings, options); });
}

void Sculptor::Plate(const Paint& paint, const Vec3& origin, const Quat& rotation, const std::vector<Vec2>& outline,
                     float thickness)
{
    // The quarter turn lays the outline's first axis along Z and its thickness across.
    At(origin, rotation * Yaw(-90), [&] { Use(paint).Extrude(outline, thickness); });
}

void Sculptor::Stud(const Paint& paint, const Vec3& centre, const Vec2& radius, float height, int sides)
{
    Loft({{centre, radius, paint}, {centre + axis::forward * height, {}}}, {.sides = sides, .capped = false});
}

void Sculptor::Eyes(const Vec3& right, const EyeLook& look)
{
    Mirrored([&](int) {
        // The frame is scaled by the radius, so all lengths inside are in eye radii. The pupil
        // starts at 0.33, just ahead of the white's front at 0.3.
        At(right, Yaw(look.outwards), Vec3(look.radius), [&] {
            const Paint white(palette::white, 0.35f);
            Loft({{{0, 0, -0.6f}, {1.0f, 1.1f}, white}, {{0, 0, 0.3f}, {0.9f, 1.0f}}}, {.sides = 6});
            Stud(palette::ink, {-0.1f, -0.05f, 0.33f}, Vec2(1.0f, 1.15f) * look.pupil, 0.15f);
            if (look.isStern)
                Use(look.brow).Rod({-1.15f, 0.6f, 0.3f}, {1.05f, 1.25f, 0.2f}, 0.36f, 0.26f, 3);
        });
    });
}

void Sculptor::Leaf(const Vec3& root, const Vec3& tip, const Vec2& radius, const Paint& outside, const Paint& inside,
                    const Vec3& front)
{
    const Vec3 along = tip - root;
    // Square to the leaf's length, so `front` must not run along it.
    const Vec3 facing = Normalized(ProjectOnPlane(front, Normalized(along)));
    Loft({{root, radius * 0.45f, outside},
          {root + along * 0.4f, radius},
          {root + along * 0.75f, radius * 0.88f},
          {tip, radius * 0.2f}},
         {.sides = 6, .up = facing, .capped = false});

    const Vec3 raised = facing * radius.y;
    const Vec3 aside = Cross(facing, Normalized(along)) * (radius.x * 0.55f);
    const auto at = [&](float t, float height) { return root + along * t + raised * height; };
    // The lining is three faces that narrow with the leaf. They wind the same way round, so a
    // change of one's point order would turn it to face backwards.
    Use(inside).Face({at(0.12f, 0.8f), at(0.4f, 0.95f) - aside, at(0.4f, 0.95f) + aside});
    Face({at(0.4f, 0.95f) - aside, at(0.75f, 0.85f) - aside * 0.8f, at(0.75f, 0.85f) + aside * 0.8f,
          at(0.4f, 0.95f) + aside});
    Face({at(0.75f, 0.85f) - aside * 0.8f, at(0.9f, 0.55f), at(0.75f, 0.85f) + aside * 0.8f});
}

} // namespace vorrel
