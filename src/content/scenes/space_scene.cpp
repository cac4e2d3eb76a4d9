#include "content/scenes/space_scene.h"

#include "content/cutscenes/space_cutscenes.h"
#include "content/enemies/city_enemies.h"
#include "content/models/palette.h"
#include "content/scenes/city_rules.h"
#include "engine/base/enum_names.h"
#include "engine/physics/collider.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/find.h"
#include "engine/ui/painter.h"
#include "game/player/health/throw_bound.h"
#include "game/world/cutscenes/cleared_cutscene.h"
#include "game/world/enemy_arrivals.h"
#include "game/world/thrill_manager.h"
#include "kits/auto_rotate/auto_rotate.h"
#include "kits/modelling/model_builder.h"

namespace vorrel {
namespace {

constexpr float moonRadius = 46.0f;
constexpr float moonDepth = 12.0f;
constexpr Color rock = Color::Hex(0xB9B6C9);
constexpr Color dust = Color::Hex(0x8E8AA6);
constexpr float landingReach = moonRadius - 7.0f; ///< Metres from the middle that a thrown deer lands within.
constexpr float mapReach = moonRadius + 14.0f;    ///< Metres from the middle of the moon's plate to the map's edge.

const Vec3 craters[] = {{14, 0, 10}, {-18, 0, -6}, {6, 0, -24}, {-10, 0, 22}, {28, 0, -14}};
constexpr Vec3 basePlace{-22, 0, 18};
constexpr Vec3 rocketPlace{24, 0, 20};

/// Black sky full of stars, a hard white sun and violet shade. The sun stands low to one side of the landing and a
/// little behind it, so that the crew coming at the deer show it lit flanks against the dark, and the pale light of the
/// moon's ground fills their shaded sides: police blue must not sink into the navy sky, whichever way the deer turns.
void AddSpaceLight(Scene& scene)
{
    auto& space = scene.Add("Starlight").Add<Environment>();
    space.towardsSun = Normalized(Vec3(-0.75f, 0.6f, -0.3f));
    space.sunlight = Color::Hex(0xF4F6FF);
    space.sunStrength = 1.2f;
    space.skylight = Lerp(palette::indigo, palette::white, 0.55f);
    space.groundlight = Lerp(palette::indigo, palette::white, 0.5f);
    space.zenith = Color::Hex(0x05040F);
    space.horizon = Lerp(palette::indigo, palette::ink, 0.6f);
    space.fogStart = 120.0f;
    space.fogEnd = 900.0f;
    space.night = 1.0f;
    space.lamplight = palette::cyan;
    space.cloudiness = 0.0f;
}

/// A thick round plate of rock. Nothing lies under it and it is convex, so it casts no shadow that shows.
MeshPtr MoonMesh()
{
    static const MeshPtr mesh = [] {
        ModelBuilder model;
        model.Use(rock).Lathe(
            {{0.0f, 0.0f}, {moonRadius, 0.0f}, {moonRadius - 2.0f, -moonDepth * 0.6f}, {moonRadius * 0.4f, -moonDepth}},
            28);
        return model.Finish();
    }();
    return mesh;
}

/// The rings of old craters on the plate, whose rims shade their floors.
MeshPtr CraterMesh()
{
    static const MeshPtr mesh = [] {
        ModelBuilder model;
        for (const Vec3& crater : craters) {
            model.At(crater, [&] {
                model.Use(dust).Lathe({{3.6f, 0.01f}, {3.2f, 0.35f}, {2.6f, 0.02f}}, 12);
                model.Use(dust.Shaded(0.85f)).Lathe({{0.0f, 0.02f}, {2.6f, 0.02f}}, 12);
            });
        }
        return model.Finish();
    }();
    return mesh;
}

MeshPtr MoonHull()
{
    static const MeshPtr mesh =
        ModelBuilder().Lathe({{0.0f, 0.0f}, {moonRadius, 0.0f}, {moonRadius - 2.0f, -moonDepth}}, 20).Finish();
    return mesh;
}

MeshPtr Boulder()
{
    static const MeshPtr mesh =
        ModelBuilder().Use(rock.Shaded(0.9f)).Ellipsoid({0, 0.6f, 0}, {1.6f, 1.3f, 1.4f}, 5).Finish();
    return mesh;
}

/// A white dome on legs with a lit ring of windows and a dish on top.
MeshPtr BaseMesh()
{
    static const MeshPtr mesh = [] {
        ModelBuilder model;
        model.Use(palette::white).Lathe({{6.0f, 0.0f}, {6.0f, 1.2f}, {4.5f, 4.6f}, {0.0f, 6.0f}}, 16);
        model.Use({palette::cyan, 1.0f, 1.0f}).Lathe({{6.05f, 1.5f}, {5.9f, 2.0f}}, 16);
        model.Use(palette::steel).Rod({0, 6.0f, 0}, {0, 7.5f, 0}, 0.2f, 0.15f, 5);
        model.At({0, 7.6f, 0}, Euler(-30, 0, 0), [&] {
            model.Use(palette::white).Lathe({{0.0f, 0.0f}, {1.8f, 0.7f}}, 10);
        });
        model.Use(palette::orange).Box({0, 0.9f, 6.0f}, {2.0f, 1.8f, 0.4f});
        return model.Finish();
    }();
    return mesh;
}

/// A red and white rocket on three fins, tall enough for the neck.
MeshPtr RocketMesh()
{
    static const MeshPtr mesh = [] {
        ModelBuilder model;
        model.Use(palette::white).Lathe({{1.8f, 2.0f}, {2.0f, 10.0f}, {1.6f, 16.0f}, {0.0f, 21.0f}}, 12);
        model.Use(palette::red).Lathe({{1.85f, 6.0f}, {1.95f, 8.0f}}, 12);
        model.Use({palette::cyan, 0.8f, 1.0f}).At({0, 13.0f, 1.75f}, [&] {
            model.Lathe({{0.0f, 0.0f}, {0.7f, 0.05f}}, 10);
        });
        for (int fin = 0; fin < 3; ++fin)
            model.At({}, Yaw(120.0f * float(fin)), [&] {
                model.Use(palette::red).Extrude({{1.6f, 2.0f}, {3.6f, 0.0f}, {3.2f, 5.0f}, {1.8f, 7.0f}}, 0.3f);
            });
        model.Use(palette::steel).Lathe({{1.2f, 0.0f}, {1.6f, 2.0f}}, 10);
        return model.Finish();
    }();
    return mesh;
}

/// The Earth, far away, with its seas and two continents.
MeshPtr EarthMesh()
{
    static const MeshPtr mesh = [] {
        ModelBuilder model;
        model.Patterned(
            [](const Vec3& at, const Vec3&) {
                const bool isLand = (at.x > 0.2f && at.y > -0.3f && at.y < 0.6f) || (at.x < -0.4f && at.y < 0.1f);
                return isLand ? std::optional<Paint>(Paint(palette::grass, 0.6f)) : std::nullopt;
            },
            [&] {
                model.Use({palette::sea, 0.6f}).Ellipsoid({}, Vec3(1.0f), 14);
            });
        return model.Finish();
    }();
    return mesh;
}

void Put(SceneObject& parent, std::string name, const MeshPtr& mesh, const Vec3& at, float heading = 0.0f)
{
    SceneObject& object = parent.AddChild(std::move(name), at, Yaw(heading));
    object.Add<MeshRenderer>().mesh = mesh;
}

void AddMoon(Scene& scene)
{
    SceneObject& moon = scene.Add("Moon");
    moon.SetLayer(Layer::Ground);
    // The plate alone would fill both of the sun's shadow maps every frame, which costs much without a graphics card.
    auto& plate = moon.Add<MeshRenderer>();
    plate.mesh = MoonMesh();
    plate.castsShadow = false;
    moon.AddChild("Craters").Add<MeshRenderer>().mesh = CraterMesh();
    auto& floor = moon.Add<MeshCollider>();
    floor.mesh = MoonHull();
    floor.isConvex = true;

    for (int boulder = 0; boulder < 14; ++boulder) {
        const float heading = 360.0f * float(boulder) / 14.0f + 9.0f * float(boulder % 3);
        const Vec3 at = Yaw(heading) * Vec3(0, 0, moonRadius - 3.5f - 2.0f * float(boulder % 2));
        Put(moon, "Boulder", Boulder(), at, heading * 3.0f);
        auto& rock = moon.Children().back()->Add<SphereCollider>();
        rock.centre = axis::up * 0.6f;
        rock.radius = 1.3f;
    }

    Put(moon, "Base", BaseMesh(), basePlace, 120);
    auto& dome = moon.Children().back()->Add<SphereCollider>();
    dome.radius = 6.0f;
    Put(moon, "Rocket", RocketMesh(), rocketPlace, 30);
    auto& hull = moon.Children().back()->Add<CapsuleCollider>();
    hull.centre = axis::up * 11.0f;
    hull.radius = 2.0f;
    hull.height = 20.0f;
}

/// The map's picture of the plate, north up, in metres: its craters, the base and the rocket.
TexturePtr PaintMoonMap()
{
    static const TexturePtr picture = [] {
        const auto onPicture = [](const Vec3& point) { return Vec2(mapReach + point.x, mapReach - point.z); };
        Painter painter(Vec2(2.0f * mapReach), 2.0f);
        painter.Fill(Path::Box({}, Vec2(2.0f * mapReach), 12), Color::Hex(0x05040F));
        painter.FillEdged(Path::Circle(onPicture({}), moonRadius), rock, 2.5f, dust);
        for (const Vec3& crater : craters)
            painter.Fill(Path::Circle(onPicture(crater), 3.4f), dust);
        painter.FillEdged(Path::Circle(onPicture(basePlace), 6.0f), palette::white, 1.5f, palette::cyan);
        painter.FillEdged(Path::Circle(onPicture(rocketPlace), 2.6f), palette::red, 1.2f, palette::white);
        return painter.Finish();
    }();
    return picture;
}

void AddEarth(Scene& scene)
{
    SceneObject& earth = scene.Add("Earth", {-160, 120, 420});
    earth.SetLocalScale(Vec3(70.0f));
    auto& globe = earth.Add<MeshRenderer>();
    globe.mesh = EarthMesh();
    globe.castsShadow = false;
    earth.Add<AutoRotate>().speed = 2.0f;
}

/// Where the crew wait, in three groups that come one after another: the small ones ahead of the landing first, then
/// the big ones by the base and the rocket, and last the three chiefs. One post each, spread out, so that the deer
/// meets a few at a time and never a ring of them.
struct Post {
    EnemyType kind;
    Vec3 place;
};
const std::vector<std::vector<Post>> crew{
    {{EnemyType::You_Sheep, {-9, 0, 18}},
     {EnemyType::You_Sheep, {0, 0, 24}},
     {EnemyType::You_Sheep, {9, 0, 18}},
     {EnemyType::You_Dog, {-18, 0, 28}},
     {EnemyType::You_Dog, {18, 0, 28}}},
    {{EnemyType::You_Bear, {20, 0, 14}},
     {EnemyType::You_Walker, {-20, 0, 8}},
     {EnemyType::You_Walker, {-6, 0, 36}},
     {EnemyType::You_Koala, {24, 0, 30}},
     {EnemyType::You_Sheep, {-14, 0, 30}},
     {EnemyType::You_Dog, {10, 0, 34}}},
    {{EnemyType::You_Saru, {-16, 0, 34}},
     {EnemyType::You_Deer_Future, {16, 0, 36}},
     {EnemyType::You_Sheep_Muscle, {0, 0, 40}}},
};

constexpr float crewSpacing = 1.5f;    ///< Seconds between two of a group.
constexpr int crewLeftForTheNext = 3;  ///< Of the police still standing when the next group comes.
constexpr float crewClearance = 12.0f; ///< Metres from the deer that nobody arrives nearer than.

/// The crew take their posts a group at a time, one after another, and the end plays once all of them are down.
void AddCrew(Scene& scene)
{
    SceneObject& posts = scene.Add("Crew");
    auto& arrivals = posts.Add<EnemyArrivals>();
    arrivals.spacing = crewSpacing;
    arrivals.nextWhenStanding = crewLeftForTheNext;
    arrivals.clearance = crewClearance;
    arrivals.arrivalEffect = EffectType::SheepSummon;
    for (const std::vector<Post>& group : crew) {
        std::vector<EnemyArrivals::Arrival>& members = arrivals.groups.emplace_back();
        for (const Post& post : group)
            members.push_back({posts.AddChild(std::string(EnumName(post.kind)), post.place, Yaw(180.0f)), post.kind});
    }
    auto& end = posts.Add<ClearedCutscene>();
    end.cutscene = PlayableType::SpaceEnd;
    end.arrivals = arrivals;
}

void BuildSpaceScene(Scene& scene)
{
    const CityRules rules = AddCityRules(scene, EraType::Space);
    if (ThrillManager* meter = FindFirst<ThrillManager>())
        meter->maxLevel = DisasterLevel::E; // No waves, and one piece of music throughout.
    if (ThrowBound* bound = FindFirst<ThrowBound>())
        bound->radius = landingReach; // The crew's blows throw the deer back, but never off the moon's plate.
    AddSpaceLight(scene);
    AddMoon(scene);
    ShowOnMap(rules.hud, PaintMoonMap(), mapReach);
    AddEarth(scene);
    AddCityPolice(scene, rules.hud);
    AddCrew(scene);
    AddSpaceCutscenes(scene, rules.cutscenes);
}

} // namespace

SceneDefinition SpaceScene()
{
    return {.build = BuildSpaceScene};
}

} // namespace vorrel
