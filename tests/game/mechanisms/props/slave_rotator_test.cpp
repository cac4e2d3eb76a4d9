/*
 * Tests a rotor whose turning rate depends on how many pushers are parented under one object. The
 * tests change that parenting, directly or by shoving a pusher away, and measure the angle turned
 * in half a second. Losing the last pusher is a one-way event: the rotor stops, its cables take
 * the plant's dark material and the plant's power count is updated once. The fixture can leave the
 * plant out, since the rotor must also stop without one.
 */
#include "content/scenes/scene_managers.h"
#include "engine/render/material.h"
#include "engine/time/clock.h"
#include "game/core/data_asset_registry.h"
#include "game/core/update_manager.h"
#include "game/mechanisms/props/slave_rotator.h"
#include "game/world/destructibles/power_plant.h"
#include "game/world/enemies/enemy_controller.h"

#include "support/test_world.h"

namespace vorrel {
namespace {

/// A capstan pushed by three enemies, feeding one cable.
struct Capstan {
    TestWorld world;
    SceneObject& pushers = NewObject("Pushers");
    SlaveRotator* rotor = nullptr;
    MeshRenderer* cable = nullptr;
    std::vector<EnemyController*> enemies;

    explicit Capstan(bool withPlant)
    {
        AddSceneManagers(Scenes().Active());
        // The registry receives its own shared copy of the enemy data, put in place before the
        // enemy controllers below are added.
        DataAssetRegistry::Instance()->enemyData =
            std::make_shared<EnemyDataScriptable>(DataAssetRegistry::EnemyData());
        rotor = &NewObject("Capstan").Add<SlaveRotator>();
        rotor->RotationSpeed = {0, 20, 0};
        rotor->SlaveParent = pushers;
        for (int i = 0; i < 3; ++i) {
            SceneObject& enemy = NewObject("Pusher");
            // Parented before the controller is added, so the enemy is already under the pushers'
            // object when it starts.
            enemy.SetParent(&pushers);
            enemies.push_back(&enemy.Add<EnemyController>());
        }
        cable = &NewObject("Cable").Add<MeshRenderer>();
        cable->material = std::make_shared<Material>();
        rotor->Cables.push_back(*cable);
        if (withPlant) {
            auto& plant = NewObject("Plant").Add<PowerPlant>();
            plant.CableOFF = std::make_shared<Material>();
            plant.Building = std::make_shared<Material>();
        }
        // Lets the components start before a test samples an angle or changes the parenting.
        world.RunFrames(2);
    }
};

TEST(SlaveRotator, TurnsForEachPusherAndStopsForGoodWhenTheLastLeaves)
{
    Capstan capstan(true);
    for (EnemyController* enemy : capstan.enemies)
        EXPECT_TRUE(enemy->IsPushing());

    // Rates are measured between two samples: three pushers at 20 degrees a second for 0.5 s give
    // 30 degrees, and the single one left later gives 10.
    const Quat from = capstan.rotor->Object().Rotation();
    capstan.world.RunFor(0.5f);
    EXPECT_NEAR(DegreesBetween(capstan.rotor->Object().Rotation(), from), 30.0f, 1.0f) << "three pushers, 20 each";

    capstan.enemies[0]->Object().SetParent(nullptr);
    capstan.enemies[1]->Object().SetParent(nullptr);
    const Quat half = capstan.rotor->Object().Rotation();
    capstan.world.RunFor(0.5f);
    EXPECT_NEAR(DegreesBetween(capstan.rotor->Object().Rotation(), half), 10.0f, 1.0f);
    EXPECT_FALSE(capstan.rotor->isStoped);

    // Fetched while the rotor still turns; its material and count are compared once the last
    // pusher has gone.
    PowerPlant& plant = *PowerPlant::Instance();
    capstan.enemies[2]->Object().SetParent(nullptr);
    capstan.world.RunFor(0.2f);
    EXPECT_TRUE(capstan.rotor->isStoped);
    EXPECT_EQ(capstan.cable->material, plant.CableOFF) << "its cables go dark";
    // Checked again at the end of the test with the same value, which would differ if the plant
    // were switched off twice.
    EXPECT_EQ(plant.powerCount, 2);

    // A pusher that comes back neither restarts it nor switches the plant off a second time.
    capstan.enemies[2]->Object().SetParent(&capstan.pushers);
    const Quat stopped = capstan.rotor->Object().Rotation();
    capstan.world.RunFor(0.5f);
    EXPECT_NEAR(DegreesBetween(capstan.rotor->Object().Rotation(), stopped), 0.0f, 0.5f);
    EXPECT_EQ(plant.powerCount, 2);
}

TEST(SlaveRotator, APusherShovedOffItsBarLetsGoAndNoLongerTurnsIt)
{
    Capstan capstan(true);
    capstan.world.RunFor(0.5f);
    EXPECT_EQ(capstan.pushers.Children().size(), 3u) << "the turn alone carries them round with it";

    // The shoves add up: 0.3 m is tolerated and the pusher keeps its place, then a further 1 m
    // makes it let go.
    for (auto [shove, letsGo] : {std::pair{0.3f, false}, {1.0f, true}}) {
        SceneObject& pusher = capstan.enemies[0]->Object();
        // The capstan has turned by now, so the shove follows its current right axis and not a
        // fixed world direction.
        pusher.SetPosition(pusher.Position() + capstan.rotor->Object().Right() * shove);
        capstan.world.RunFrames(2);
        EXPECT_EQ(pusher.Parent() == nullptr, letsGo) << "shoved " << shove << " m";
        EXPECT_EQ(capstan.enemies[0]->IsPushing(), !letsGo) << "shoved " << shove << " m";
    }
    // The pusher that let go must no longer count: 2 x 20 x 0.5 = 20 degrees.
    const Quat from = capstan.rotor->Object().Rotation();
    capstan.world.RunFor(0.5f);
    EXPECT_NEAR(DegreesBetween(capstan.rotor->Object().Rotation(), from), 20.0f, 1.0f) << "two pushers left";
}

TEST(SlaveRotator, StopsWithoutAPowerPlantInTheScene)
{
    Capstan capstan(false);
    // The dark material belongs to the plant, so without one the cable must keep the material it
    // had.
    const MaterialPtr lit = capstan.cable->material;
    for (EnemyController* enemy : capstan.enemies)
        enemy->Object().SetParent(nullptr);
    capstan.world.RunFor(0.2f);
    EXPECT_TRUE(capstan.rotor->isStoped);
    EXPECT_EQ(capstan.cable->material, lit);
}

} // namespace
} // namespace vorrel
