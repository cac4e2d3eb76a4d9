/*
 * Sculpts the body of a four-legged creature from its anatomy and a set of radii and paints. The
 * barrel, neck and tail are skins of rings along a line, and the barrel and neck are bound ring by
 * ring so that they bend with the skeleton. The parts are separate calls that overlap at their
 * joins, and the vest is sized from the same girth as the barrel that it wraps.
 */
#include "content/creatures/rig/quadruped_body.h"

#include "content/creatures/rig/police_kit.h"

namespace vorrel {

void AddBarrel(Sculptor& model, const Anatomy& anatomy, const QuadrupedBody& body)
{
    const float radius = anatomy.bodyRadius;
    const Vec2 girth{radius, radius * body.depth};
    // The heights come from the pelvis and chest but the depths from the tops of the legs, so the
    // barrel ends just beyond the legs whatever the spine does.
    const Vec3 hips{0.0f, anatomy.pelvis.y, anatomy.leg.top.z};
    const Vec3 shoulders{0.0f, anatomy.chest.y, anatomy.arm.top.z};
    const Vec3 ahead = axis::forward * radius;

    // The rings run from rump to breast and must stay in that order. The first and last have no
    // radius, which closes the ends, and the middle one is shared by pelvis and chest so that the
    // back bends smoothly. With a radius of 0.4 the rump starts 0.36 behind the hips.
    model.Tube({{hips - ahead * 0.9f, {}, body.coat, model.On(bone::pelvis)},
                {hips - ahead * 0.62f, girth * 0.72f, {}, model.On(bone::pelvis)},
                {hips + ahead * 0.1f, girth, {}, model.On(bone::pelvis)},
                {(hips + shoulders) / 2.0f, girth * 0.97f, {}, model.Between(bone::pelvis, bone::chest)},
                {shoulders - ahead * 0.1f, girth, {}, model.On(bone::chest)},
                {shoulders + ahead * 0.58f, girth * 0.72f, {}, model.On(bone::chest)},
                {shoulders + ahead * 0.85f, {}, {}, model.On(bone::chest)}},
               {.sides = 8, .smoothing = 1}, 2);
}

void AddVest(Sculptor& model, const Anatomy& anatomy, const QuadrupedBody& body)
{
    const Vec3 waist{0.0f, (anatomy.pelvis.y + anatomy.chest.y) / 2.0f, (anatomy.arm.top.z + anatomy.leg.top.z) / 2.0f};
    const Vec2 girth = Vec2(1.0f, body.depth) * anatomy.bodyRadius;
    model.Bind(model.Between(bone::pelvis, bone::chest));
    // The vest is 5% wider than the barrel so that the coat does not show through. Its length is
    // the larger of two measures: a girth height of 0.44 gives 0.33, and shoulders 0.6 ahead of
    // the waist give 0.42, so 0.42 is used.
    AddPoliceVest(model, waist, girth * 1.05f, std::max(girth.y * 0.75f, (anatomy.arm.top.z - waist.z) * 0.7f));
}

void AddNeckAndLegs(Sculptor& model, const Anatomy& anatomy, const QuadrupedBody& body)
{
    const Vec3 reach = anatomy.head - anatomy.neck;
    // The neck starts a quarter of its reach behind its own root and is bound to the chest there,
    // which hides the seam when the neck turns.
    model.Tube({{anatomy.neck - reach * 0.25f, body.neckRoot, body.coat, model.On(bone::chest)},
                {anatomy.neck + reach * 0.4f, Lerp(body.neckRoot, body.neckEnd, 0.5f), {}, model.On(bone::neck)},
                {anatomy.head + reach * 0.06f, body.neckEnd, {}, model.Between(bone::neck, bone::head)}},
               {.sides = 6}, 3);

    for (LimbIndex pair : {rightArm, rightLeg}) {
        model.LimbPair(anatomy, pair, [&](const CreatureLimb& limb) {
            const float hoof = body.hoofRadius;
            model.Limb(limb, body.thighRadius * (limb.isArm ? 0.85f : 1.0f), hoof * 0.75f, body.coat, body.stockings);
            const Vec3& ankle = limb.joints.end;
            // The hoof starts 15% higher than the ankle, so it overlaps the end of the leg, and it
            // widens towards the ground.
            model.Use(body.hooves).Rod(ankle * Vec3(1, 1.15f, 1), Horizontal(ankle), hoof * 0.85f, hoof * 1.05f, 5);
        });
    }
}

void AddTuftedTail(Sculptor& model, float length, const Paint& cord, const Paint& tuft)
{
    model.AtBone(bone::tail, [&] {
        // Drawn one unit long and scaled, so the thickness grows with the length too: at a length
        // of 0.5 the tip hangs 0.5 below the bone.
        model.At({}, Quat(), Vec3(length), [&] {
            model.Loft({{{0, 0, 0.15f}, Vec2(0.06f), cord},
                        {{0, -0.08f, -0.14f}, Vec2(0.045f)},
                        {{0, -0.6f, -0.22f}, Vec2(0.035f), tuft},
                        {{0, -0.76f, -0.23f}, Vec2(0.11f)},
                        {{0, -1.0f, -0.22f}, {}}},
                       {.sides = 4, .capped = false});
        });
    });
}

} // namespace vorrel
