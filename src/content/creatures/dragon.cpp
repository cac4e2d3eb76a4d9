#include "content/creatures/bestiary.h"
#include "content/creatures/rig/blueprint.h"
#include "content/creatures/rig/quadruped_body.h"
#include "content/creatures/rig/quadruped_clips.h"
#include "content/creatures/rig/skeleton.h"

namespace vorrel {
namespace {

constexpr Color scales = Lerp(palette::leaf, palette::teal, 0.35f);
constexpr Color underside = palette::sand;
constexpr Color horn = palette::antler;
constexpr Color membrane = Lerp(palette::orange, palette::red, 0.3f);

const Anatomy anatomy{.pelvis = {0, 1.2f, -0.7f},
                      .chest = {0, 1.25f, 0.1f},
                      .neck = {0, 1.45f, 0.6f},
                      .head = {0, 2.1f, 1.15f},
                      .face = {0, 2.05f, 1.4f},
                      .arm = {{0.36f, 1.05f, 0.45f}, {0.38f, 0.55f, 0.55f}, {0.36f, 0.1f, 0.5f}, 0.1f},
                      .leg = {{0.38f, 1.1f, -0.75f}, {0.4f, 0.55f, -0.95f}, {0.38f, 0.1f, -0.8f}, 0.1f},
                      .ear = Vec3(0.18f, 2.35f, 1.0f),
                      .tail = Vec3(0, 1.3f, -1.2f),
                      .wing = Vec3(0.3f, 1.67f, 0.1f), // On the top of the back.
                      .bodyRadius = 0.55f,
                      .headRadius = 0.3f,
                      .mass = 400.0f};

void AddHead(Sculptor& model)
{
    model.At({}, Euler(15, 0, 0), [&] {
        model.Loft({{{0, 0.02f, -0.25f}, {0.24f, 0.26f}, scales},
                    {{0, 0.0f, 0.05f}, {0.28f, 0.27f}},
                    {{0, -0.06f, 0.45f}, {0.19f, 0.15f}},
                    {{0, -0.08f, 0.62f}, {0.13f, 0.1f}}},
                   {.sides = 6});
        model.Use(underside).Box({0, -0.17f, 0.3f}, {0.3f, 0.06f, 0.5f}, 0.02f);
        model.Mirrored([&](int) {
            model.Stud(palette::ink, {0.06f, -0.02f, 0.63f}, {0.025f, 0.02f}, 0.02f, 4); // Nostrils.
            model.Use(horn).Rod({0.12f, 0.2f, -0.1f}, {0.2f, 0.55f, -0.45f}, 0.06f, 0.0f, 5);
        });
        model.Eyes({0.17f, 0.1f, 0.2f}, {.radius = 0.06f, .outwards = 40.0f, .isStern = false});
    });
}

/// Spread to the sides and swept back: bony fingers with a sail between them. The outline runs out along X and
/// back along Y, which the turn lays along -Z, and the fingers run along the sail's leading edge. Each wing hangs from
/// a bone of its own at the shoulder, so that it can beat.
void AddWings(Sculptor& model)
{
    constexpr float sail = 0.04f; ///< Thickness in metres.
    const std::vector<Vec2> outline{{0, 0.4f},     {1.4f, 0.7f},  {2.0f, 0.2f}, {1.6f, -0.3f},
                                    {1.1f, -0.1f}, {0.6f, -0.5f}, {0, -0.4f}};
    model.AtBonePair("Wing", [&] {
        model.At({}, Euler(80, 0, -15), [&] {
            model.Use(membrane).Extrude(outline, sail);
            model.Use(scales).Rod({0, 0.4f, 0}, {1.4f, 0.7f, 0}, 0.06f, 0.04f, 4);
            model.Rod({1.4f, 0.7f, 0}, {2.0f, 0.2f, 0}, 0.04f, 0.02f, 4);
            for (const Vec2& tip : {outline[3], outline[5]}) // The fingers that hold out the trailing edge.
                model.Rod({1.4f, 0.7f, 0}, Vec3(tip, 0), 0.03f, 0.015f, 4);
            model.Use(horn).Rod({2.0f, 0.2f, 0}, {2.15f, 0.35f, 0}, 0.03f, 0.0f, 4);
        });
    });
}

void AddSpikedTail(Sculptor& model)
{
    model.AtBone(bone::tail, [&] {
        model.Loft({{{0, 0, 0.1f}, Vec2(0.22f), scales},
                    {{0, -0.15f, -0.5f}, Vec2(0.15f)},
                    {{0, -0.35f, -1.1f}, Vec2(0.08f)},
                    {{0, -0.4f, -1.5f}, {}}},
                   {.sides = 6, .smoothing = 1});
        for (int spike = 0; spike < 4; ++spike) {
            const float t = float(spike) / 4.0f;
            const Vec3 root{0, 0.18f - 0.5f * t, -0.3f - 1.0f * t};
            model.Use(horn).Rod(root, root + Vec3(0, 0.2f - 0.1f * t, -0.1f), 0.06f - 0.01f * float(spike), 0.0f, 4);
        }
    });
}

MeshPtr DragonSkin()
{
    const QuadrupedBody body{.coat = scales,
                             .stockings = scales,
                             .hooves = horn,
                             .depth = 1.0f,
                             .neckRoot = {0.36f, 0.42f},
                             .neckEnd = {0.22f, 0.24f},
                             .thighRadius = 0.28f,
                             .hoofRadius = 0.13f};
    Sculptor model(MakeSkeleton(anatomy));
    AddBarrel(model, anatomy, body);
    AddNeckAndLegs(model, anatomy, body);
    model.AtBone(bone::head, [&] { AddHead(model); });
    AddWings(model);
    AddSpikedTail(model);
    return model.Skin();
}

/// Both wings beat once over the clip: a slow stroke down and a quicker one back up.
void AddWingBeat(AnimationClip& clip)
{
    constexpr float raised = 35.0f;    ///< Degrees above the rest pose at the top of the stroke.
    constexpr float lowered = 30.0f;   ///< Degrees below it at the bottom.
    constexpr float downstroke = 0.6f; ///< The part of the beat spent pushing down.
    for (int side : {-1, 1}) {
        const auto lift = [side](float degrees) { return AngleAxis(degrees * float(side), axis::forward); };
        clip.tracks.push_back(
            {.target = bone::Sided("Wing", side),
             .rotation = {
                 {{0.0f, lift(raised)}, {clip.length * downstroke, lift(-lowered)}, {clip.length, lift(raised)}}}});
    }
}

/// Its gallop, held up in the air: the legs paddle under it as its wings beat.
ClipPtr Hovering(const ClipPtr& gallop)
{
    constexpr float lift = 1.2f; ///< Metres off the ground.
    AnimationClip flight = *gallop;
    flight.events.clear(); // No footsteps in the air.
    for (AnimationTrack& track : flight.tracks) {
        if (track.target != bone::pelvis)
            continue;
        if (track.position.IsEmpty())
            track.position.keys.push_back({0.0f, anatomy.pelvis});
        for (auto& key : track.position.keys)
            key.value.y += lift;
    }
    AddWingBeat(flight);
    return Share(std::move(flight));
}

ClipPtr ClipOf(const AnimatorController& controller, std::string_view state)
{
    const int found = controller.FindState(state);
    return found == AnimatorController::none ? nullptr : controller.States()[std::size_t(found)].motions.front().clip;
}

ControllerPtr ShowController()
{
    const std::vector<BlendTree::Child> gaits = QuadrupedGaits(anatomy);
    const ControllerPtr enemy = QuadrupedController(anatomy);
    std::vector<AnimatorState> states{{"Idle", gaits.front().clip},
                                      {"Walk", gaits[1].clip},
                                      {"Fly", Hovering(gaits.back().clip)},
                                      {"Attack", ClipOf(*enemy, "Attack")},
                                      {"Hit", ClipOf(*enemy, "Hit")}};
    std::vector<AnimatorTransition> transitions;
    for (const char* loop : {"Walk", "Fly"}) {
        const std::string parameter = std::string(loop) == "Walk" ? "isWalking" : "isFlying";
        transitions.push_back({"", loop, {when::Is(parameter)}, 0.3f});
        transitions.push_back({loop, "Idle", {when::IsNot(parameter)}, 0.3f});
    }
    for (const char* move : {"Attack", "Hit", "Idle"})
        transitions.push_back({"", move, {when::Triggered(move)}, 0.15f});
    transitions.push_back({.from = "Attack", .to = "Idle", .fade = 0.2f, .exitTime = 1.0f});
    transitions.push_back({.from = "Hit", .to = "Idle", .fade = 0.2f, .exitTime = 1.0f});
    return MakeController(states, transitions);
}

} // namespace

Creature AddShowDragon(SceneObject& body)
{
    static const CreatureBlueprint blueprint = MakeBlueprint(anatomy, DragonSkin(), ShowController());
    return AddCreature(body, blueprint);
}

Creature AddDragon(SceneObject& body)
{
    static const CreatureBlueprint blueprint = MakeBlueprint(anatomy, DragonSkin(), QuadrupedController(anatomy));
    return AddCreature(body, blueprint);
}

} // namespace vorrel
