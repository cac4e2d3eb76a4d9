/*
 * Sculpts the bare human as separate meshes, one set for each sex, all sized from the same
 * anatomy. Each part starts a new model on the human skeleton, adds its solids and is skinned. It
 * then goes through the face or the body blend shapes if it has to change with the look.
 * `MakeHumanBodyParts` gives out the finished sets, while the sculptor, the torso and the foot can
 * also be called from outside with other paints and sizes.
 */
#include "content/creatures/human/human_look_parts.h"

#include "content/creatures/human.h"
#include "content/creatures/human/human_body_build.h"
#include "content/creatures/human/human_shapes.h"

namespace vorrel {
namespace {

constexpr Color skin = palette::white;

Sculptor NewModel()
{
    return HumanSculptor();
}

MeshPtr Shaped(Sculptor& model)
{
    return WithBodyShapes(model.Skin(), HumanAnatomy());
}

MeshPtr Head()
{
    Sculptor model = NewModel();
    model.AtBone(bone::head, [&] {
        model.Use(skin).Rod({0, -0.09f, 0}, {0, 0.03f, 0}, 0.055f, 0.055f, 6);
        model.Ellipsoid({0, 0.14f, 0.01f}, {0.16f, 0.18f, 0.16f}, 14);
        model.Stud(skin, {0, 0.115f, 0.15f}, {0.024f, 0.032f}, 0.04f, 6);
        // Ears, eye whites and brows on either side. The features in human_shapes.cpp are placed
        // by these same offsets from the head bone, so a piece moved here leaves the reach of its
        // shapes unless their middles move too.
        for (float side : {-1.0f, 1.0f}) {
            model.Use(skin).Ellipsoid({0.16f * side, 0.14f, 0.0f}, {0.02f, 0.045f, 0.03f}, 5);
            model.Use(palette::white).Ellipsoid({0.064f * side, 0.165f, 0.138f}, {0.03f, 0.03f, 0.015f}, 6);
            model.Use(palette::ink).Box({0.066f * side, 0.205f, 0.146f}, {0.05f, 0.01f, 0.01f});
        }
        model.At({0, 0.062f, 0.141f}, Euler(20, 0, 180), [&] {
            model.Stud(palette::brick.Shaded(0.8f), {}, {0.042f, 0.014f}, 0.004f, 6);
        });
    });
    return WithFaceShapes(model.Skin(), HumanAnatomy());
}

/// The irises: they take the eye colour.
MeshPtr Eyes()
{
    Sculptor model = NewModel();
    model.AtBone(bone::head, [&] {
        for (float side : {-1.0f, 1.0f}) {
            model.Stud(palette::white, {0.064f * side, 0.165f, 0.152f}, {0.017f, 0.017f}, 0.004f, 8);
            // The pupil's centre lies 0.005 ahead of the iris's, so that the iris does not cover
            // it.
            model.Stud(palette::ink, {0.064f * side, 0.165f, 0.157f}, {0.008f, 0.008f}, 0.002f, 6);
        }
    });
    // The same shapes as the head's, so that the irises follow the whites when a feature moves or
    // widens the eyes.
    return WithFaceShapes(model.Skin(), HumanAnatomy());
}

// Torso, underpants and leg tops all take their width from here, so a change keeps them fitting
// each other.
Vec2 Hips(bool isFemale)
{
    return isFemale ? Vec2(0.165f, 0.12f) : Vec2(0.17f, 0.12f);
}

MeshPtr Torso(bool isFemale)
{
    Sculptor model = NewModel();
    // Grown to 0.97, the skin stays inside the underpants, whose seat ring is at 1.01: for the man
    // 0.165 against 0.172 sideways.
    HumanTorso(model, isFemale, skin, 0.97f, false);
    return Shaped(model);
}

MeshPtr Underpants(bool isFemale)
{
    const Anatomy& anatomy = HumanAnatomy();
    Sculptor model = NewModel();
    const Vec2 hips = Hips(isFemale);
    const Vec3 seat{0.0f, anatomy.leg.top.y, anatomy.pelvis.z};
    model.Bind(model.On(bone::pelvis));
    model.Loft({{seat - axis::up * (hips.y * 0.75f), hips * 0.6f, palette::white},
                {seat, hips * 1.01f},
                {seat + axis::up * 0.08f, hips * 0.99f}},
               {.sides = 10, .up = axis::forward});
    return Shaped(model);
}

MeshPtr Arms()
{
    const Anatomy& anatomy = HumanAnatomy();
    Sculptor model = NewModel();
    model.LimbPair(anatomy, rightArm, [&](const CreatureLimb& limb) {
        model.Limb(limb, limb.joints.radius * 1.3f, limb.joints.radius * 0.85f, skin, skin, 6);
    });
    return Shaped(model);
}

MeshPtr Hands()
{
    const Anatomy& anatomy = HumanAnatomy();
    Sculptor model = NewModel();
    model.LimbPair(anatomy, rightArm, [&](const CreatureLimb& limb) {
        const auto& [shoulder, elbow, wrist, radius] = limb.joints;
        // The hand's middle lies 0.03 past the wrist on the line of the forearm, so it follows
        // whatever way the anatomy's arm points.
        model.Use(skin).Ellipsoid(wrist + Normalized(wrist - elbow) * 0.03f, {0.045f, 0.062f, 0.03f}, 7);
    });
    // Without body shapes, hands keep their size however fat or thin the arms become; the feet do
    // the same.
    return model.Skin();
}

MeshPtr Legs(bool isFemale)
{
    const Anatomy& anatomy = HumanAnatomy();
    Sculptor model = NewModel();
    model.LimbPair(anatomy, rightLeg, [&](const CreatureLimb& limb) {
        model.Limb(limb, Hips(isFemale).x * 0.5f, limb.joints.radius * 0.75f, skin, skin, 7);
    });
    return Shaped(model);
}

MeshPtr Feet()
{
    Sculptor model = NewModel();
    model.LimbPair(HumanAnatomy(), rightLeg, [&](const CreatureLimb& limb) {
        HumanFoot(model, limb.joints.end, skin, {0.095f, 0.085f, 0.24f});
    });
    return model.Skin();
}

// The order must be that of the fields in `HumanBodyParts`: they all have one type, so the
// compiler would accept two swapped parts.
HumanBodyParts MakeParts(bool isFemale)
{
    return {Head(), Eyes(), Torso(isFemale), Arms(), Hands(), Legs(isFemale), Feet(), Underpants(isFemale)};
}

} // namespace

Sculptor HumanSculptor()
{
    return Sculptor(MakeSkeleton(HumanAnatomy()));
}

// Rings from the seat up to the neck, the lower ones bound to the pelvis and the upper ones to the
// chest. `grow` scales the rings but not the heights of those from the seat up, so a larger value
// gives a shell around a smaller one.
void HumanTorso(Sculptor& model, bool isFemale, const Paint& paint, float grow, bool closesBelow)
{
    const Anatomy& anatomy = HumanAnatomy();
    const Vec2 hips = Hips(isFemale) * grow;
    const Vec2 waist = (isFemale ? Vec2(0.13f, 0.1f) : Vec2(0.16f, 0.115f)) * grow;
    const Vec2 shoulders = (isFemale ? Vec2(0.185f, 0.115f) : Vec2(0.205f, 0.125f)) * grow;
    const Vec3 seat{0.0f, anatomy.leg.top.y, anatomy.pelvis.z};
    const Vec3 yoke{0.0f, anatomy.arm.top.y, anatomy.arm.top.z};
    const Binding pelvis = model.On(bone::pelvis);
    const Binding chest = model.On(bone::chest);
    std::vector<Ring> rings;
    // This narrower ring has to come first, as the rings run upwards. At a `grow` of 1 it lies
    // 0.12 * 0.7 = 0.084 below the seat.
    if (closesBelow)
        rings.push_back({seat - axis::up * (hips.y * 0.7f), hips * 0.55f, paint, pelvis});
    rings.push_back({seat, hips, paint, pelvis});
    rings.push_back({Lerp(anatomy.pelvis, anatomy.chest, 0.4f), waist, {}, pelvis});
    rings.push_back({Lerp(anatomy.chest, yoke, 0.3f), Lerp(waist, shoulders, 0.7f), {}, chest});
    rings.push_back({yoke, shoulders, {}, chest});
    rings.push_back({anatomy.neck, shoulders * 0.5f, {}, chest});
    model.Loft(rings, {.sides = 10, .up = axis::forward});
}

void HumanFoot(Sculptor& model, const Vec3& ankle, const Paint& paint, const Vec3& size)
{
    // The rings are in units of `size`, measured from below the ankle. With a length of 0.24 the
    // heel's ring is 0.072 behind it and the toes' ring 0.168 ahead.
    model.At(Horizontal(ankle), Quat(), size, [&] {
        model.Loft({{{0, 0.5f, -0.3f}, {0.5f, 0.56f}, paint}, {{0, 0.45f, 0.35f}, {0.6f, 0.52f}}, {{0, 0.25f, 0.7f}, {0.4f, 0.27f}}},
                   {.sides = 7});
    });
}

const HumanBodyParts& MakeHumanBodyParts(bool isFemale)
{
    // The first call builds both sexes, whichever is asked for. Later calls return the same sets,
    // so all callers share these meshes.
    static const HumanBodyParts man = MakeParts(false);
    static const HumanBodyParts woman = MakeParts(true);
    return isFemale ? woman : man;
}

} // namespace vorrel
