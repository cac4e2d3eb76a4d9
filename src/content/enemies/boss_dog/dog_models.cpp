/*
 * Sculpts the dog boss's meshes from ellipsoids, rods, lofts and turned bands at hand-placed
 * coordinates. Functions without parameters keep their result in a local static, so the first call
 * does the work and later calls return the same shared mesh. The giant is modelled in one piece
 * over a skeleton and comes out skinned; the arm parts, the badge and the small dog are rigid
 * pieces built around their own origins. Both dogs get their face from one routine, so a change
 * there alters the giant and the body left at the end.
 */
#include "content/enemies/boss_dog/dog_models.h"

#include "content/creatures/rig/police_kit.h"
#include "content/creatures/rig/sculptor.h"

namespace vorrel::models {
namespace {

using namespace palette;

// The last argument is the share of the second colour: the coat is 65% orange and 35% wood.
constexpr Color coat = Lerp(orange, wood, 0.35f);
constexpr Color belly = cream;
constexpr Color bearFur = Lerp(wood, ink, 0.35f);
constexpr Color bearMuzzle = Lerp(sand, wood, 0.3f);
constexpr Color gold = Lerp(yellow, orange, 0.25f);

/// A dog's face looking along +Z from the middle of its skull, `size` times the giant's.
void AddDogFace(Sculptor& model, float size)
{
    // Positions and radii pass through here, so the face is written once at the giant's scale. At
    // size 0.24 the skull's radius of 1.1 becomes 0.264. The eye radius and the ear's width are
    // plain numbers that bypass it, which is why they are multiplied by hand below.
    const auto at = [size](float x, float y, float z) { return Vec3(x, y, z) * size; };
    model.Use(coat).Ellipsoid(at(0, 0.3f, 0), at(1.1f, 1.0f, 1.1f), 10);
    model.Use(belly).Ellipsoid(at(0, -0.15f, 1.05f), at(0.62f, 0.5f, 0.72f), 8);
    model.Use(ink).Ellipsoid(at(0, 0.12f, 1.72f), at(0.24f, 0.18f, 0.16f), 6);
    model.Use(pink).Ellipsoid(at(0, -0.5f, 1.2f), at(0.22f, 0.08f, 0.3f), 6);
    model.Eyes(at(0.42f, 0.55f, 0.86f), {.radius = 0.2f * size, .outwards = 25.0f, .isStern = true});
    model.Mirrored([&](int) {
        model.Leaf(at(0.78f, 0.85f, -0.1f), at(1.25f, -0.55f, 0.05f), Vec2(0.32f, 0.08f) * size, Lerp(coat, wood, 0.5f),
                   pink, axis::right);
    });
}

Skeleton MakeDogBones()
{
    Skeleton bones;
    bones.Add(dog_bone::hips, "", {0, 1.6f, -0.8f});
    bones.Add(dog_bone::chest, dog_bone::hips, {0, 3.6f, 0.2f});
    bones.Add(dog_bone::head, dog_bone::chest, {0, 5.6f, 0.9f});
    bones.Add(dog_bone::tail, dog_bone::hips, {0, 0.8f, -2.6f});
    bones.Add(dog_bone::footR, dog_bone::hips, {1.1f, 0.4f, 1.4f});
    bones.Add(dog_bone::footL, dog_bone::hips, {-1.1f, 0.4f, 1.4f});
    return bones;
}

} // namespace

// One skeleton serves both the sculpting of the mesh and the bones built in the scene. The two
// must agree, or the skin would follow the wrong joints.
const Skeleton& DogBones()
{
    static const Skeleton bones = MakeDogBones();
    return bones;
}

// The bone binding and the paint both stay in force until they are set again, so the order of
// calls matters: each group binds first, then draws. Moving a shape to another group changes which
// bone carries it.
MeshPtr GiantDog()
{
    static const MeshPtr mesh = [] {
        Sculptor model(DogBones());
        model.Bind(model.On(dog_bone::hips)).Use(coat);
        model.Ellipsoid({0, 1.5f, -0.9f}, {2.0f, 1.5f, 2.0f}, 10);
        model.Mirrored([&](int) {
            model.Ellipsoid({1.55f, 1.0f, -0.4f}, {0.7f, 1.0f, 1.4f}, 8);
            // Goes back to coat at the end because the haunch above sets no paint of its own.
            model.Use(belly).Ellipsoid({1.6f, 0.25f, 0.9f}, {0.5f, 0.25f, 0.75f}, 6).Use(coat);
        });
        model.Bind(model.On(dog_bone::chest));
        model.Loft({{{0, 2.0f, -0.7f}, {1.8f, 1.6f}, coat},
                    {{0, 3.3f, 0.1f}, {1.6f, 1.5f}},
                    {{0, 4.6f, 0.55f}, {1.15f, 1.05f}},
                    {{0, 5.3f, 0.8f}, {0.9f, 0.85f}}},
                   {.sides = 10, .up = axis::forward, .smoothing = 1});
        model.Use(belly).Ellipsoid({0, 3.3f, 1.25f}, {1.0f, 1.2f, 0.5f}, 8);
        model.Use(coat).Mirrored([&](int) {
            // The foreleg is shared half and half by chest and foot, so it bends between them when
            // either moves. The paw below belongs to the foot alone and keeps its shape.
            model.Bind(model.Between(dog_bone::chest, dog_bone::footR, 0.5f));
            model.Rod({0.95f, 3.2f, 0.9f}, {1.1f, 0.5f, 1.35f}, 0.5f, 0.38f, 7);
            model.Bind(model.On(dog_bone::footR));
            model.Use(belly).Ellipsoid({1.1f, 0.32f, 1.6f}, {0.55f, 0.32f, 0.75f}, 7);
            for (float toe : {-0.25f, 0.0f, 0.25f})
                model.Use(ink).Ellipsoid({1.1f + toe, 0.2f, 2.3f}, {0.09f, 0.07f, 0.07f}, 4);
            model.Use(coat);
        });
        // The foreleg block left the binding on the foot. Without this line the collar and badge
        // would move with a paw instead of the neck.
        model.Bind(model.On(dog_bone::chest)).Use(red);
        model.At({0, 5.0f, 0.85f}, Euler(-25, 0, 0), [&] {
            model.Lathe({{0.98f, -0.2f}, {1.02f, 0.0f}, {0.98f, 0.2f}}, 12);
        });
        AddPoliceBadge(model, {0, 4.75f, 1.85f}, Euler(-25, 0, 0), 0.32f);
        // Coordinates in here start from the bone. The skull's top is 0.3 + 1.0 = 1.3 above it,
        // and 5.6 + 1.3 gives the 6.9 of dogHeadTop, so these numbers must change together.
        model.AtBone(dog_bone::head, [&] {
            AddDogFace(model, 1.0f);
            AddPoliceCap(model, {0, 1.1f, -0.1f}, 0.85f);
        });
        model.AtBone(dog_bone::tail, [&] {
            model.Use(coat).Rod({}, {0, 0.9f, -1.2f}, 0.35f, 0.15f, 6);
            model.Use(belly).Ellipsoid({0, 0.95f, -1.3f}, {0.2f, 0.25f, 0.25f}, 5);
        });
        return model.Skin();
    }();
    return mesh;
}

// The stump of bear fur points along +X, which makes this the right-hand pad.
MeshPtr DogShoulderPad()
{
    static const MeshPtr mesh = ModelBuilder()
                                    .Use(coat)
                                    .Ellipsoid({}, {0.9f, 1.0f, 1.0f}, 8)
                                    .Use(bearFur)
                                    .Rod({0.6f, 0, 0}, {1.1f, 0, 0.2f}, 0.55f, 0.45f, 7)
                                    .Finish();
    return mesh;
}

MeshPtr BearFist()
{
    static const MeshPtr mesh = [] {
        Sculptor model{Skeleton()};
        model.Use(bearFur).Ellipsoid({}, {1.25f, 1.1f, 1.25f}, 10);
        model.Use(bearMuzzle).Ellipsoid({0, -0.25f, 1.05f}, {0.65f, 0.5f, 0.55f}, 8);
        model.Use(ink).Ellipsoid({0, -0.05f, 1.58f}, {0.26f, 0.18f, 0.12f}, 6);
        model.Eyes({0.45f, 0.35f, 0.98f}, {.radius = 0.18f, .outwards = 30.0f, .isStern = true});
        model.Mirrored([&](int) {
            model.Use(bearFur).Ellipsoid({0.85f, 0.95f, -0.1f}, {0.38f, 0.38f, 0.18f}, 7);
            model.Use(bearMuzzle).Ellipsoid({0.86f, 0.95f, -0.02f}, {0.22f, 0.22f, 0.1f}, 6);
        });
        // The neck reaches back to z = -2.2, far enough to meet the first link of a torn arm.
        model.Use(bearFur).Rod({0, 0, -0.8f}, {0, 0, -2.2f}, 0.75f, 0.6f, 8);
        return model.Finish();
    }();
    return mesh;
}

// Fur and ridge both run the full unit, so the ridge stays unbroken when the section is stretched.
// The ridge spans 0.23 to 0.29 in height and the fur ends at 0.25, so it is sunk in slightly and
// shows no gap.
MeshPtr BearSpineSection()
{
    static const MeshPtr mesh = [] {
        ModelBuilder model;
        model.Use(bearFur).Box({}, {0.28f, 0.5f, 1.0f}, 0.04f);
        model.Use(bearMuzzle).Box({0, 0.26f, 0}, {0.12f, 0.06f, 1.0f});
        return model.Finish();
    }();
    return mesh;
}

// Centred on its origin, so a link of length 2 runs from z = -1 to 1 and its ridge from -0.8 to
// 0.8. The length varies, so nothing is cached and each call builds a new mesh; keep the result if
// it is needed often.
MeshPtr BearSpineLink(float length)
{
    return ModelBuilder()
        .Use(bearFur)
        .Rod({0, 0, -length / 2}, {0, 0, length / 2}, 0.6f, 0.55f, 7)
        .Use(bearMuzzle)
        .Ellipsoid({0, 0.5f, 0}, {0.18f, 0.12f, length * 0.4f}, 5)
        .Finish();
}

MeshPtr HoloBadge()
{
    static const MeshPtr mesh = [] {
        const Paint light(cyan, 0.9f, 0.9f);
        ModelBuilder model;
        std::vector<Vec2> star;
        // Twelve corners 30 degrees apart, alternating between radius 1.8 and 1.1, make a star of
        // six points. Corner 0 is the tip at (0, 1.8), corner 1 the notch at about (0.55, 0.95).
        for (int point = 0; point < 12; ++point) {
            const float angle = Radians(30.0f * float(point));
            const float radius = point % 2 ? 1.1f : 1.8f;
            star.push_back({std::sin(angle) * radius, std::cos(angle) * radius});
        }
        model.Use(light).At({}, Euler(0, 90, 0), [&] { model.Extrude(star, 0.2f, 0.05f); });
        model.Use(Paint(white, 0.9f, 0.9f)).At({}, Euler(90, 0, 0), [&] {
            // The profile starts and ends at radius 0, which closes both faces of the disc.
            model.Lathe({{0.0f, -0.12f}, {0.7f, -0.12f}, {0.7f, 0.12f}, {0.0f, 0.12f}}, 10);
        });
        return model.Finish();
    }();
    return mesh;
}

MeshPtr SmallDogHead()
{
    static const MeshPtr mesh = [] {
        // The face routine needs a Sculptor, so this one gets an empty skeleton and ends in
        // Finish, not Skin.
        Sculptor model{Skeleton()};
        AddDogFace(model, 0.24f);
        // The cap's place is the giant's times 0.24, and its size is close to the same ratio: 0.85
        // * 0.24 = 0.204.
        AddPoliceCap(model, Vec3(0, 1.1f, -0.1f) * 0.24f, 0.2f);
        return model.Finish();
    }();
    return mesh;
}

// The origin is the middle of the trunk, where the carcass also centres its box. The forelegs
// reach 0.45 below it, which is the height at which the carcass places the chest.
MeshPtr SmallDogChest()
{
    static const MeshPtr mesh = [] {
        ModelBuilder model;
        model.Use(coat).Ellipsoid({}, {0.3f, 0.3f, 0.36f}, 8);
        model.Use(red).At({0, 0.05f, 0.3f}, Euler(70, 0, 0), [&] {
            model.Lathe({{0.22f, -0.04f}, {0.24f, 0.0f}, {0.22f, 0.04f}}, 10);
        });
        model.Mirrored([&](int) {
            model.Use(coat).Rod({0.16f, -0.1f, 0.15f}, {0.2f, -0.45f, 0.25f}, 0.08f, 0.07f, 5);
        });
        return model.Finish();
    }();
    return mesh;
}

MeshPtr SmallDogHips()
{
    static const MeshPtr mesh = [] {
        ModelBuilder model;
        model.Use(coat).Ellipsoid({}, {0.28f, 0.28f, 0.32f}, 8);
        model.Mirrored([&](int) { model.Rod({0.16f, -0.1f, -0.1f}, {0.2f, -0.45f, -0.2f}, 0.09f, 0.07f, 5); });
        // Drawn outside the mirrored block and on the centre line, so there is a single tail.
        model.Rod({0, 0.1f, -0.3f}, {0, 0.35f, -0.55f}, 0.07f, 0.03f, 5);
        return model.Finish();
    }();
    return mesh;
}

} // namespace vorrel::models
