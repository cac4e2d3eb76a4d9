/*
 * Sculpts the body of a two-legged creature from its joints and a BipedBody of paints and radii.
 * The torso is one loft, and the limbs are made as pairs from the right-hand joints. The neck is
 * separate, so that callers can choose its paint and radius.
 */
#include "content/creatures/rig/biped_body.h"

namespace vorrel {
namespace {

void AddTorso(Sculptor& model, const Anatomy& anatomy, const BipedBody& body)
{
    const Vec3 seat{0.0f, anatomy.leg.top.y, anatomy.pelvis.z};
    const Vec3 yoke{0.0f, anatomy.arm.top.y, anatomy.arm.top.z};
    // The lower three rings follow the pelvis and the upper three the chest, so the skin between
    // them bends when the spine does.
    const Binding pelvis = model.On(bone::pelvis);
    const Binding chest = model.On(bone::chest);
    model.Loft({{seat - axis::up * (body.hips.y * 0.7f), body.hips * 0.55f, body.trousers, pelvis},
                {seat, body.hips, {}, pelvis},
                {Lerp(anatomy.pelvis, anatomy.chest, 0.4f), body.waist, body.shirt, pelvis},
                {Lerp(anatomy.chest, yoke, 0.3f), Lerp(body.waist, body.shoulders, 0.7f), {}, chest},
                {yoke, body.shoulders, {}, chest},
                {anatomy.neck, body.shoulders * 0.55f, {}, chest}},
               {.sides = 8, .up = axis::forward});
}

void AddFoot(Sculptor& model, const Vec3& ankle, const BipedBody& body)
{
    // The foot is drawn in units of footSize. Its rings run from -0.3 to 0.7, so a length of 0.2
    // puts 0.06 behind the ankle and 0.14 in front.
    model.At(Horizontal(ankle), Quat(), body.footSize, [&] {
        model.Loft({{{0, 0.5f, -0.3f}, {0.5f, 0.56f}, body.feet},
                    {{0, 0.45f, 0.35f}, {0.6f, 0.52f}},
                    {{0, 0.25f, 0.7f}, {0.4f, 0.27f}}},
                   {.sides = 6});
    });
}

} // namespace

void AddBipedBody(Sculptor& model, const Anatomy& anatomy, const BipedBody& body)
{
    AddTorso(model, anatomy, body);
    model.LimbPair(anatomy, rightArm, [&](const CreatureLimb& limb) {
        // The names bind by position to the fields of LimbJoints, so reordering those would mix
        // them up without an error.
        const auto& [shoulder, elbow, wrist, radius] = limb.joints;
        model.Limb(limb, radius * 1.3f, radius * 0.85f, body.shirt, body.forearms);
        model.Use(body.hands)
            .Ellipsoid(wrist + Normalized(wrist - elbow) * (body.handRadius * 0.4f), Vec3(body.handRadius), 7);
    });
    model.LimbPair(anatomy, rightLeg, [&](const CreatureLimb& limb) {
        model.Limb(limb, body.hips.x * 0.52f, limb.joints.radius * 0.8f, body.trousers, body.shins, 6);
        AddFoot(model, limb.joints.end, body);
    });
}

void AddStretchingNeck(Sculptor& model, const Anatomy& anatomy, const Paint& skin, float radius)
{
    const Vec3 inside = axis::up * (anatomy.headRadius * 0.35f);
    model.Loft({{anatomy.neck - inside, Vec2(radius), skin, model.On(bone::chest)},
                {anatomy.head + inside, Vec2(radius), {}, model.On(bone::head)}},
               {.sides = 5, .capped = false});
}

} // namespace vorrel
