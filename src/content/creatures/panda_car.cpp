/*
 * Builds a police car with a panda's face, its driving, ramming and hit clips, and the mesh of its
 * wreck. The car has its own skeleton in place of an Anatomy: the wheels hang from the pelvis, and
 * the face and lamps from the chest, so the body can bounce without lifting the wheels. The skin,
 * the clips and the blueprint each call CarSkeleton and rely on the same bone names. The wreck
 * starts from the same skin with other eyes, then has its vertices bent.
 */
#include "content/creatures/bestiary.h"
#include "content/creatures/rig/blueprint.h"
#include "content/creatures/rig/enemy_animation.h"
#include "content/creatures/rig/envelope.h"
#include "content/creatures/rig/police_kit.h"
#include "content/creatures/rig/posture.h"

namespace vorrel {
namespace {

constexpr float wheelRadius = 0.38f;
// Shared by the lamp bones and the light bar's mesh; moving one without the other would make the
// lamps swell about the wrong place.
constexpr Vec3 lightBarSeat{0, 1.72f, -0.45f};
constexpr std::array axles{std::pair{"Front Wheel", 0.95f}, std::pair{"Rear Wheel", -1.05f}};

/// The pelvis is the chassis and the chest is the sprung body.
Skeleton CarSkeleton()
{
    Skeleton skeleton;
    skeleton.Add(bone::pelvis, "", {0, 0.5f, 0});
    skeleton.Add(bone::chest, bone::pelvis, {0, 0.7f, 0});
    skeleton.Add(bone::neck, bone::chest, {0, 0.9f, 0.9f});
    skeleton.Add(bone::head, bone::neck, {0, 0.95f, 1.3f});
    for (int side : {-1, 1}) {
        // Wheel centres sit one radius above the ground, so the tyres touch it at height 0.
        for (const auto& [name, z] : axles)
            skeleton.Add(bone::Sided(name, side), bone::pelvis, {0.82f * float(side), wheelRadius, z});
        skeleton.Add(bone::Sided("Lamp", side), bone::chest, lightBarSeat + Vec3(0.3f * float(side), 0.08f, 0));
    }
    return skeleton;
}

void AddCoachwork(Sculptor& model)
{
    model.Use(palette::ink).Box({0, 0.5f, -0.1f}, {1.76f, 0.5f, 3.2f}, 0.12f);
    model.Use(palette::white).Box({0, 0.88f, -0.1f}, {1.7f, 0.42f, 3.1f}, 0.14f);
    model.Loft({{{0, 1.05f, -0.4f}, {1.08f, 1.35f}, palette::glass}, {{0, 1.6f, -0.45f}, {0.92f, 0.95f}}},
               {.sides = 4, .up = axis::forward, .capped = false});
    model.Use(palette::white).Box({0, 1.65f, -0.45f}, {1.42f, 0.16f, 1.5f}, 0.06f);
    model.Use(palette::steel).Box({0, 0.4f, -1.72f}, {1.6f, 0.16f, 0.16f});
    model.Use(palette::white).Ellipsoid({0, 0.85f, -1.72f}, Vec3(0.2f), 6);
    model.Mirrored([&](int) {
        model.Use(palette::white).Rod({0.75f, 1.05f, 0.54f}, {0.64f, 1.6f, 0.21f}, 0.06f, 0.06f, 3);
        model.Rod({0.75f, 1.05f, -1.34f}, {0.64f, 1.6f, -1.11f}, 0.08f, 0.08f, 3);
        model.Rod({0.76f, 1.05f, -0.4f}, {0.65f, 1.6f, -0.45f}, 0.05f, 0.05f, 3);
        model.Use({palette::red, 0.6f}).Box({0.58f, 0.86f, -1.65f}, {0.26f, 0.14f, 0.05f});
        AddPoliceBadge(model, {0.89f, 0.72f, -0.05f}, Yaw(90), 0.27f);
    });
    AddLightBar(model, lightBarSeat, 1.15f, "Lamp");
}

void AddKnockedOutEyes(Sculptor& model)
{
    model.Mirrored([&](int) {
        for (float slant : {-45.0f, 45.0f}) {
            model.At({0.33f, 0.1f, 0.6f}, Euler(0, 24, slant), [&] {
                model.Use(palette::white).Box({}, {0.26f, 0.06f, 0.05f});
            });
        }
    });
}

void AddPandaFace(Sculptor& model, bool isWrecked)
{
    model.Use(palette::white).Ellipsoid({}, {0.9f, 0.68f, 0.62f}, 10);
    model.Ellipsoid({0, -0.2f, 0.52f}, {0.32f, 0.23f, 0.22f}, 6);
    model.Stud(palette::ink, {0, -0.13f, 0.71f}, {0.15f, 0.11f}, 0.06f, 3);
    model.Mirrored([&](int) {
        model.At({0.35f, 0.06f, 0.555f}, Euler(-6, 24, 28), [&] {
            model.Loft({{{0, 0, -0.12f}, {0.23f, 0.31f}, palette::ink}, {{0, 0, 0.03f}, {0.19f, 0.27f}}}, {.sides = 8});
        });
        model.Use(palette::ink).Rod({0.62f, 0.6f, -0.08f}, {0.62f, 0.6f, 0.1f}, 0.27f, 0.25f, 8);
    });
    if (isWrecked)
        AddKnockedOutEyes(model);
    else
        model.Eyes({0.33f, 0.1f, 0.59f}, {.radius = 0.095f, .outwards = 22.0f, .isStern = false});
}

void AddWheel(Sculptor& model)
{
    model.Use(palette::ink.Shaded(0.7f)).Rod({-0.14f, 0, 0}, {0.14f, 0, 0}, wheelRadius, wheelRadius, 9);
    model.At({0.145f, 0, 0}, Yaw(90), [&] { model.Stud(palette::steel, {}, Vec2(0.23f), 0.05f, 5); });
}

MeshPtr CarSkin(bool isWrecked)
{
    Sculptor model(CarSkeleton());
    model.Bind(model.On(bone::chest));
    AddCoachwork(model);
    model.AtBone(bone::head, [&] { AddPandaFace(model, isWrecked); });
    for (const auto& [name, z] : axles)
        model.AtBonePair(name, [&] { AddWheel(model); });
    return model.Skin();
}

/// Makes the two lamps swell in turn, once in a clip.
ClipPtr Flashing(AnimationClip clip)
{
    // One lamp goes from 1.3 to 0.7 while the other does the reverse, between 0.4 and 0.5 of the
    // clip; they swap back over the last tenth. The last key equals the first, so a looping clip
    // joins without a jump.
    for (int side : {-1, 1}) {
        const Vec3 first(1.0f + 0.3f * float(side));
        const Vec3 second(1.0f - 0.3f * float(side));
        const float length = clip.length;
        clip.tracks.push_back(
            {.target = bone::Sided("Lamp", side),
             .scale = {{{0.4f * length, first}, {0.5f * length, second}, {0.9f * length, second}, {length, first}}}});
    }
    return Share(std::move(clip));
}

// Distance over radius is the angle in radians: 0.38 metres turns a wheel by 1 radian, about 57
// degrees. Negative metres roll it backwards.
void TurnWheels(Posture& posture, float metres)
{
    for (int side : {-1, 1}) {
        for (const auto& [name, z] : axles)
            posture.Turn(bone::Sided(name, side), Euler(Degrees(metres / wheelRadius), 0, 0));
    }
}

BlendTree::Child Driving(const Skeleton& skeleton, float speed)
{
    // Three full turns of a wheel, about 7.16 metres, so the loop ends with the wheels as they
    // began. At speed 10 the clip lasts about 0.72 seconds. Speed 0 takes a fixed 0.8, since it
    // cannot be divided by.
    constexpr float stride = 3.0f * 2.0f * pi * wheelRadius;
    const ClipTiming timing{speed > 0.0f ? stride / speed : 0.8f, true, 36};
    return {speed, Flashing(SampleClip(skeleton, timing, [&](Posture& posture, float t) {
                TurnWheels(posture, speed > 0.0f ? stride * t : 0.0f);
                posture.Shift(bone::chest, axis::up * (0.015f * Wave(t, 3)));
                posture.Turn(bone::chest, Euler(-0.25f * speed, 0.0f, 0.2f * speed * Wave(t)));
            }))};
}

ControllerPtr CarController()
{
    const Skeleton skeleton = CarSkeleton();
    AnimationClip ram = SampleClip(skeleton, {1.0f, true, 32}, [](Posture& posture, float t) {
        // The car draws back by up to about 0.4 as it rears, then shoots 1.1 ahead, and both
        // curves are back at 0 by the end. The same distance goes to the wheels and the pelvis, so
        // the tyres roll rather than slide.
        const float rear = Pulse(t, 0.0f, 0.38f, 0.56f);
        const float lunge = Plateau(t, 0.36f, 0.54f, 0.62f, 1.0f);
        const float ahead = 1.1f * lunge - 0.4f * rear;
        TurnWheels(posture, ahead);
        posture.Shift(bone::pelvis, {0.0f, 0.3f * rear, ahead});
        posture.Turn(bone::pelvis, Euler(-16.0f * rear, 0, 0));
        posture.Turn(bone::chest, Euler(5.0f * lunge, 0, 0));
    });
    // The strike has to be added before ram is moved from below.
    AddStrike(ram, 0.42f, 0.7f, strike::head);
    const AnimationClip rock = SampleClip(skeleton, {0.45f}, [](Posture& posture, float t) {
        const float jolt = Pulse(t, 0.0f, 0.15f, 1.0f);
        posture.Shift(bone::pelvis, axis::up * (0.12f * jolt));
        posture.Turn(bone::chest, Euler(-4.0f * jolt, 0.0f, 9.0f * jolt * Wave(t, 2.5f)));
    });

    // The crawl keeps the standing clip, whose wheels are still, from being mixed with turning ones.
    return EnemyAnimation({.gaits = {Driving(skeleton, 0.0f), Driving(skeleton, 0.05f), Driving(skeleton, 10.0f)},
                           .attack = Flashing(std::move(ram)),
                           .hit = Share(rock)});
}

/// Buckled, sooty, and with its lamps out.
MeshPtr Wrecked(Mesh car)
{
    for (Vertex& vertex : car.vertices) {
        // Kept before any change, since the later lines read the x, y and z of the unbent car. The
        // value of crush runs from 0 at height 0.7 to 1 at 1.8.
        const Vec3 at = vertex.position;
        const float crush = SmoothStep(0.7f, 1.8f, at.y);
        vertex.position += Vec3(0.2f * crush + 0.07f * std::sin(4.0f * at.z), 0.0f, 0.06f * std::sin(5.0f * at.x));
        // Scaling the height leaves points on the ground where they are. Below 0.7 the car loses a
        // tenth; at 1.8 the factor lies between 0.66 and 0.82, so the roof sinks most.
        vertex.position.y *= 0.9f - crush * (0.16f + 0.08f * std::sin(3.0f * at.x + 2.0f * at.z));
        vertex.color = Lerp(vertex.color, palette::ink, 0.45f + 0.25f * std::sin(3.0f * at.z + 4.0f * at.x));
        vertex.glow = 0.0f;
    }
    return ModelBuilder().Include(car).Finish();
}

} // namespace

Creature AddPandaCar(SceneObject& body)
{
    static const CreatureBlueprint blueprint{CarSkeleton(), CarSkin(false), CarController()};
    return AddCreature(body, blueprint);
}

MeshPtr PandaCarWreck()
{
    // Wrecked takes the mesh by value, so it bends a copy. The result is made on the first call
    // and shared by later ones.
    static const MeshPtr wreck = Wrecked(*CarSkin(true));
    return wreck;
}

} // namespace vorrel
