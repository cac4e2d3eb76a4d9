/*
 * Models a tall armoured biped with a visor, a backpack and an antenna, and gives it the common
 * two-legged clips with an attack of its own. The body is laid out from the Anatomy in the model's
 * space, and then the chest and head details are added in the frames of their bones.
 */
#include "content/creatures/bestiary.h"
#include "content/creatures/rig/biped_body.h"
#include "content/creatures/rig/biped_clips.h"
#include "content/creatures/rig/blueprint.h"

namespace vorrel {
namespace {

constexpr Color shell = palette::white;
constexpr Color joints = palette::slate;
const Paint lamp{palette::cyan, 1.0f, 1.0f};

// Elbows and knees are bent at rest, with the hands 0.25 ahead of the shoulders; the limb solver
// needs that bend to know which way to fold them. Being upright makes the arms hang from the body
// instead of standing on the ground.
const Anatomy anatomy{.isUpright = true,
                      .pelvis = {0, 1.3f, 0},
                      .chest = {0, 1.7f, 0},
                      .neck = {0, 2.35f, 0.05f},
                      .head = {0, 2.4f, 0.05f},
                      .face = {0, 2.6f, 0.2f},
                      .arm = {{0.55f, 2.2f, 0}, {0.75f, 1.65f, 0.0f}, {0.8f, 1.1f, 0.25f}, 0.14f},
                      .leg = {{0.3f, 1.2f, 0}, {0.35f, 0.7f, 0.15f}, {0.35f, 0.2f, -0.05f}, 0.16f},
                      .bodyRadius = 0.5f,
                      .headRadius = 0.35f,
                      .mass = 250.0f};

/// A round head behind a dark visor, on which two lamp eyes glow.
void AddHead(Sculptor& model)
{
    model.Use(shell).Ellipsoid({0, 0.22f, 0}, {0.36f, 0.34f, 0.34f}, 8);
    // Reaches forward to 0.16 + 0.22 = 0.38, past the helmet's 0.34, but is narrower and lower, so
    // it shows only in front.
    model.Use(palette::ink).Ellipsoid({0, 0.22f, 0.16f}, {0.28f, 0.2f, 0.22f}, 7);
    // The eyes barely clear the visor, and would sink into it if moved back.
    model.Eyes({0.1f, 0.24f, 0.35f}, {.radius = 0.06f, .outwards = 10.0f, .pupil = 0.4f, .brow = palette::cyan});
    model.Use(joints).Rod({0.2f, 0.5f, -0.1f}, {0.28f, 0.85f, -0.15f}, 0.02f, 0.015f, 4);
    // Sits 0.02 above the antenna's end and is 0.05 in radius, so it swallows the tip.
    model.Use(lamp).Ellipsoid({0.28f, 0.87f, -0.15f}, Vec3(0.05f), 5);
}

MeshPtr WalkerSkin()
{
    Sculptor model(MakeSkeleton(anatomy));
    AddBipedBody(model, anatomy,
                 {.shirt = shell,
                  .forearms = joints,
                  .hands = shell,
                  .trousers = shell,
                  .shins = joints,
                  .feet = shell.Shaded(0.8f),
                  .hips = {0.42f, 0.32f},
                  .waist = {0.4f, 0.32f},
                  .shoulders = {0.55f, 0.38f},
                  .handRadius = 0.13f,
                  .footSize = {0.26f, 0.2f, 0.48f}});
    // Heights count from the chest bone at 1.7, which puts the lamp at 2.0.
    model.AtBone(bone::chest, [&] {
        model.Use(shell.Shaded(0.85f)).Box({0, 0.35f, -0.45f}, {0.6f, 0.7f, 0.3f}, 0.06f);
        model.Use(lamp).Box({0, 0.3f, 0.36f}, {0.3f, 0.12f, 0.04f});
        model.Use(palette::orange).Box({0, 0.1f, 0.36f}, {0.3f, 0.06f, 0.04f});
    });
    model.AtBone(bone::head, [&] { AddHead(model); });
    return model.Skin();
}

} // namespace

Creature AddSpaceWalker(SceneObject& body)
{
    // The lambda runs once, on the first call, and every later walker reuses its result.
    static const CreatureBlueprint blueprint = [] {
        EnemyClips clips = BipedClips(anatomy);
        // Has to replace the common attack before EnemyAnimation reads the clips.
        clips.attack = SmashClip(anatomy);
        return MakeBlueprint(anatomy, WalkerSkin(), EnemyAnimation(clips));
    }();
    return AddCreature(body, blueprint);
}

} // namespace vorrel
