/*
 * Stages the first ending: two deer at the edge of a roof, before a ring of towers and a low sun,
 * with the credits rolling beside them. Shared constants hold the picture together: roofEdge
 * places both the parapet and the deer, and towardsSun sets both the light's direction and the
 * visible disc. The roll does not start by itself, so a start event on the canvas sets it and its
 * music going.
 */
#include "content/scenes/first_ending_scene.h"

#include "content/city/future_look.h"
#include "content/creatures/deer.h"
#include "content/models/city/structure.h"
#include "content/models/city/towers.h"
#include "content/scenes/scene_managers.h"
#include "content/screens/credits_roll.h"
#include "content/screens/style.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/core/scene_name.h"
#include "game/ui/scene_components/event_relays.h"

namespace vorrel {
namespace {

using namespace ui;

// From behind the deer, the view runs 32 m forward, 3.5 m to the left and 2.6 m up, a tilt of
// nearly 5 degrees that brings in the towers and the sky.
constexpr Vec3 cameraAt{-2.5f, 1.4f, -2.0f};
constexpr Vec3 cameraLooksAt{-6.0f, 4.0f, 30.0f};
constexpr float roofEdge = 6.0f;    ///< Along +Z, where the deer stand.
constexpr float rollShift = 290.0f; ///< Pixels to the left, so that the roll leaves the deer in sight.
// About 6.5 degrees above the horizon. It must have unit length, because AddSkyline multiplies it
// by 500 to place the disc.
const Vec3 towardsSun = Normalized(Vec3(-0.35f, 0.12f, 1.0f));

/// The sun is low over the towers, pink through the haze, and the last windows are still lit.
void AddDawn(Scene& scene)
{
    auto& dawn = scene.Add("Dawn").Add<Environment>();
    dawn.towardsSun = towardsSun;
    dawn.sunlight = Lerp(palette::orange, palette::pink, 0.5f);
    dawn.sunStrength = 0.8f;
    dawn.skylight = Lerp(palette::indigo, palette::pink, 0.45f);
    dawn.groundlight = Lerp(palette::indigo, palette::white, 0.3f);
    dawn.zenith = palette::indigo;
    dawn.horizon = Lerp(palette::pink, palette::orange, 0.35f);
    dawn.fogStart = 40.0f;
    dawn.fogEnd = 260.0f;
    dawn.night = 0.55f;
    dawn.lamplight = palette::cyan;
    dawn.cloudiness = 0.6f;
}

// Built on the first call and shared afterwards. The slab's top lies at y = 0, the height at which
// the deer stand. Its front edge is at z = 8, and the parapet, centred on 7.8 and 0.4 thick, ends
// flush with it; a change to roofEdge therefore needs a matching change to the slab's depth.
MeshPtr Roof()
{
    static const MeshPtr mesh = [] {
        StructureBuilder roof;
        roof.Slab(palette::slate, {0, -1.0f, 0}, {20, 1.0f, 16});
        roof.Slab(palette::steel, {0, 0, roofEdge + 1.8f}, {20, 0.5f, 0.4f});
        roof.Slab(palette::white, {-6, 0, -3}, {2.5f, 1.6f, 2.5f}, 0.1f);
        roof.Slab(palette::steel, {6, 0, -4}, {1.2f, 3.0f, 1.2f});
        return roof.Done("Roof", traits::flatGround).mesh;
    }();
    return mesh;
}

MeshPtr SunDisc()
{
    static const MeshPtr mesh =
        ModelBuilder().Use({Lerp(palette::yellow, palette::pink, 0.3f), 1.0f}).Ellipsoid({}, Vec3(1.0f), 12).Finish();
    return mesh;
}

/// The future's towers in a ring before the roof, near and far.
void AddSkyline(Scene& scene)
{
    SceneObject& skyline = scene.Add("Skyline");
    const Structure towers[] = {models::GlassTower(palette::glass, 14),
                                models::SpireTower(palette::cream, palette::red),
                                models::RoundTower(palette::teal, 12),
                                models::HotelTower(palette::brick, palette::white),
                                models::StackedTower(),
                                models::OfficeTower(palette::sand, palette::slate, 4, "VORREL")};
    int index = 0;
    // From -75 to 60 in steps of 9 gives sixteen towers.
    for (float heading = -75.0f; heading <= 60.0f; heading += 9.0f, ++index) {
        // Distances repeat as 70, 110 and 150 m. With six designs the two cycles line up, so a
        // design keeps its distance: the first and fourth are always at 70 m.
        const float distance = 70.0f + 40.0f * float(index % 3);
        // The bases lie 45 m below the roof, so that it seems high among them, and the half turn
        // points each tower's +Z back at the centre.
        const Vec3 at = Yaw(heading) * Vec3(0, -45.0f, distance);
        SceneObject& tower = skyline.AddChild("Tower", at, Yaw(heading + 180.0f));
        tower.SetLocalScale(Vec3(1.0f, 1.6f, 1.0f));
        tower.Add<MeshRenderer>().mesh = towers[std::size_t(index) % std::size(towers)].mesh;
    }
    SceneObject& roof = skyline.AddChild("Roof");
    roof.Add<MeshRenderer>().mesh = Roof();
    // Called once the towers and the roof are all children of the skyline, so that it covers both;
    // the sun is added to the scene apart from them.
    city::GiveFutureLook(skyline);

    SceneObject& sun = scene.Add("Sun", towardsSun * 500.0f);
    sun.SetLocalScale(Vec3(32.0f));
    auto& disc = sun.Add<MeshRenderer>();
    disc.mesh = SunDisc();
    // The disc lies exactly where the light comes from, so its shadow would fall across the roof.
    disc.castsShadow = false;
}

// They stand 1.4 m apart, a little behind the parapet, each with its own slight turn. Grounded is
// set directly on both animators instead of coming from a check of the roof beneath them.
void AddTheTwoDeer(Scene& scene)
{
    SceneObject& hero = scene.Add("Deer", {-2.6f, 0, roofEdge}, Yaw(-20));
    AddDeer(hero).animator->SetBool("Grounded", true);
    SceneObject& rival = scene.Add("Future Deer", {-1.2f, 0, roofEdge + 0.2f}, Yaw(-5));
    AddFutureDeer(rival).animator->SetBool("Grounded", true);
}

void AddCamera(Scene& scene)
{
    SceneObject& eye = scene.Add("Camera", cameraAt);
    eye.LookAt(cameraLooksAt);
    eye.Add<Camera>().fieldOfView = 42.0f;
    eye.Add<AudioListener>();
}

/// "The end", and the roll after it; its end buttons lead on into space, which is chosen first, or to the title.
void AddEndingCredits(Scene& scene)
{
    SceneObject& canvas = MakeCanvas(scene.Add("Ending"), Depth::Hud);
    AddCover(canvas, "Shade", palette::panel.WithAlpha(0.25f));
    // Behind the names a veil, or the lit windows would swallow them.
    CreditScroller2& roll =
        AddCreditsRoll(canvas, {{"credits.to_space", SceneName::Space}, {"credits.to_title", SceneName::Title}},
                       rollShift, palette::panel.WithAlpha(0.55f));
    roll.thankYou->alpha = 0.0f; // The roll ends on thanks of its own, which would show twice.
    // Both labels hang from one box, so that a single SetActive shows or hides them together.
    SceneObject& title = AddBox(canvas, "The End");
    AddLabel(title, "ending.first.title", CentredAt(anchor::centre, {330, 230}, {560, 120}), type::heading * 1.4f);
    AddLabel(title, "ending.first.subtitle", CentredAt(anchor::centre, {330, 140}, {560, 60}), type::large);
    title.SetActive(false);
    roll.title = title;

    // This scene is not "Credits", so without these two calls the roll would stay still and
    // silent.
    auto& start = canvas.Add<EventScript>();
    start.event_Started.Add(roll, &CreditScroller2::StartCredit);
    start.event_Started.Add(roll, &CreditScroller2::PlayBGM);
}

void BuildFirstEndingScene(Scene& scene)
{
    AddSceneManagers(scene);
    AddDawn(scene);
    AddSkyline(scene);
    AddTheTwoDeer(scene);
    AddCamera(scene);
    AddEndingCredits(scene);
}

} // namespace

// What this builds is the rooftop ending above, not a fight.
SceneDefinition CityFutureBossDeer2Scene()
{
    return {.build = BuildFirstEndingScene};
}

} // namespace vorrel
