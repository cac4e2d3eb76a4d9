/*
 * Models a sheep in a police cap and vest, and pairs its skin with the shared four-legged
 * animations. One Anatomy feeds the skeleton, the skin, the controller and the blueprint, so they
 * agree on where the joints are. Fleece, vest and legs are placed in the model's space, and the
 * head in the frame of its bone.
 */
#include "content/creatures/bestiary.h"
#include "content/creatures/rig/blueprint.h"
#include "content/creatures/rig/police_kit.h"
#include "content/creatures/rig/quadruped_clips.h"

namespace vorrel {
namespace {

constexpr Color wool = palette::white;
constexpr Color hide = Lerp(palette::hoof, palette::slate, 0.35f);

// Limbs are given for the right side. The knees are off the straight line from top to ankle, by
// about 0.02 forwards in front and 0.04 backwards behind, and the limb solver takes its bending
// direction from that.
const Anatomy anatomy{.pelvis = {0, 0.62f, -0.25f},
                      .chest = {0, 0.62f, 0.05f},
                      .neck = {0, 0.72f, 0.3f},
                      .head = {0, 0.9f, 0.48f},
                      .face = {0, 0.9f, 0.58f},
                      .arm = {{0.16f, 0.52f, 0.24f}, {0.16f, 0.26f, 0.26f}, {0.16f, 0.06f, 0.24f}, 0.048f},
                      .leg = {{0.16f, 0.52f, -0.26f}, {0.16f, 0.27f, -0.31f}, {0.16f, 0.06f, -0.28f}, 0.048f},
                      .bodyRadius = 0.3f,
                      .headRadius = 0.16f,
                      .mass = 40.0f};

void AddFleece(Sculptor& model)
{
    // The turn leaves a ball's outline much the same but points its facets another way, so that
    // neighbouring puffs do not look alike.
    const auto puff = [&](const std::string& carrier, const Vec3& centre, float radius, const Vec3& turn) {
        model.Bind(model.On(carrier));
        model.At(centre, Euler(turn), [&] { model.Use(wool).Ellipsoid({}, Vec3(radius), 6); });
    };
    // Each pair reaches across the middle, as 0.27 is more than 0.14, and leaves no gap along the
    // belly.
    model.Mirrored([&](int) {
        puff(bone::pelvis, {0.14f, 0.58f, -0.28f}, 0.27f, {30, 10, 40});
        puff(bone::chest, {0.13f, 0.58f, 0.25f}, 0.26f, {-20, 30, 50});
    });
    puff(bone::pelvis, {0, 0.78f, -0.27f}, 0.25f, {40, 0, 0});
    puff(bone::chest, {0, 0.8f, 0.26f}, 0.25f, {-30, 0, 0});
    puff(bone::pelvis, {0, 0.72f, -0.55f}, 0.1f, {60, 0, 0});
}

void AddHead(Sculptor& model)
{
    model.Loft({{{0, 0.02f, -0.06f}, {0.11f, 0.12f}, hide},
                {{0, 0.02f, 0.09f}, {0.15f, 0.15f}},
                {{0, -0.06f, 0.3f}, {0.08f, 0.075f}}},
               {.sides = 6});
    // Just ahead of the muzzle's end at 0.3, which would otherwise cover it.
    model.Stud(palette::pink, {0, -0.045f, 0.305f}, {0.05f, 0.035f}, 0.02f, 3);
    model.Mirrored([&](int) {
        // Closes to a point at both ends, and droops from 0.07 to -0.02 on its way out.
        model.Use(hide).Loft(
            {{{0.1f, 0.07f, 0.03f}, {}}, {{0.23f, 0.04f, 0.03f}, {0.03f, 0.065f}}, {{0.33f, -0.02f, 0.03f}, {}}},
            {.sides = 4});
    });
    model.Eyes({0.088f, 0.058f, 0.2f}, {.radius = 0.055f, .outwards = 28.0f, .isStern = false});
    AddPoliceCap(model, {0, 0.155f, 0.04f}, 0.125f, -12.0f);
}

MeshPtr SheepSkin()
{
    Sculptor model(MakeSkeleton(anatomy));
    AddFleece(model);
    // Bound to both bones, the vest spans the join between the rear puffs and the front ones as
    // the back bends.
    model.Bind(model.Between(bone::pelvis, bone::chest));
    AddPoliceVest(model, {0, 0.65f, 0}, Vec2(0.37f), 0.27f);
    // Heights now count from the head bone at 0.9, so eyes at 0.058 are 0.958 above the ground.
    model.AtBone(bone::head, [&] { AddHead(model); });
    // Only the right limbs are named, since LimbPair makes the left ones as well.
    for (LimbIndex pair : {rightArm, rightLeg})
        model.LimbPair(anatomy, pair, [&](const CreatureLimb& limb) {
            model.Limb(limb, 0.075f, 0.045f, hide, hide, 4);
            const Vec3& ankle = limb.joints.end;
            // The hoof starts slightly above the ankle, inside the leg's end, and goes down to the
            // ground.
            model.Use(palette::ink).Rod(ankle + axis::up * 0.02f, Horizontal(ankle), 0.055f, 0.07f, 4);
        });
    return model.Skin();
}

} // namespace

Creature AddSheep(SceneObject& body)
{
    // Built on the first call and shared by all later sheep.
    static const CreatureBlueprint blueprint = MakeBlueprint(anatomy, SheepSkin(), QuadrupedController(anatomy));
    return AddCreature(body, blueprint);
}

} // namespace vorrel
