/*
 * Dresses a city that has already been built with koi in the pond, flowers round its rim, a
 * swaying bakery sign and distance checks on the townspeople. The first three hang under one
 * "Details" object and take their positions from the named city places. The last makes nothing
 * new: it searches the scene's existing roots, so AddCityDetails has to run after the people have
 * been added.
 */
#include "content/scenes/city_details.h"

#include "content/city/city_places.h"
#include "content/models/city/plants.h"
#include "content/models/city/structure.h"
#include "content/models/palette.h"
#include "engine/render/mesh_renderer.h"
#include "game/ui/scene_components/character_distance_checker.h"
#include "game/ui/scene_components/decorative_motion.h"
#include "game/ui/scene_components/variation.h"

namespace vorrel {
namespace {

constexpr int fishCount = 5;
constexpr float koiAbove = 0.06f; ///< Their backs break the pond's shallow water.
constexpr float townspeopleSeen = 70.0f;

// The eyes sit at z = 0.3, so the fish faces +Z. Each call builds a new mesh, so even the two
// orange fish have one each.
MeshPtr Koi(const Color& colour)
{
    ModelBuilder koi;
    koi.Use(colour).Ellipsoid({0, 0, 0}, {0.16f, 0.12f, 0.42f}, 8);
    koi.Use(palette::white).Ellipsoid({0, 0.05f, 0.12f}, {0.1f, 0.08f, 0.14f}, 6);
    koi.Use(colour).Extrude({{0, 0}, {0.16f, -0.24f}, {-0.16f, -0.24f}}, 0.03f);
    koi.Use(palette::ink)
        .Ellipsoid({0.1f, 0.03f, 0.3f}, Vec3(0.025f), 4)
        .Ellipsoid({-0.1f, 0.03f, 0.3f}, Vec3(0.025f), 4);
    return koi.Finish();
}

void AddPondFish(SceneObject& root)
{
    const city::Place& pond = city::place::pond;
    SceneObject& points = root.AddChild("Fish Points", pond.position + Vec3(0, koiAbove, 0));
    constexpr float reach = city::place::pondRadius * 0.6f;
    // Eight points 45 degrees apart, even ones at the full reach and odd ones at 0.55 of it. For a
    // pond of radius r that is 0.6r and 0.33r, both well inside the rim.
    for (int i = 0; i < 8; ++i)
        points.AddChild("Point", Yaw(45.0f * float(i)) * Vec3(0, 0, reach * (i % 2 == 0 ? 1.0f : 0.55f)));
    // One colour for each fish: the loop below indexes this array by fish, so a larger fishCount
    // needs more entries here.
    const Color colours[] = {palette::orange, palette::white, palette::red, palette::yellow, palette::orange};
    for (int i = 0; i < fishCount; ++i) {
        // They start in a row one metre apart, from x = -2 to x = 2 about the pond's centre.
        SceneObject& fish = root.AddChild("Koi", points.Position() + Vec3(float(i) - 2.0f, 0, 1.0f));
        fish.Add<MeshRenderer>().mesh = Koi(colours[i]);
        auto& swim = fish.Add<PolyFishMoving>();
        swim.target = points;
        swim.fishSpeedRange = {0.4f, 0.9f};
        swim.hitRange = 0.3f;
    }
}

/// Clumps of flowers round the pond, different ones in every visit.
void AddPondFlowers(SceneObject& root)
{
    constexpr int clumps = 12;
    const city::Place& pond = city::place::pond;
    SceneObject& bed = root.AddChild("Pond Flowers", pond.position);
    for (int i = 0; i < clumps; ++i) {
        // Twelve steps of 30 degrees close the circle, at 10, 40 and so on up to 340 degrees, 1.4
        // m outside the water.
        SceneObject& clump =
            bed.AddChild("Flowers", Yaw(30.0f * float(i) + 10.0f) * Vec3(0, 0, city::place::pondRadius + 1.4f));
        clump.Add<MeshRenderer>().mesh = Shared<models::Flowers>().mesh;
    }
    bed.Add<RandomActiveChildren>();
}

/// A painted board on a bracket above the bakery's door, swaying a little.
void AddBakerySign(SceneObject& root)
{
    const city::Place door = city::place::bread.Offset({2.2f, 2.5f, 0.3f});
    StructureBuilder bracket;
    bracket.Bar(palette::ink, {0, 0, 0}, {0, 0, 1.1f}, 0.04f);
    SceneObject& arm = root.AddChild("Bakery Sign", door.position, door.Rotation());
    arm.Add<MeshRenderer>().mesh = bracket.Done("Bracket", traits::fixture).mesh;

    StructureBuilder board;
    board.Bar(palette::ink, {0, 0, 0}, {0, -0.25f, 0}, 0.015f)
        .Slab(palette::cream, {0, -0.95f, 0}, {0.06f, 0.7f, 0.8f}, 0.03f)
        .Slab(palette::wood, {0.035f, -0.75f, 0}, {0.02f, 0.28f, 0.5f}, 0.05f);
    // The board's mesh hangs below its own origin, the rod from 0 to -0.25 and the panel from
    // there to -0.95, so turning this object swings it from the bracket.
    SceneObject& sign = arm.AddChild("Board", {0, 0, 0.9f});
    sign.Add<MeshRenderer>().mesh = board.Done("Board", traits::fixture).mesh;
    auto& sway = sign.Add<ConeRot>();
    sway.speed = 1.3f;
    sway.maxRotation = 8.0f;
}

void LeaveFarPeopleUndrawn(Scene& scene)
{
    for (SceneObject* root : scene.Roots()) {
        // Matched by name: if that root is called anything else, the loop passes it by and nobody
        // gets a checker.
        if (root->name != "Townspeople")
            continue;
        for (SceneObject* person : root->Children()) {
            auto& checker = person->Add<CharacterDistanceChecker>();
            checker.obj = person;
            checker.checkDistance = townspeopleSeen;
        }
    }
}

} // namespace

void AddCityDetails(Scene& scene)
{
    SceneObject& root = scene.Add("Details");
    AddPondFish(root);
    AddPondFlowers(root);
    AddBakerySign(root);
    LeaveFarPeopleUndrawn(scene);
}

} // namespace vorrel
