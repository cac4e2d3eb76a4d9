/*
 * Makes a big upright ape in two outfits that share a skeleton and one animation controller. The
 * outfit flag changes the shirt colour and decides whether the cap and badge are added, so the two
 * need separate meshes. Each creature keeps its blueprint from the first call onwards, and further
 * bodies reuse it.
 */
#include "content/creatures/bestiary.h"
#include "content/creatures/rig/biped_body.h"
#include "content/creatures/rig/biped_clips.h"
#include "content/creatures/rig/blueprint.h"
#include "content/creatures/rig/police_kit.h"

namespace vorrel {
namespace {

constexpr Color fur = palette::wood.Shaded(0.8f);
constexpr Color skin = Lerp(palette::sand, palette::pink, 0.35f);

// The hands rest at y = 1.4, below the hip at 2.0, which gives the long-armed build. The head,
// tail and badge are sculpted relative to their bones and follow a change here.
const Anatomy anatomy{.isUpright = true,
                      .pelvis = {0, 2.2f, -0.15f},
                      .chest = {0, 3.0f, 0},
                      .neck = {0, 4.45f, 0.35f},
                      .head = {0, 4.5f, 0.55f},
                      .face = {0, 5.0f, 0.7f},
                      .arm = {{1.25f, 4.0f, 0.25f}, {1.75f, 2.7f, 0.05f}, {1.8f, 1.4f, 0.55f}, 0.38f},
                      .leg = {{0.5f, 2.0f, -0.15f}, {0.7f, 1.15f, 0.2f}, {0.7f, 0.3f, -0.1f}, 0.38f},
                      .tail = Vec3(0, 2.0f, -0.75f),
                      .bodyRadius = 0.9f,
                      .headRadius = 0.85f,
                      .mass = 600.0f};

void AddHead(Sculptor& model, bool isInUniform)
{
    model.Use(fur).Ellipsoid({0, 0.5f, 0.1f}, {0.92f, 0.88f, 0.85f}, 8);
    model.Use(skin).Ellipsoid({0, 0.14f, 0.72f}, {0.62f, 0.42f, 0.48f}, 8);
    model.Use(palette::hoof).Box({0, 0.04f, 1.09f}, {0.52f, 0.17f, 0.16f});
    // The teeth's front is at 1.1 + 0.08 = 1.18 and the dark mouth's at 1.17, so the white shows
    // by 0.01 with a dark rim around it.
    model.Use(palette::white).Box({0, 0.08f, 1.1f}, {0.42f, 0.08f, 0.16f});
    model.Mirrored([&](int) {
        model.Use(skin).Ellipsoid({0.27f, 0.63f, 0.68f}, {0.42f, 0.44f, 0.28f}, 6);
        model.At({0.08f, 0.34f, 1.09f}, Euler(-25, 0, 0),
                 [&] { model.Stud(palette::hoof, {}, Vec2(0.05f), 0.02f, 4); });
        model.At({1.05f, 0.55f, 0.1f}, Yaw(20), [&] {
            model.Loft({{{0, 0, -0.1f}, Vec2(0.3f), fur}, {{0, 0, 0.08f}, Vec2(0.4f)}}, {.sides = 7});
            // The ear shell ends at z = 0.08, so the disc at 0.09 sits just in front of it.
            model.Stud(skin, {0, 0, 0.09f}, Vec2(0.28f), 0.02f, 7);
        });
    });
    model.Eyes({0.26f, 0.66f, 0.92f}, {.radius = 0.16f, .outwards = 10.0f});
    if (isInUniform)
        AddPoliceCap(model, {0, 1.22f, 0.15f}, 0.58f);
}

void AddCurledTail(Sculptor& model)
{
    // The first ring is 0.2 ahead of the tail bone, which sinks the root into the body. The path
    // dips, climbs to 2.2, then turns down and forward again to form the curl. It hangs on a
    // single bone, so the curl keeps its shape as the tail swings.
    model.Loft({{{0, 0, 0.2f}, Vec2(0.2f), fur},
                {{0, -0.1f, -0.7f}, Vec2(0.17f)},
                {{0, 0.5f, -1.4f}, Vec2(0.16f)},
                {{0, 1.5f, -1.4f}, Vec2(0.15f)},
                {{0, 2.2f, -1.75f}, Vec2(0.15f)},
                {{0, 2.1f, -2.35f}, Vec2(0.14f)},
                {{0, 1.6f, -2.4f}, Vec2(0.13f)},
                {{0, 1.45f, -2.05f}, Vec2(0.08f)}},
               {.sides = 5});
}

/// Out of uniform it wears the power plant's orange overalls.
MeshPtr MonkeySkin(bool isInUniform)
{
    Sculptor model(MakeSkeleton(anatomy));
    AddBipedBody(model, anatomy,
                 {.shirt = isInUniform ? palette::policeBlue : palette::orange,
                  .forearms = fur,
                  .hands = skin,
                  .trousers = fur,
                  .shins = fur,
                  .feet = skin,
                  .hips = {0.95f, 0.75f},
                  .waist = {0.98f, 0.82f},
                  .shoulders = {1.35f, 0.88f},
                  .handRadius = 0.52f,
                  .footSize = {0.72f, 0.42f, 1.3f}});
    model.AtBone(bone::head, [&] { AddHead(model, isInUniform); });
    model.AtBone(bone::tail, [&] { AddCurledTail(model); });
    if (isInUniform)
        model.AtBone(bone::chest, [&] { AddPoliceBadge(model, {0, 0.45f, 0.97f}, Euler(12, 0, 0), 0.42f); });
    return model.Skin();
}

// Starts from the ordinary biped clips and replaces only the attack. The swap has to come before
// EnemyAnimation, which builds the controller from the set it is given.
ControllerPtr MonkeyController()
{
    EnemyClips clips = BipedClips(anatomy);
    clips.attack = SmashClip(anatomy);
    return EnemyAnimation(clips);
}

// Both outfits have the same bones, so one controller serves them. It is built on first use, and
// the returned reference stays valid because the pointer is static.
const ControllerPtr& SharedMonkeyController()
{
    static const ControllerPtr controller = MonkeyController();
    return controller;
}

} // namespace

Creature AddBigMonkey(SceneObject& body)
{
    static const CreatureBlueprint blueprint = MakeBlueprint(anatomy, MonkeySkin(true), SharedMonkeyController());
    return AddCreature(body, blueprint);
}

Creature AddWorkerMonkey(SceneObject& body)
{
    static const CreatureBlueprint blueprint = MakeBlueprint(anatomy, MonkeySkin(false), SharedMonkeyController());
    return AddCreature(body, blueprint);
}

} // namespace vorrel
