/*
 * Models two rabbits over one anatomy: a police rabbit that fights and a town rabbit that doesn't.
 * RabbitSkin sculpts both, and its flag picks the shirt and decides whether the cap, badge and
 * truncheon are added. Both hop, but the police rabbit gets the enemy controller with its attack
 * and reactions, while the town one gets a resident's controller with gaits alone. Each Add
 * function keeps its own blueprint, built on its first call and shared by later ones.
 */
#include "content/creatures/bestiary.h"
#include "content/creatures/residents.h"
#include "content/creatures/rig/biped_body.h"
#include "content/creatures/rig/biped_clips.h"
#include "content/creatures/rig/blueprint.h"
#include "content/creatures/rig/police_kit.h"
#include "content/creatures/rig/resident_animation.h"

namespace vorrel {
namespace {

constexpr Color fur = palette::white;

const Anatomy anatomy{.isUpright = true,
                      .pelvis = {0, 0.6f, 0},
                      .chest = {0, 0.8f, 0},
                      .neck = {0, 1.13f, 0},
                      .head = {0, 1.17f, 0},
                      .face = {0, 1.33f, 0.03f},
                      .arm = {{0.23f, 1.03f, 0}, {0.33f, 0.83f, -0.03f}, {0.36f, 0.64f, 0.06f}, 0.065f},
                      .leg = {{0.15f, 0.55f, 0}, {0.17f, 0.32f, 0.07f}, {0.17f, 0.09f, -0.02f}, 0.095f},
                      .ear = Vec3(0.14f, 1.47f, -0.07f),
                      .bodyRadius = 0.23f,
                      .headRadius = 0.23f,
                      .mass = 45.0f};

void AddHead(Sculptor& model, bool isInUniform)
{
    model.Use(fur).Ellipsoid({0, 0.16f, 0.02f}, {0.27f, 0.23f, 0.24f}, 9);
    model.Mirrored([&](int) {
        model.Use(fur).Ellipsoid({0.055f, 0.08f, 0.225f}, {0.085f, 0.065f, 0.07f}, 6);
        model.Use(palette::cream).Box({0.022f, 0.0f, 0.25f}, {0.038f, 0.085f, 0.02f});
        // Two whiskers on each side spread from one root: the tips end at 0.085 + 0.04 = 0.125 and
        // 0.085 - 0.03 = 0.055.
        for (float droop : {0.04f, -0.03f})
            model.Use(palette::slate).Rod({0.1f, 0.085f, 0.26f}, {0.33f, 0.085f + droop, 0.24f}, 0.008f, 0.0f, 3);
    });
    model.Stud(palette::pink, {0, 0.13f, 0.27f}, {0.05f, 0.04f}, 0.035f, 3);
    model.Eyes({0.115f, 0.2f, 0.205f}, {.radius = 0.055f, .outwards = 28.0f});
    if (isInUniform)
        AddPoliceCap(model, {0, 0.35f, 0.08f}, 0.125f);
}

/// The police wear a shirt, a cap and a badge and carry a truncheon; a rabbit of the park has a waistcoat.
MeshPtr RabbitSkin(bool isInUniform)
{
    Sculptor model(MakeSkeleton(anatomy));
    AddBipedBody(model, anatomy,
                 {.shirt = isInUniform ? palette::policeBlue : palette::yellow,
                  .forearms = fur,
                  .hands = fur,
                  .trousers = fur,
                  .shins = fur,
                  .feet = fur,
                  .hips = {0.29f, 0.25f},
                  .waist = {0.29f, 0.25f},
                  .shoulders = {0.22f, 0.18f},
                  .handRadius = 0.08f,
                  .footSize = {0.18f, 0.14f, 0.5f}});
    model.AtBone(bone::head, [&] { AddHead(model, isInUniform); });
    AddStretchingNeck(model, anatomy, fur, 0.08f);
    // These bones exist only because the anatomy gives an ear; Hop swings them through
    // LayEarsBack.
    model.AtBonePair("Ear", [&] { model.Leaf({}, {0.13f, 0.68f, -0.04f}, {0.1f, 0.04f}, fur, palette::pink); });
    // The anatomy has no tail, so there is no tail bone and the scut rides rigidly on the pelvis.
    model.AtBone(bone::pelvis, [&] {
        model.Use(fur).Ellipsoid({0, -0.04f, -0.31f}, Vec3(0.12f), 6);
        // A belt over the seam of shirt and trousers. It runs from 0.64 to 0.71, round the waist
        // ring at 0.68, and its radii are 0.01 larger than the waist's so that it stands proud of
        // the cloth.
        model.Loft({{{0, 0.04f, 0}, {0.3f, 0.26f}, palette::ink}, {{0, 0.11f, 0}, {0.3f, 0.26f}}},
                   {.up = axis::forward});
    });
    if (!isInUniform)
        return model.Skin();
    model.AtBone(bone::chest, [&] { AddPoliceBadge(model, {0, 0.12f, 0.19f}, Euler(-8, 0, 0), 0.09f); });
    model.AtBone(bone::Sided("Hand", 1), [&] { // The truncheon.
        model.Use(palette::ink).Rod({0, -0.06f, -0.1f}, {0, 0.0f, 0.45f}, 0.022f, 0.04f, 5);
    });
    return model.Skin();
}

ControllerPtr RabbitController()
{
    EnemyClips clips = BipedClips(anatomy);
    // Replaces the walk and run only. The punches, the flinch and the push stay those of a biped.
    clips.gaits = HoppingGaits(anatomy);
    return EnemyAnimation(clips);
}

} // namespace

Creature AddRabbit(SceneObject& body)
{
    static const CreatureBlueprint blueprint = MakeBlueprint(anatomy, RabbitSkin(true), RabbitController());
    return AddCreature(body, blueprint);
}

Creature AddTownRabbit(SceneObject& body)
{
    static const CreatureBlueprint blueprint =
        MakeBlueprint(anatomy, RabbitSkin(false), ResidentAnimation(anatomy, {.gaits = HoppingGaits(anatomy)}));
    return AddCreature(body, blueprint);
}

} // namespace vorrel
