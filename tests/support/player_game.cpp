/*
 * Builds a bare plain for the player and answers questions about player and camera through the
 * manager. ProvingGround puts its own scene into the options before the fixture is built, then
 * runs the game for a moment before a test begins. StickTo moves the game's time on, while
 * AddBlock and AddCrate only add to the scene.
 */
#include "support/player_game.h"

#include "content/player/fall_out_volume.h"
#include "content/player/player.h"
#include "content/scenes/scene_managers.h"
#include "content/screens/hud/hud.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "kits/puppet/puppet.h"

namespace vorrel {
namespace {

FixtureOptions WithPlain(FixtureOptions options)
{
    options.buildScene = [](Scene& scene) {
        AddSceneManagers(scene);
        AddHud(scene);
        // The box is 10 high and centred at -5, so its top lies at height 0.
        SceneObject& ground = scene.Add("Ground", {0, -5, 0});
        ground.SetLayer(Layer::Ground);
        ground.Add<BoxCollider>().size = {200, 10, 200};
        BuildFallOutVolume(scene.Add("Fall-out", {0, -20, 0}));
        Instantiate(PlayerTemplate());
    };
    return options;
}

} // namespace

Vec3 PlayerGame::Velocity() const
{
    return Hub().VorrelPuppet->IsSimulated() ? Hub().VorrelPuppetPelvisRigidbody->Velocity() : Head().rig->Velocity();
}

SceneObject& PlayerGame::Eye() const
{
    return Hub().VorrelCamera->Object();
}

bool PlayerGame::InView(const Vec3& point, float margin) const
{
    const Vec3 seen = Hub().VorrelCamera->WorldToScreen(point);
    const Vec2 window = FixtureOptions().size;
    // A point behind the camera can still project into the window, so its depth has to be positive
    // as well.
    return seen.z > 0.0f && seen.x >= -margin && seen.x <= window.x + margin && seen.y >= -margin &&
           seen.y <= window.y + margin;
}

bool PlayerGame::StickTo(const Vec3& point)
{
    // The aim gets a step of its own before Neck goes down.
    Aim(point);
    Step();
    Press("Neck");
    return RunUntil([&] { return Head().IsStuck(); }, 1.0f);
}

ProvingGround::ProvingGround(FixtureOptions options) : PlayerGame(WithPlain(std::move(options)))
{
    RunFor(0.6f);
}

SceneObject& PlayerGame::AddBlock(const Vec3& centre, const Vec3& size, Layer layer, const Quat& rotation)
{
    const Template block("Block", [&](SceneObject& root) {
        root.SetLayer(layer);
        root.Add<BoxCollider>().size = size;
    });
    return Instantiate(block, {centre, rotation});
}

Rigidbody& ProvingGround::AddCrate(const Vec3& centre, float side, float mass)
{
    auto& crate = AddBlock(centre, Vec3(side)).Add<Rigidbody>();
    crate.SetMass(mass);
    return crate;
}

} // namespace vorrel
