/*
 * Builds one elephant body in two outfits: AddElephant gives it a police cap, vest and light bar
 * with the quadruped controller, while AddParkElephant leaves them off and uses the resident
 * animation. Both work from the same anatomy, so the skeleton and the gaits fit either skin. Each
 * function keeps a blueprint of its own, built on its first call, so the outfits don't mix.
 */
#include "content/creatures/bestiary.h"
#include "content/creatures/residents.h"
#include "content/creatures/rig/blueprint.h"
#include "content/creatures/rig/police_kit.h"
#include "content/creatures/rig/quadruped_body.h"
#include "content/creatures/rig/quadruped_clips.h"
#include "content/creatures/rig/resident_animation.h"

namespace vorrel {
namespace {

constexpr Color hide = Lerp(palette::steel, palette::slate, 0.3f);

const Anatomy anatomy{.pelvis = {0, 2.3f, -0.9f},
                      .chest = {0, 2.42f, 0.05f},
                      .neck = {0, 2.65f, 1.1f},
                      .head = {0, 2.9f, 1.6f},
                      .face = {0, 2.95f, 1.95f},
                      .arm = {{0.6f, 2.0f, 0.75f}, {0.62f, 1.0f, 0.8f}, {0.62f, 0.2f, 0.75f}, 0.4f},
                      .leg = {{0.6f, 2.0f, -0.95f}, {0.62f, 1.0f, -0.88f}, {0.62f, 0.2f, -1.0f}, 0.4f},
                      .ear = Vec3(0.6f, 3.1f, 1.7f),
                      .tail = Vec3(0, 2.8f, -1.75f),
                      .trunk = Vec3(0, 2.65f, 2.55f),
                      .bodyRadius = 1.12f,
                      .headRadius = 0.8f,
                      .mass = 700.0f};

void AddHead(Sculptor& model, bool isInUniform)
{
    model.Use(hide).Ellipsoid({0, 0.08f, 0.35f}, {0.82f, 0.88f, 0.85f}, 9);
    model.Mirrored([&](int) {
        // The tusk's root ring lies inside the skull, so its open end doesn't show and needs no
        // cap. The tip closes by shrinking to nothing.
        model.Loft({{{0.36f, -0.35f, 0.7f}, Vec2(0.15f), palette::cream},
                    {{0.48f, -0.8f, 1.1f}, Vec2(0.13f)},
                    {{0.55f, -0.88f, 1.6f}, Vec2(0.09f)},
                    {{0.52f, -0.62f, 2.05f}, {}}},
                   {.sides = 5, .capped = false});
    });
    model.Eyes({0.47f, 0.2f, 0.95f}, {.radius = 0.15f, .outwards = 40.0f});
    if (isInUniform)
        AddPoliceCap(model, {0, 0.82f, 0.4f}, 0.46f);
}

void AddTrunk(Sculptor& model)
{
    // These rings are in the model's frame, not a bone's, so each names its own binding. The first
    // follows the head, the second is shared by head and trunk, and the rest follow the trunk,
    // which spreads the bend instead of tearing the root from the face. The empty colours are only
    // there to reach the binding field.
    const Binding trunk = model.On(bone::trunk);
    model.Loft({{{0, 2.95f, 2.3f}, Vec2(0.44f), hide, model.On(bone::head)},
                {{0, 2.55f, 2.72f}, Vec2(0.36f), {}, model.Between(bone::head, bone::trunk, 0.4f)},
                {{0, 1.95f, 2.9f}, Vec2(0.28f), {}, trunk},
                {{0, 1.3f, 2.88f}, Vec2(0.22f), {}, trunk},
                {{0, 0.85f, 3.02f}, Vec2(0.18f), {}, trunk},
                {{0, 0.78f, 3.35f}, Vec2(0.16f), {}, trunk},
                {{0, 0.95f, 3.58f}, Vec2(0.18f), palette::pink, trunk}},
               {.sides = 6});
}

void AddEar(Sculptor& model)
{
    const std::vector<Vec2> outline{{0, 0.4f},      {0.5f, 0.8f},  {1.1f, 0.65f}, {1.35f, 0.05f},
                                    {1.05f, -0.7f}, {0.5f, -1.1f}, {0, -0.5f}};
    model.Plate(hide, {}, Yaw(115), outline, 0.1f);
    // The pink lining is the same outline at three quarters of the size. The offset moves it about
    // 0.06 across the ear's plane, more than half the hide plate's thickness of 0.1, so it isn't
    // buried in the middle.
    model.At({0.1f, -0.02f, 0.02f}, Quat(), Vec3(0.75f),
             [&] { model.Plate(Lerp(hide, palette::pink, 0.7f), {}, Yaw(115), outline, 0.04f); });
}

MeshPtr ElephantSkin(bool isInUniform)
{
    const QuadrupedBody body{.coat = hide,
                             .stockings = hide,
                             .hooves = Lerp(hide, palette::cream, 0.7f),
                             .neckRoot = Vec2(0.9f),
                             .neckEnd = Vec2(0.7f),
                             .thighRadius = 0.6f,
                             .hoofRadius = 0.5f};
    Sculptor model(MakeSkeleton(anatomy));
    AddBarrel(model, anatomy, body);
    if (isInUniform) {
        AddVest(model, anatomy, body);
        // The bar sits on top of the back: chest height 2.42 plus body radius 1.12 is 3.54. Its
        // height is written out, so it has to change along with either of those.
        AddLightBar(model, {0, 3.55f, -0.1f}, 1.0f);
    }
    AddNeckAndLegs(model, anatomy, body);
    model.AtBone(bone::head, [&] { AddHead(model, isInUniform); });
    AddTrunk(model);
    model.AtBonePair("Ear", [&] { AddEar(model); });
    AddTuftedTail(model, 1.4f, hide, palette::ink);
    return model.Skin();
}

} // namespace

Creature AddElephant(SceneObject& body)
{
    static const CreatureBlueprint blueprint = MakeBlueprint(anatomy, ElephantSkin(true), QuadrupedController(anatomy));
    return AddCreature(body, blueprint);
}

Creature AddParkElephant(SceneObject& body)
{
    static const CreatureBlueprint blueprint =
        MakeBlueprint(anatomy, ElephantSkin(false), ResidentAnimation(anatomy, {.gaits = QuadrupedGaits(anatomy)}));
    return AddCreature(body, blueprint);
}

} // namespace vorrel
