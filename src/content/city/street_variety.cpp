/*
 * Adds the parts of the square that vary: a row of planters and a balloon seller. This code sets
 * out all the alternatives, and leaves the choice among them to the components it attaches. The
 * plant and box meshes are built once and handed to each planter. The seller's looks are separate
 * skins that share one set of bones.
 */
#include "content/city/street_variety.h"

#include "content/city/city_plan.h"
#include "content/creatures/bestiary.h"
#include "content/models/palette.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/mechanisms/props/random_variation.h"
#include "kits/modelling/model_builder.h"

namespace vorrel::city {
namespace {

using namespace palette;

constexpr int planters = 6;
constexpr float planterSpacing = 4.2f;
constexpr float planterPresence = 70.0f; ///< Percent: most days one or two of the row are missing.
constexpr float soil = 0.55f;            ///< The height of the planter's earth.
constexpr int sellerLooks = 3;

void AddMesh(SceneObject& object, MeshPtr mesh)
{
    object.Add<MeshRenderer>().mesh = std::move(mesh);
}

MeshPtr PlanterBox()
{
    ModelBuilder b;
    b.Use(brick).Box({0, 0.3f, 0}, {1.4f, 0.6f, 1.4f}, 0.05f);
    b.Use(cream).Box({0, 0.62f, 0}, {1.5f, 0.06f, 1.5f}, 0.02f);
    b.Use(wood.Shaded(0.6f)).Box({0, soil + 0.02f, 0}, {1.2f, 0.04f, 1.2f});
    return b.Finish();
}

MeshPtr Tulips()
{
    ModelBuilder b;
    const Color blooms[] = {red, yellow, pink};
    for (int i = 0; i < 9; ++i) {
        // Remainder and quotient give the column and the row of a three by three bed: tulip 5
        // stands at x = 0.4, z = 0. The colour follows the column, so each column is of one
        // colour.
        const Vec3 at{-0.4f + 0.4f * float(i % 3), soil, -0.4f + 0.4f * float(i / 3)};
        b.Use(leaf).Rod(at, at + Vec3(0, 0.45f, 0), 0.02f, 0.02f, 3);
        b.At(at + Vec3(0, 0.42f, 0), Quat(1, 0, 0, 0), [&] {
            b.Use(blooms[i % 3]).Lathe({{0.0f, 0.0f}, {0.09f, 0.05f}, {0.08f, 0.16f}}, 5);
        });
    }
    return b.Finish();
}

MeshPtr Shrub()
{
    ModelBuilder b;
    b.Use(leaf.Shaded(0.85f)).Ellipsoid({0, soil + 0.45f, 0}, {0.6f, 0.5f, 0.6f}, 7);
    b.Use(leaf).Ellipsoid({0.15f, soil + 0.75f, 0.1f}, {0.35f, 0.3f, 0.35f}, 6);
    for (const Vec3& berry : {Vec3(0.4f, 0.9f, 0.3f), Vec3(-0.35f, 0.8f, 0.35f), Vec3(0.1f, 1.1f, -0.4f)})
        b.Use(red).Ellipsoid(berry + Vec3(0, soil - 0.2f, 0), Vec3(0.06f), 4);
    return b.Finish();
}

MeshPtr Cactus()
{
    ModelBuilder b;
    b.Use(leaf.Shaded(0.7f)).Rod({0, soil, 0}, {0, soil + 1.3f, 0}, 0.18f, 0.14f, 7);
    // Still in the green set by Use above, as are the two rods of the arm. The radius is that of
    // the trunk's upper end, so it rounds the trunk off.
    b.Ellipsoid({0, soil + 1.3f, 0}, Vec3(0.14f), 6);
    b.Rod({0, soil + 0.6f, 0}, {0.35f, soil + 0.6f, 0}, 0.09f, 0.09f, 5);
    b.Rod({0.35f, soil + 0.6f, 0}, {0.35f, soil + 1.0f, 0}, 0.09f, 0.08f, 5);
    b.Use(pink).Ellipsoid({0, soil + 1.45f, 0}, {0.1f, 0.07f, 0.1f}, 5);
    return b.Finish();
}

void AddPlanters(Scene& scene)
{
    const MeshPtr box = PlanterBox();
    const MeshPtr plants[] = {Tulips(), Shrub(), Cactus()};
    const float x = block::square.area.min.x + 2.5f;
    for (int i = 0; i < planters; ++i) {
        // Centres the row on z = 0 for odd and even counts alike. Six planters stand at -10.5,
        // -6.3, -2.1, 2.1, 6.3 and 10.5.
        const float z = (float(i) - float(planters - 1) * 0.5f) * planterSpacing;
        SceneObject& planter = scene.Add("Planter", {x, 0, z});
        AddMesh(planter, box);
        auto& collider = planter.Add<BoxCollider>();
        // Covers the brick body from the ground to 0.6; the plants have no collider.
        collider.centre = {0, 0.3f, 0};
        collider.size = {1.4f, 0.6f, 1.4f};
        planter.Add<RandomAppearance>().percent = planterPresence;
        // All three plants are added under a child of their own, with the switcher on that child.
        // The box belongs to the planter itself, so changing the plant does not touch it, while
        // RandomAppearance acts on the planter as a whole.
        SceneObject& growth = planter.AddChild("Growth");
        for (const MeshPtr& plant : plants)
            AddMesh(growth.AddChild("Plant"), plant);
        growth.Add<ModelSwitcher>();
    }
}

MeshPtr Balloons()
{
    ModelBuilder b;
    const Color colours[] = {red, yellow, blue, pink, leaf};
    for (int i = 0; i < 5; ++i) {
        // Five strings 72 degrees apart, with every other balloon 0.15 higher so that the bunch
        // looks uneven. Each balloon reaches 0.04 below the end of its string, which leaves no
        // gap.
        const Vec3 top = Yaw(72.0f * float(i)) * Vec3(0, 2.9f + 0.15f * float(i % 2), 0.35f);
        b.Use(white).Rod({0, 1.15f, 0.25f}, top, 0.008f, 0.008f, 3);
        b.Use(colours[i]).Ellipsoid(top + Vec3(0, 0.22f, 0), {0.2f, 0.26f, 0.2f}, 6);
    }
    return b.Finish();
}

/// A seller by the fountain in one of three sets of clothes, drawn as the square loads.
void AddBalloonSeller(Scene& scene)
{
    SceneObject& seller = scene.Add("Balloon Seller", {-8.0f, 0, -9.0f}, Yaw(40));
    const Creature person = AddTownsman(seller, 0);
    auto& choice = seller.Add<RandomSkinnedMesh>();
    // Each look is its own skin on the same bones, on an object of its own, so that hiding one leaves the bones be.
    for (int look = 0; look < sellerLooks; ++look) {
        MeshPtr mesh = person.skin->mesh;
        // Look 0 is the mesh the seller already wears. For the others a whole townsman is made
        // just to take his mesh, and is then marked for destruction; the mesh has been copied out
        // as a handle before that.
        if (look > 0) {
            SceneObject& pattern = scene.Add("Seller's Clothes");
            mesh = AddTownsman(pattern, look).skin->mesh;
            pattern.DestroyLater();
        }
        auto& skin = person.model->AddChild("Look").Add<SkinnedMeshRenderer>();
        skin.mesh = std::move(mesh);
        // Always the bones of the first townsman, so whichever look is shown moves with the
        // seller. This needs the same bones in the same order in each look.
        skin.bones = person.skin->bones;
        choice.Skins.push_back(skin);
    }
    // Look 0 now has a renderer of its own, so the original must be off or it would show beside
    // the chosen clothes.
    person.skin->SetEnabled(false);
    if (!person.hands.empty())
        AddMesh(person.hands.front()->AddChild("Balloons", {}, Inverse(person.hands.front()->Rotation())), Balloons());
    auto& body = seller.Add<CapsuleCollider>();
    body.centre = {0, 0.9f, 0};
    body.height = 1.8f;
    body.radius = 0.3f;
}

} // namespace

void AddStreetVariety(Scene& scene)
{
    AddPlanters(scene);
    AddBalloonSeller(scene);
}

} // namespace vorrel::city
