/*
 * Models a giraffe and gives it a controller with just two states. One anatomy supplies the
 * skeleton, the body parts and the clips, so skin and motion agree on where the joints are. The
 * skin is sculpted bone by bone, and the controller borrows its attack clip from the ordinary
 * quadruped one. Both go into a blueprint that is made on first use and shared by later giraffes.
 */
#include "content/creatures/bestiary.h"
#include "content/creatures/rig/blueprint.h"
#include "content/creatures/rig/quadruped_body.h"
#include "content/creatures/rig/quadruped_clips.h"

namespace vorrel {
namespace {

// Limbs and ears are given for the +X side only. The neck rises from y 2.3 to the head at 4.3, and
// moving a joint here moves the skin and the clips together.
const Anatomy anatomy{.pelvis = {0, 2.0f, -0.6f},
                      .chest = {0, 2.1f, 0.15f},
                      .neck = {0, 2.3f, 0.6f},
                      .head = {0, 4.3f, 1.25f},
                      .face = {0, 4.2f, 1.45f},
                      .arm = {{0.22f, 2.0f, 0.55f}, {0.21f, 1.05f, 0.6f}, {0.2f, 0.14f, 0.55f}, 0.085f},
                      .leg = {{0.22f, 1.95f, -0.65f}, {0.21f, 1.0f, -0.82f}, {0.2f, 0.14f, -0.72f}, 0.085f},
                      .ear = Vec3(0.13f, 4.42f, 1.16f),
                      .tail = Vec3(0, 2.25f, -0.95f),
                      .bodyRadius = 0.42f,
                      .headRadius = 0.2f,
                      .mass = 600.0f};

constexpr Color coat = Color::Hex(0xF2C25C);
constexpr Color patches = Color::Hex(0x9C5A2E);
constexpr Color muzzle = Color::Hex(0xE9D6A8);

void AddHead(Sculptor& model)
{
    model.At({}, Euler(40, 0, 0), [&] {
        model.Tube({{{0, 0, -0.15f}, {}, coat},
                    {{0, 0, -0.06f}, {0.13f, 0.15f}},
                    {{0, -0.01f, 0.14f}, {0.14f, 0.17f}},
                    {{0, 0.01f, 0.4f}, {0.09f, 0.1f}}},
                   {.sides = 6}, 1);
        // The muzzle starts at z 0.39, just inside the head's end at 0.4, and a little wider,
        // 0.092 against 0.09, so that no gap shows at the seam.
        model.Loft({{{0, 0.01f, 0.39f}, {0.092f, 0.104f}, muzzle},
                    {{0, 0, 0.5f}, {0.1f, 0.1f}},
                    {{0, -0.01f, 0.56f}, {0.06f, 0.065f}}},
                   {.sides = 6});
        model.Mirrored([&](int) {
            // The two knobbed horns, and a nostril.
            model.Use(patches).Rod({0.06f, 0.1f, -0.05f}, {0.08f, 0.3f, -0.1f}, 0.03f, 0.025f, 5);
            model.Use(Lerp(patches, palette::ink, 0.5f)).Ellipsoid({0.08f, 0.31f, -0.1f}, Vec3(0.045f), 5);
            model.At({0.045f, 0.04f, 0.535f}, Euler(-40, 30, 0), [&] {
                model.Stud(palette::ink.Shaded(0.5f), {}, {0.02f, 0.028f}, 0.012f, 4);
            });
        });
        model.Eyes({0.12f, 0.07f, 0.14f}, {.radius = 0.05f, .outwards = 60.0f});
    });
}

MeshPtr GiraffeSkin()
{
    const QuadrupedBody body{.coat = coat,
                             .stockings = muzzle,
                             .hooves = palette::hoof,
                             .neckRoot = {0.26f, 0.34f},
                             .neckEnd = {0.1f, 0.12f},
                             .thighRadius = 0.2f,
                             .hoofRadius = 0.09f};
    Sculptor model(MakeSkeleton(anatomy));
    // The patches are set for the barrel, neck and legs alone, then cleared before the head, ears
    // and mane, which bring their own colours.
    model.stripes = Paint(patches);
    AddBarrel(model, anatomy, body);
    AddNeckAndLegs(model, anatomy, body);
    model.stripes.reset();
    model.AtBone(bone::head, [&] { AddHead(model); });
    model.AtBonePair("Ear", [&] {
        model.Loft({{{0, -0.06f, 0}, Vec2(0.035f), coat},
                    {{0.08f, 0.04f, -0.02f}, {0.05f, 0.03f}, muzzle},
                    {{0.15f, 0.1f, -0.03f}, {}}},
                   {.sides = 4, .up = axis::forward, .capped = false});
    });
    model.AtBone(bone::neck, [&] {
        // The outline runs up one edge of the mane and down the other, so the points must stay in
        // this order. It is 0.14 wide at the bottom and 0.12 at the top.
        model.Plate(patches, {}, {},
                    {{-0.3f, 0.1f},
                     {-0.26f, 0.5f},
                     {-0.2f, 1.0f},
                     {-0.12f, 1.6f},
                     {0.0f, 1.6f},
                     {-0.08f, 1.0f},
                     {-0.14f, 0.5f},
                     {-0.16f, 0.1f}},
                    0.05f);
    });
    AddTuftedTail(model, 0.9f, coat, palette::ink);
    return model.Skin();
}

/// Walks like any four-legged creature; while "attack" is set it swings its neck once, however briefly it was set.
ControllerPtr GiraffeController()
{
    const ControllerPtr base = QuadrupedController(anatomy);
    // Only this state's first clip is taken from `base`, which must therefore have an "Attack"
    // state with at least one motion.
    const AnimatorController::State& attack = base->States()[std::size_t(base->FindState("Attack"))];
    std::vector<AnimatorState> states{
        {.name = "Move", .blend = {"MoveSpeed", QuadrupedGaits(anatomy), BlendTree::Pace::SquaredGroundSpeed}},
        {"Fight", attack.motions.front().clip}};
    // The way back has an exit time but no condition, so a swing under way plays to 95% even if
    // "attack" is cleared at once.
    std::vector<AnimatorTransition> transitions{{"Move", "Fight", {when::Is("attack")}, 0.15f},
                                                {.from = "Fight", .to = "Move", .fade = 0.3f, .exitTime = 0.95f}};
    return MakeController(states, transitions);
}

} // namespace

Creature AddGiraffe(SceneObject& body)
{
    static const CreatureBlueprint blueprint = MakeBlueprint(anatomy, GiraffeSkin(), GiraffeController());
    return AddCreature(body, blueprint);
}

} // namespace vorrel
