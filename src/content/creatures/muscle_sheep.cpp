/*
 * Builds a large upright sheep in two liveries, police and plain, from one anatomy and one
 * animation controller. The isPolice flag changes the shirt's colour and adds a cap and a badge;
 * body, muscles and head are otherwise the same. The smash and the two extra moves carry named
 * cues at set times. AddMuscleSheep keeps both blueprints for later calls.
 */
#include "content/creatures/bestiary.h"
#include "content/creatures/rig/biped_body.h"
#include "content/creatures/rig/biped_clips.h"
#include "content/creatures/rig/blueprint.h"
#include "content/creatures/rig/enemy_animation.h"
#include "content/creatures/rig/police_kit.h"

namespace vorrel {
namespace {

constexpr Color wool = palette::white;
constexpr Color hide = Lerp(palette::hoof, palette::slate, 0.35f);

const Anatomy anatomy{.isUpright = true,
                      .pelvis = {0, 1.9f, -0.1f},
                      .chest = {0, 2.6f, 0},
                      .neck = {0, 3.7f, 0.2f},
                      .head = {0, 3.75f, 0.3f},
                      .face = {0, 4.0f, 0.5f},
                      .arm = {{1.15f, 3.4f, 0.1f}, {1.6f, 2.4f, 0.0f}, {1.65f, 1.4f, 0.35f}, 0.4f},
                      .leg = {{0.45f, 1.75f, -0.1f}, {0.55f, 1.0f, 0.2f}, {0.55f, 0.28f, -0.05f}, 0.32f},
                      .bodyRadius = 0.85f,
                      .headRadius = 0.5f,
                      .mass = 700.0f};

/// A sheep's head on a wrestler's neck, with a fringe of wool.
void AddHead(Sculptor& model, bool isPolice)
{
    model.Use(hide).Loft(
        {{{0, 0.1f, -0.2f}, {0.34f, 0.36f}}, {{0, 0.1f, 0.25f}, {0.42f, 0.42f}}, {{0, -0.1f, 0.85f}, {0.22f, 0.2f}}},
        {.sides = 6});
    model.Stud(palette::pink, {0, -0.06f, 0.87f}, {0.13f, 0.09f}, 0.05f, 3);
    model.Use(wool).Ellipsoid({0, 0.5f, 0.05f}, {0.42f, 0.26f, 0.36f}, 7);
    // Ear and horn are written for one side and repeated on the other. The ear's end rings have no
    // size, so it comes to a point at both ends; the horn narrows from 0.11 to nothing as it
    // sweeps back, down and forward again.
    model.Mirrored([&](int) {
        model.Use(hide).Loft(
            {{{0.3f, 0.2f, 0.1f}, {}}, {{0.6f, 0.12f, 0.1f}, {0.08f, 0.16f}}, {{0.85f, -0.05f, 0.1f}, {}}},
            {.sides = 4});
        model.Use(palette::sand)
            .Loft({{{0.3f, 0.4f, -0.05f}, Vec2(0.11f)},
                   {{0.6f, 0.5f, -0.25f}, Vec2(0.09f)},
                   {{0.7f, 0.2f, -0.15f}, Vec2(0.06f)},
                   {{0.55f, 0.05f, 0.05f}, {}}},
                  {.sides = 5});
    });
    model.Eyes({0.24f, 0.25f, 0.58f}, {.radius = 0.13f, .outwards = 25.0f});
    if (isPolice)
        AddPoliceCap(model, {0, 0.62f, 0.08f}, 0.36f, -10.0f);
}

/// Bulging arms and a chest that the vest no longer closes over.
void AddMuscles(Sculptor& model, bool isPolice)
{
    model.AtBone(bone::chest, [&] {
        // Set forward at z 0.62 with a depth of 0.22, so the chest stands out to 0.84, beyond the
        // 0.72 given to the shoulders.
        model.Mirrored([&](int) { model.Use(hide).Ellipsoid({0.38f, 0.55f, 0.62f}, {0.42f, 0.34f, 0.22f}, 7); });
        model.Use(wool).Ellipsoid({0, 0.9f, -0.2f}, {0.9f, 0.5f, 0.7f}, 7);
        if (isPolice)
            AddPoliceBadge(model, {0.45f, 0.8f, 0.78f}, Euler(-10, 0, 0), 0.2f);
    });
    // The upper arm drops by 1.0 from shoulder to elbow, so a bulge 0.45 below the joint sits near
    // its middle.
    model.AtBonePair("Arm", [&] { model.Use(hide).Ellipsoid({0, -0.45f, 0.05f}, {0.36f, 0.42f, 0.36f}, 7); });
}

MeshPtr MuscleSheepSkin(bool isPolice)
{
    Sculptor model(MakeSkeleton(anatomy));
    AddBipedBody(model, anatomy,
                 {.shirt = isPolice ? palette::policeBlue : palette::white,
                  .forearms = hide,
                  .hands = hide.Shaded(0.8f),
                  .trousers = wool,
                  .shins = hide,
                  .feet = palette::ink,
                  .hips = {0.85f, 0.6f},
                  .waist = {0.8f, 0.6f},
                  .shoulders = {1.25f, 0.72f},
                  .handRadius = 0.36f,
                  .footSize = {0.42f, 0.32f, 0.7f}});
    AddMuscles(model, isPolice);
    model.AtBone(bone::head, [&] { AddHead(model, isPolice); });
    return model.Skin();
}

/// The smash comes down with a blast all round; raised arms call up sheep, or set out the missiles and send them.
ControllerPtr MuscleSheepController()
{
    EnemyClips clips = BipedClips(anatomy);
    clips.attack = WithCues(SmashClip(anatomy), {{"SheepExplosion", 0.5f}}, true);
    // Three missiles are set out at 0.1, 0.2 and 0.3, and the go cue comes at 0.62, after the last
    // of them; keep that order when retiming.
    clips.moves = {
        {"Summon", WithCues(GreetClip(anatomy), {{"_SheepSpawn2", 0.45f}})},
        {"Missiles", WithCues(SmashClip(anatomy), {{"_SheepMissileSpawn", 0.1f},
                                                   {"_SheepMissileSpawn", 0.2f},
                                                   {"_SheepMissileSpawn", 0.3f},
                                                   {"_SheepMissileGo", 0.62f}})},
    };
    return EnemyAnimation(clips);
}

} // namespace

Creature AddMuscleSheep(SceneObject& body, bool isPolice)
{
    // The controller comes first because both blueprints take it. All three are made on the first
    // call, whichever livery it asks for, and later calls reuse them.
    static const ControllerPtr controller = MuscleSheepController();
    static const CreatureBlueprint police = MakeBlueprint(anatomy, MuscleSheepSkin(true), controller);
    static const CreatureBlueprint spaceman = MakeBlueprint(anatomy, MuscleSheepSkin(false), controller);
    return AddCreature(body, isPolice ? police : spaceman);
}

} // namespace vorrel
