/*
 * Models the penguin and adds it to a scene object. One set of joint positions feeds the skeleton,
 * the skin, the clips and the ragdoll, so a moved joint moves them all. The skin is sculpted bone
 * by bone over that skeleton and joined with a controller in a blueprint. The first call to
 * AddPenguin builds the blueprint, and later calls only attach another body to it.
 */
#include "content/creatures/residents.h"
#include "content/creatures/rig/biped_body.h"
#include "content/creatures/rig/biped_clips.h"
#include "content/creatures/rig/blueprint.h"
#include "content/creatures/rig/resident_animation.h"

namespace vorrel {
namespace {

const Anatomy anatomy{.isUpright = true,
                      .pelvis = {0, 0.3f, 0},
                      .chest = {0, 0.48f, 0},
                      .neck = {0, 0.72f, 0},
                      .head = {0, 0.76f, 0},
                      .face = {0, 0.86f, 0.02f},
                      .arm = {{0.2f, 0.66f, 0}, {0.27f, 0.5f, -0.01f}, {0.3f, 0.36f, 0.02f}, 0.04f},
                      .leg = {{0.1f, 0.26f, 0}, {0.11f, 0.16f, 0.03f}, {0.11f, 0.06f, 0.0f}, 0.05f},
                      .tail = Vec3(0, 0.2f, -0.2f),
                      .jaw = Vec3(0, 0.85f, 0.13f),
                      .bodyRadius = 0.2f,
                      .headRadius = 0.15f,
                      .mass = 25.0f};

constexpr Color back = Lerp(palette::ink, palette::slate, 0.3f);

/// A white front from chin to feet.
std::optional<Paint> Front(const Vec3& at, const Vec3& normal)
{
    // For a unit normal, 0.35 lets the white reach about 70 degrees round from straight ahead.
    // Elsewhere the empty result names no paint of its own.
    return normal.z > 0.35f && at.y < 0.78f ? std::optional<Paint>(palette::white) : std::nullopt;
}

void AddHead(Sculptor& model)
{
    model.Use(back).Ellipsoid({0, 0.09f, 0.0f}, {0.14f, 0.14f, 0.14f}, 7);
    model.Use(palette::orange).Rod({0, 0.1f, 0.11f}, {0, 0.09f, 0.24f}, 0.045f, 0.0f, 4);
    model.Mirrored([&](int) { model.Use(palette::yellow).Ellipsoid({0.11f, 0.05f, 0.06f}, {0.03f, 0.04f, 0.05f}, 4); });
    model.Eyes({0.06f, 0.14f, 0.1f}, {.radius = 0.03f, .outwards = 30.0f, .isStern = false});
}

MeshPtr PenguinSkin()
{
    Sculptor model(MakeSkeleton(anatomy));
    model.Patterned(Front, [&] {
        AddBipedBody(model, anatomy,
                     {.shirt = back,
                      .forearms = back,
                      .hands = back,
                      .trousers = back,
                      .shins = palette::orange,
                      .feet = palette::orange,
                      .hips = {0.21f, 0.19f},
                      .waist = {0.22f, 0.2f},
                      .shoulders = {0.17f, 0.15f},
                      .handRadius = 0.04f,
                      .footSize = {0.12f, 0.06f, 0.2f}});
    });
    // The head is sculpted outside Patterned, so Front has no say in its colours.
    model.AtBone(bone::head, [&] { AddHead(model); });
    AddStretchingNeck(model, anatomy, back, 0.06f);
    model.AtBone(bone::jaw, [&] {
        // The lower beak hangs on the jaw bone and so can open. At rest its tip is at 0.85 - 0.02
        // = 0.83, just under the upper beak's 0.76 + 0.09 = 0.85.
        model.Use(palette::orange).Rod({0, -0.015f, 0}, {0, -0.02f, 0.1f}, 0.03f, 0.0f, 4);
    });
    model.AtBone(bone::tail, [&] { model.Use(back).Rod({}, {0, -0.08f, -0.1f}, 0.06f, 0.01f, 4); });
    return model.Skin();
}

ControllerPtr PenguinController()
{
    // Only the gaits and the attack are handed on; the flinch and the push go unused here.
    const EnemyClips clips = BipedClips(anatomy);
    return ResidentAnimation(anatomy, {.gaits = clips.gaits, .attack = clips.attack});
}

} // namespace

Creature AddPenguin(SceneObject& body)
{
    static const CreatureBlueprint blueprint = MakeBlueprint(anatomy, PenguinSkin(), PenguinController());
    return AddCreature(body, blueprint);
}

} // namespace vorrel
