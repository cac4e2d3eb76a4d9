/*
 * Defines the deer's proportions and shapes its skin, skeleton and ragdoll from them. The skin is
 * a set of overlapping tubes, whose rings are tied to one bone or shared between two so that
 * joints bend smoothly. Torso, neck and leg rings use model coordinates, while head, ears and tail
 * are shaped around their own bones. The neck hangs on two additional bones, so skin and skeleton
 * have to be changed together.
 */
#include "content/creatures/deer/deer_body.h"

#include "content/creatures/rig/sculptor.h"
#include "engine/math/random_source.h"

namespace vorrel {
namespace {

constexpr float headScale = 1.14f; ///< A little larger than life, so that the face reads from afar.

/// The player mostly sees the rump and tail, and in the shade they would turn as grey as the street.
constexpr float keptBright = 0.35f;

// The darker shades are multiplied from the coat colour, so they follow it when it is changed.
constexpr Color coat = palette::deerCoat;
constexpr Color saddle = palette::deerCoat * Color{0.9f, 0.86f, 0.83f};
constexpr Color spine = palette::deerCoat * Color{0.76f, 0.69f, 0.66f};
constexpr Color pale = palette::deerBelly;
constexpr Color stocking = Lerp(palette::deerCoat, palette::hoof, 0.3f);

// Shares a point between pelvis and chest by its place along the body: z = -0.05 lies halfway and
// follows both equally.
Binding AlongSpine(const Sculptor& model, float z)
{
    return model.Between(bone::pelvis, bone::chest, InverseLerp(-0.3f, 0.2f, z));
}

// A spot on the flank that is to carry a dapple, noted while the torso is being made.
struct Facet {
    Vec3 middle;
    Vec3 normal;
};

void AddDapples(Sculptor& model, const std::vector<Facet>& facets)
{
    // The fixed seed gives the same dapples on every run. The draws follow the order of the
    // facets, so a change to the torso's shape or pattern can reshuffle them.
    RandomSource random(7);
    for (const auto& [middle, normal] : facets) {
        // Dapples on the steep sides are a quarter smaller than those near the back.
        const float size = random.Range(0.01f, 0.02f) * (normal.y > 0.3f ? 1.0f : 0.75f);
        const Vec3 scatter{random.Range(-0.03f, 0.03f), random.Range(-0.018f, 0.018f), 0.003f};
        // Uses the torso's own weighting, so that a dapple moves with the skin beneath it as the
        // spine bends.
        model.Bind(AlongSpine(model, middle.z));
        // Turns +Z along the surface normal. The scatter then slides the dapple over the skin and
        // lifts it by 0.003 to keep it from sinking in.
        model.At(middle, LookRotation(normal), [&] { model.Stud(pale, scatter, {size * 1.3f, size}, 0.003f, 5); });
    }
}

void AddTorso(Sculptor& model)
{
    std::vector<Ring> rings{{{0, 0.93f, -0.61f}, {0.07f, 0.08f}, coat}, {{0, 0.92f, -0.555f}, {0.15f, 0.148f}},
                            {{0, 0.905f, -0.41f}, {0.195f, 0.195f}},    {{0, 0.885f, -0.18f}, {0.182f, 0.18f}},
                            {{0, 0.855f, 0.05f}, {0.2f, 0.22f}},        {{0, 0.86f, 0.27f}, {0.195f, 0.25f}},
                            {{0, 0.875f, 0.42f}, {0.145f, 0.195f}},     {{0, 0.885f, 0.5f}, {0.06f, 0.1f}}};
    // The weights depend only on a ring's z, so a ring that is moved or added gets the right ones
    // here.
    for (Ring& ring : rings)
        ring.binding = AlongSpine(model, ring.centre.z);

    constexpr int sides = 14;
    int face = -1; // The first is the cap.
    std::vector<Facet> dappled;
    // Keeps count between calls, so it relies on being asked once per face, in the order the loft
    // makes them. After the cap, face 6 gives |7 - 7| = 0, the belly, and face 13 gives |0 - 7| =
    // 7, the spine.
    model.Patterned(
        [&](const Vec3& at, const Vec3& normal) -> Paint {
            // Counted from the belly, so that the colours meet along straight lines.
            const int row = std::abs((face++ + 1) % sides - sides / 2);
            // Tested before the rows, so the rump is pale all the way round, including its top.
            if (at.z < -0.55f)
                return Paint(pale, keptBright);
            if (row <= 1)
                return pale;
            // Dapples keep to the upper flank. The lower row 4 joins in only around the middle of
            // the body.
            if ((row == 5 || row == 6 || (row == 4 && at.z > -0.25f && at.z < 0.15f)) && at.z > -0.48f && at.z < 0.2f)
                dappled.push_back({at, normal});
            return row == 7 ? spine : row == 6 ? saddle : coat;
        },
        [&] { model.Loft(rings, {.sides = sides, .smoothing = 1}); });
    // Has to wait for the loft, which fills the list through the pattern.
    AddDapples(model, dappled);
}

void AddNeck(Sculptor& model, const Anatomy& anatomy)
{
    // Measures along the line from the neck joint at 0 to the head joint at 1. Values outside that
    // range sink the tube's ends into the chest and the skull.
    const auto along = [&](float t) { return anatomy.neck + (anatomy.head - anatomy.neck) * t; };
    const Binding start = model.On(bone::stretchStart);
    const Binding end = model.On(bone::stretchEnd);
    const Quat slope = FromToRotation(axis::up, anatomy.head - anatomy.neck);
    model.Patterned(
        [&](const Vec3&, const Vec3& normal) {
            // Compares the normal with the front of the sloping neck, not of the world, so that
            // the pale throat runs straight along it.
            const float front = Dot(normal, slope * axis::forward);
            return front > 0.68f ? pale : front < -0.88f ? spine : coat;
        },
        [&] {
            // The rings up to 0.52 follow the lower stretch bone and those from 0.84 the upper
            // one. When the head moves away, the skin between these two lengthens while the ends
            // keep their shape. The last ring goes with the head's end and keeps the seam covered.
            model.Loft({{along(-0.3f), {0.13f, 0.16f}, coat, model.On(bone::chest)},
                        {along(0.02f), {0.155f, 0.195f}, {}, model.Between(bone::chest, bone::stretchStart)},
                        {along(0.26f), {0.135f, 0.16f}, {}, start},
                        {along(0.52f), {0.106f, 0.118f}, {}, start},
                        {along(0.84f), {0.092f, 0.098f}, {}, end},
                        {along(1.0f), {0.086f, 0.09f}, {}, end},
                        {along(1.12f), {0.045f, 0.045f}, {}, end}},
                       {.sides = 10, .up = axis::forward});
        });
}

/// The tufts in which the pale throat ends on the breast.
void AddRuff(Sculptor& model)
{
    // Lofts a tuft that swells forward in the middle and ends in a point. Its root goes mostly
    // with the neck and the rest with the chest, so it bends where the two meet.
    const auto tuft = [&](const Vec3& root, const Vec3& tip, float width) {
        model.Loft({{root, Vec2(width * 0.7f, 0.02f), pale, model.Between(bone::chest, bone::stretchStart, 0.8f)},
                    {Lerp(root, tip, 0.5f) + axis::forward * 0.022f, Vec2(width, 0.05f), {}, model.On(bone::chest)},
                    {tip, {}, {}, model.On(bone::chest)}},
                   {.sides = 5, .up = axis::forward, .capped = false});
    };
    tuft({0, 1.06f, 0.545f}, {0, 0.7f, 0.49f}, 0.085f);
    model.Mirrored([&](int) { tuft({0.06f, 1.06f, 0.52f}, {0.095f, 0.78f, 0.48f}, 0.06f); });
}

void AddEye(Sculptor& model)
{
    // Turns local +Z out of the side of the face. The dark ball reaches 0.018 along it and the
    // pale one behind only 0.010, which leaves a pale rim. The glint is off centre and glows
    // fully.
    model.At({0.081f, 0.06f, 0.095f}, Euler(-14, 64, 0), [&] {
        model.Use(pale).Ellipsoid({0, 0, -0.004f}, {0.043f, 0.035f, 0.014f}, 8);
        model.Use(palette::ink.Shaded(0.5f)).Ellipsoid({-0.002f, 0, 0.002f}, {0.032f, 0.027f, 0.016f}, 8);
        model.Stud({palette::white, 1.0f}, {-0.009f, 0.009f, 0.0155f}, Vec2(0.008f), 0.003f, 5);
    });
}

void AddHead(Sculptor& model)
{
    model.Patterned(
        [](const Vec3& at, const Vec3& normal) -> std::optional<Paint> {
            // Underside and muzzle are decided first. Of the rest, only faces that point nearly
            // straight up and lie ahead of z = 0.03 get the darker shade.
            if (normal.y < -0.45f || at.z > 0.25f)
                return pale;
            return normal.y > 0.8f && at.z > 0.03f ? saddle : coat;
        },
        [&] {
            model.Loft({{{0, 0.025f, -0.1f}, {0.04f, 0.045f}, coat},
                        {{0, 0.03f, -0.06f}, {0.088f, 0.092f}},
                        {{0, 0.033f, 0.02f}, {0.108f, 0.11f}},
                        {{0, 0.024f, 0.1f}, {0.095f, 0.098f}},
                        {{0, -0.002f, 0.165f}, {0.068f, 0.072f}},
                        {{0, -0.022f, 0.232f}, {0.054f, 0.056f}},
                        {{0, -0.03f, 0.275f}, {0.049f, 0.049f}},
                        {{0, -0.034f, 0.298f}, {0.028f, 0.028f}}},
                       {.sides = 10});
        });
    model.Use(palette::ink.Shaded(0.6f)).Ellipsoid({0, -0.012f, 0.29f}, {0.034f, 0.025f, 0.024f}, 6);
    model.Mirrored([&](int) { AddEye(model); });
}

void AddEar(Sculptor& model)
{
    model.At({}, LookRotation({0.85f, 0.5f, -0.2f}, {0.2f, 0.1f, 1.0f}), [&] {
        // Called twice to make an outer ear and a lining. The lining is raised by 0.011, which
        // also shortens it to run from 0.024 to 0.192 instead of -0.02 to 0.225, so the outer ear
        // shows as an edge around it.
        const auto shell = [&](float scale, float raised, const Color& base, const Color& tip) {
            model.Loft({{{0, raised, -0.02f + raised * 4.0f}, Vec2(0.024f, 0.018f) * scale, base},
                        {{0, raised, 0.07f}, Vec2(0.056f, 0.02f) * scale},
                        {{0, raised, 0.14f}, Vec2(0.05f, 0.016f) * scale, tip},
                        {{0, raised, 0.225f - raised * 3.0f}, Vec2(0.004f)}},
                       {.sides = 6, .capped = false});
        };
        shell(1.0f, 0.0f, coat, spine);
        const Color inside = Lerp(pale, palette::pink, 0.45f);
        shell(0.68f, 0.011f, inside, inside);
    });
}

/// From the fetlock down: a cloven hoof.
void AddFoot(Sculptor& model, const Vec3& ankle)
{
    // Takes only x and z from the ankle and measures height from the ground, so the hoof stands on
    // it whatever the ankle's height.
    model.At({ankle.x, 0, ankle.z}, [&] {
        model.Loft({{{0, 0.115f, 0}, Vec2(0.021f), stocking},
                    {{0, 0.09f, 0}, {0.033f, 0.036f}},
                    {{0, 0.055f, 0.008f}, {0.029f, 0.032f}}},
                   {.sides = 6, .up = axis::forward});
        // Mirrors about the middle of this foot, not of the body, and so makes the two halves of
        // the hoof.
        model.Mirrored([&](int) {
            model.Loft({{{0.014f, 0.062f, 0.012f}, {0.019f, 0.032f}, palette::hoof},
                        {{0.019f, 0.004f, 0.022f}, {0.021f, 0.048f}}},
                       {.sides = 5, .up = axis::back});
        });
    });
}

// Written for the +X side, with LimbPair supplying the other. The top ring belongs to the chest
// and the next is shared with the upper bone, which lets the shoulder swing without tearing. Only
// the joint rings come from the anatomy. The others are fixed numbers and need adjusting when a
// joint is moved.
void AddFrontLeg(Sculptor& model, const CreatureLimb& limb)
{
    const Binding upper = model.On(limb.upper);
    const Binding lower = model.On(limb.lower);
    model.Loft({{{0.1f, 1.01f, 0.29f}, {0.03f, 0.06f}, coat, model.On(bone::chest)},
                {{0.138f, 0.87f, 0.3f}, {0.075f, 0.125f}, {}, model.Between(bone::chest, limb.upper, 0.6f)},
                {{0.128f, 0.7f, 0.29f}, {0.058f, 0.085f}, {}, upper},
                {{0.116f, 0.57f, 0.305f}, {0.045f, 0.056f}, {}, upper},
                {{0.11f, 0.46f, 0.318f}, {0.032f, 0.036f}, {}, upper},
                {limb.joints.middle, {0.038f, 0.043f}, {}, model.Between(limb.upper, limb.lower)},
                {{0.109f, 0.37f, 0.318f}, {0.028f, 0.031f}, stocking, lower},
                {limb.joints.end, {0.024f, 0.026f}, {}, lower}},
               {.sides = 7, .up = axis::forward, .capped = false});
    AddFoot(model, limb.joints.end);
}

void AddHindLeg(Sculptor& model, const CreatureLimb& limb)
{
    const Binding upper = model.On(limb.upper);
    const Binding lower = model.On(limb.lower);
    // Follows the front leg's scheme with the pelvis in place of the chest. The ring at the middle
    // joint is shared by both bones, and the stocking colour starts on the ring below it.
    model.Loft({{{0.09f, 1.04f, -0.41f}, {0.035f, 0.08f}, coat, model.On(bone::pelvis)},
                {{0.128f, 0.91f, -0.405f}, {0.092f, 0.165f}, {}, model.Between(bone::pelvis, limb.upper, 0.5f)},
                {{0.132f, 0.76f, -0.395f}, {0.074f, 0.14f}, {}, upper},
                {{0.128f, 0.63f, -0.45f}, {0.047f, 0.075f}, {}, upper},
                {{0.121f, 0.53f, -0.52f}, {0.034f, 0.045f}, {}, upper},
                {limb.joints.middle, {0.037f, 0.05f}, {}, model.Between(limb.upper, limb.lower)},
                {{0.119f, 0.41f, -0.535f}, {0.028f, 0.033f}, stocking, lower},
                {limb.joints.end, {0.024f, 0.027f}, {}, lower}},
               {.sides = 7, .up = axis::forward, .capped = false});
    AddFoot(model, limb.joints.end);
}

void AddTail(Sculptor& model)
{
    model.At({}, Euler(42, 0, 0), [&] {
        model.Patterned(
            [](const Vec3&, const Vec3& normal) {
                // The white underside glows twice as much as the rump, 2 * 0.35 = 0.7. The pattern
                // paints every face, so the rings need no colour.
                return normal.y > 0.6f ? Paint(spine) : Paint(palette::white, 2.0f * keptBright);
            },
            [&] {
                model.Loft({{{0, -0.01f, 0.05f}, {0.035f, 0.03f}},
                            {{0, 0.0f, -0.06f}, {0.07f, 0.048f}},
                            {{0, 0.0f, -0.14f}, {0.062f, 0.042f}},
                            {{0, 0.01f, -0.24f}, {}}},
                           {.sides = 6});
            });
    });
}

} // namespace

// Skeleton, ragdoll, skin and clips start from these figures, in metres above the ground and for
// the +X side. The neck, from its joint to the head's, is about 0.52 long.
Anatomy DeerAnatomy()
{
    return {.pelvis = {0, 0.9f, -0.36f},
            .chest = {0, 0.88f, 0.02f},
            .neck = {0, 0.98f, 0.36f},
            .head = {0, 1.45f, 0.59f},
            .face = {0, 1.47f, 0.66f},
            .arm = {{0.12f, 0.88f, 0.3f}, {0.11f, 0.42f, 0.322f}, {0.1f, 0.09f, 0.3f}, 0.035f},
            .leg = {{0.125f, 0.9f, -0.4f}, {0.12f, 0.475f, -0.548f}, {0.11f, 0.09f, -0.48f}, 0.035f},
            .ear = Vec3(0.088f, 1.535f, 0.55f),
            .tail = Vec3(0, 1.02f, -0.57f),
            .bodyRadius = 0.21f,
            .headRadius = 0.13f,
            .mass = 60.0f,
            .neckAxes = Euler(0.0f, 0.0f, 6.237f)}; // What the neck is reset to when the head comes back.
}

Skeleton DeerSkeleton()
{
    const Anatomy anatomy = DeerAnatomy();
    Skeleton skeleton = MakeSkeleton(anatomy);
    // Two bones below the neck, one at each of its ends. The neck's stretching solver looks them
    // up by name as children of the neck, and both start with the neck's own axes.
    skeleton.Add(bone::stretchStart, bone::neck, anatomy.neck, anatomy.neckAxes);
    skeleton.Add(bone::stretchEnd, bone::neck, anatomy.head, anatomy.neckAxes);
    return skeleton;
}

RagdollDescription DeerRagdoll()
{
    // Relies on the ragdoll having a limb for the head bone. The new capsule reaches 0.42 + 0.18 =
    // 0.6 above that bone, which equals the antlers' stated reach.
    RagdollDescription ragdoll = MakeRagdoll(DeerAnatomy());
    // Tall enough to keep most of the antlers out of the ground.
    std::ranges::find(ragdoll.limbs, bone::head, &LimbDescription::bone)->shape =
        LimbShape::Capsule({0, 0.06f, 0.08f}, {0, 0.42f, -0.02f}, 0.18f);
    return ragdoll;
}

MeshPtr DeerSkin()
{
    const Anatomy anatomy = DeerAnatomy();
    // Has to be the deer's own skeleton, because the neck and ruff are tied to its stretch bones.
    Sculptor model(DeerSkeleton());
    AddTorso(model);
    AddNeck(model, anatomy);
    AddRuff(model);
    // Enlarges the head about its bone. The ears are enlarged by the same factor, each about its
    // own bone, so that they stay in proportion.
    model.AtBone(bone::head, [&] { model.At({}, Quat(), Vec3(headScale), [&] { AddHead(model); }); });
    model.AtBonePair("Ear", [&] { model.At({}, Quat(), Vec3(headScale), [&] { AddEar(model); }); });
    model.AtBone(bone::tail, [&] { AddTail(model); });
    model.LimbPair(anatomy, rightArm, [&](const CreatureLimb& limb) { AddFrontLeg(model, limb); });
    model.LimbPair(anatomy, rightLeg, [&](const CreatureLimb& limb) { AddHindLeg(model, limb); });
    return model.Skin();
}

} // namespace vorrel
