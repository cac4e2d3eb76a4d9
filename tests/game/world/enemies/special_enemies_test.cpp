/*
 * Puts the special enemies through their moves in a simulated world: a television, homing
 * missiles, a summoning sheep and a koala's beam. The fixture sets up the managers, the parent
 * that holds enemies and a target, and a test then adds the enemy it needs. Game time passes as
 * the world is stepped, so state is read after a number of frames or seconds. Moves such as a
 * summons or a launch are called directly on the component. References are kept to objects that
 * may vanish, so that a test can ask whether they still exist.
 */
#include "content/scenes/scene_managers.h"
#include "content/sounds/enemy_voices.h"
#include "engine/audio/audio_output.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/time/clock.h"
#include "game/core/data_asset_registry.h"
#include "game/core/spawn_parent_manager.h"
#include "game/world/enemies/special/beam_effect.h"
#include "game/world/enemies/special/koala_beam.h"
#include "game/world/enemies/special/sheep_missile.h"
#include "game/world/enemies/special/sheep_muscle.h"
#include "game/world/enemies/special/tv_man.h"
#include "game/world/enemies/tv_man_data.h"
#include "game/world/enemy_manager.h"
#include "support/test_world.h"

namespace vorrel {
namespace {

// The enemies' parent is in place before the wave manager is made, and the world is run once so
// that the managers have started before a test body begins.
class SpecialEnemies : public testing::Test {
protected:
    SpecialEnemies()
    {
        AddSceneManagers(Scenes().Active());
        NewObject("Era").Add<EraManager>();
        auto& parents = NewObject("Parents").Add<SpawnParentManager>();
        parents.Enemies = NewObject("Enemies");
        parents.DiedBodies = NewObject("Bodies");
        waves = NewObject("Waves").Add<EnemyManager>();
        target = NewObject("Target");
        world.RunFrames();
    }

    // The object is placed and turned before the component joins it. IsActive is left as it is,
    // which gives a missile that stands and turns; a test that wants it to fly sets the flag
    // itself.
    SheepMissile& Missile(const Vec3& at, const Quat& facing = {})
    {
        SceneObject& object = NewObject("Missile");
        object.SetPosition(at);
        object.SetRotation(facing);
        auto& missile = object.Add<SheepMissile>();
        missile.target = *target;
        return missile;
    }

    TestWorld world;
    Ref<EnemyManager> waves;
    Ref<SceneObject> target;
};

TEST_F(SpecialEnemies, ATelevisionChangesChannelInTurnBehindNoise)
{
    // Separate materials and voices let a pointer comparison tell which channel is on. The voice
    // list is indexed from 0 to 2 without a check, so the sheep must have at least three damaged
    // voices.
    auto data = std::make_shared<TVManData>();
    data->TVNoiseMaterial = std::make_shared<Material>();
    const std::vector<AudioClipPtr>& voices = sounds::EnemyVoices(EnemyType::Sheep).damaged;
    for (int channel = 0; channel < 3; ++channel)
        data->TVManAssets.push_back({"Channel", std::make_shared<Material>(), voices[std::size_t(channel)]});
    DataAssetRegistry::Instance()->tvManData = data;

    SceneObject& head = NewObject("TV Man");
    auto& screen = head.AddChild("Screen").Add<MeshRenderer>();
    auto& tvMan = head.Add<TVMan>();
    tvMan.tvMeshRenderer = screen;
    tvMan.GetDamage(1.0f); // Before it has tuned in.

    world.RunFrames(2);
    EXPECT_EQ(screen.material, data->TVNoiseMaterial);
    world.RunFor(0.6f);
    // The test does not fix the starting channel, so it is read here and the later channels are
    // worked out from it.
    const int first = tvMan.CurrentChannel();
    EXPECT_EQ(screen.material, data->TVManAssets[std::size_t(first)].TMaterial);

    std::vector<int> seen;
    for (int change = 0; change < 3; ++change) {
        // The time given to RunUntil is an upper limit. If it runs out, the assertion ends the
        // test rather than let it read a channel that never changed.
        ASSERT_TRUE(world.RunUntil([&] { return tvMan.ShowsNoise(); }, 3.5f));
        EXPECT_EQ(screen.material, data->TVNoiseMaterial);
        const float noiseStart = Time().Now();
        ASSERT_TRUE(world.RunUntil([&] { return !tvMan.ShowsNoise(); }, 1.0f));
        EXPECT_NEAR(Time().Now() - noiseStart, 0.5f, 0.05f);
        seen.push_back(tvMan.CurrentChannel());
        EXPECT_EQ(screen.material, data->TVManAssets[std::size_t(seen.back())].TMaterial);
    }
    // Counting wraps after the third channel: starting from 2, the channels seen are 3 % 3 = 0,
    // then 4 % 3 = 1, then 2 again.
    EXPECT_THAT(seen, testing::ElementsAre((first + 1) % 3, (first + 2) % 3, first));

    // Three changes have led back to the first channel, so its voice alone should be playing.
    tvMan.GetDamage(1.0f);
    for (int channel = 0; channel < 3; ++channel)
        EXPECT_EQ(Audio().PlayingCount(voices[std::size_t(channel)]), channel == first ? 1 : 0) << "a hit speaks";
}

TEST_F(SpecialEnemies, ALaunchedMissileFliesItsTimeAndAPlacedOneOnlyTurns)
{
    // The missile starts a quarter turn away from the target. At 180 degrees a second that takes
    // half a second, well inside the four seconds run below.
    SheepMissile& placed = Missile({0, 0, 0}, Yaw(90));
    target->SetPosition({0, 0, 20});
    SheepMissile& launched = Missile({5, 0, 0});
    launched.IsActive = true;
    const Ref<SceneObject> flying = launched.Object();

    world.RunFor(4.0f);
    EXPECT_THAT(placed.Object().Position(), IsNear(Vec3(0, 0, 0), 1e-4f));
    EXPECT_LT(Angle(placed.Object().Forward(), axis::forward), 5.0f) << "it turns at 180 degrees a second";
    const float flown = Distance(flying->Position(), {5, 0, 0});
    // The straight distance from the start is measured, so the metre of tolerance leaves room for
    // a path that bends. The target is about 20.6 m from the start, just beyond the 20 m flown.
    EXPECT_NEAR(flown, 5.0f * 4.0f, 1.0f);

    // This brings the total to 10.5 seconds. The placed missile is just as old and must remain, so
    // age without a launch does not end it.
    world.RunFor(6.5f);
    EXPECT_FALSE(flying && flying->IsActive()) << "its ten seconds are up";
    EXPECT_TRUE(placed.Object().IsActive());
}

TEST_F(SpecialEnemies, AMissileHeadOnStaysFiniteAndAPauseHoldsItStill)
{
    // The target lies straight ahead of an unturned missile, so the angle still to turn is zero. A
    // division by that angle would show up as a rotation that is not finite.
    target->SetPosition({0, 0, 10});
    SheepMissile& missile = Missile({0, 0, 0});
    missile.noise = {40.0f, 40.0f};
    world.RunFrames(3);
    EXPECT_TRUE(std::isfinite(missile.Object().Rotation().w)) << "no turn is left to divide by";

    const Quat before = missile.Object().Rotation();
    Time().SetScale(0.0f);
    world.RunFor(1.0f);
    Time().SetScale(1.0f);
    EXPECT_NEAR(Angle(missile.Object().Rotation(), before), 0.0f, 1e-3f) << "the wobble waits out the pause";
}

TEST_F(SpecialEnemies, MissilesUseTheirPointsInTurnAndOneShotDownIsNotLaunched)
{
    auto& muscle = NewObject("Muscle Sheep").Add<SheepMuscle>();
    for (float x : {-2.0f, 0.0f, 2.0f})
        muscle.SpawnPositions.emplace_back(NewObject("Point"))->SetPosition({x, 3, 0});
    muscle.sheepMissile = Template("Missile", [](SceneObject& root) { root.Add<SheepMissile>(); });
    for (int i = 0; i < 4; ++i)
        muscle._SheepMissileSpawn();
    // The references are copied because the launch empties the muscle sheep's own list. With three
    // points the fourth missile wraps round: index 3 shares the point of index 0.
    std::vector<Ref<SheepMissile>> placed = muscle.PlacedMissiles();
    ASSERT_EQ(placed.size(), 4u);
    EXPECT_EQ(placed[3]->Object().Position(), placed[0]->Object().Position());
    EXPECT_NE(placed[1]->Object().Position(), placed[0]->Object().Position());

    placed[1]->GetDamage(1000.0f);
    // A frame passes between the kill and the launch, so the launch has to cope with a missile
    // that was already shot down.
    world.RunFrames();
    muscle._SheepMissileGo();
    EXPECT_TRUE(muscle.PlacedMissiles().empty());
    EXPECT_FALSE(placed[1]);
    for (std::size_t i : {0u, 2u, 3u})
        EXPECT_TRUE(placed[i]->IsActive);
}

TEST_F(SpecialEnemies, TheSecondSummonsBringsThreeSheepEvenPastTheCap)
{
    auto& muscle = NewObject("Muscle Sheep").Add<SheepMuscle>();
    // The cap is tested before the summons, not for each sheep: 48 is below it and becomes 51,
    // while 50 brings none. The count is written by hand, so the second case does not depend on
    // the first.
    for (auto [counted, made] : {std::pair{48, 3}, {50, 0}}) {
        waves->EnemyCount = counted;
        muscle._SheepSpawn2();
        EXPECT_EQ(waves->EnemyCount, counted + made) << counted << " counted";
    }
}

TEST_F(SpecialEnemies, AStagesOwnCapStopsTheSummonsWhileThatManyStand)
{
    auto& muscle = NewObject("Muscle Sheep").Add<SheepMuscle>();
    muscle.spawnEnemyType = EnemyType::You_Sheep;
    muscle.summonCap = 3;
    SceneObject& enemies = *SpawnParentManager::Instance()->Enemies;
    enemies.AddChild("Missile");
    // The cap counts whatever hangs under the enemies' parent, the missile included. One missile
    // and one summoned enemy make 2, the next summons makes 3, and the third is refused.
    for (std::size_t standing : {2u, 3u, 3u}) {
        muscle._SheepSpawn();
        EXPECT_EQ(enemies.Children().size(), standing);
    }
    enemies.Children().front()->SetParent(nullptr); // The missile is gone.
    // Two enemies are left, below the cap of 3. Bringing three here would give 5 children, so a
    // total of 3 shows that a single one came.
    muscle._SheepSpawn2();
    EXPECT_EQ(enemies.Children().size(), 3u) << "one, as for every kind but the city's sheep";
}

TEST_F(SpecialEnemies, TheBeamsAimTrailsThePlayerAndItsEndNeedsABeam)
{
    SceneObject& koala = NewObject("Koala");
    koala.Add<BeamParam>().BeamColor = Color(1, 0, 1);
    auto& beam = koala.Add<KoalaBeam>();
    beam.target = *target;
    beam.Shot2 = Template("Beam", [](SceneObject& root) { root.Add<BeamShot>(); });
    // No beam has been started yet, so finishing must do no harm and must leave the aim working.
    beam.BeamFinish();
    world.RunFrames();
    ASSERT_TRUE(beam.targetObj);

    // The target jumps about 14 m at once. The aim follows over time, so it is still far behind
    // after half a second and has nearly caught up four seconds later.
    target->SetPosition({10, 0, 10});
    world.RunFor(0.5f);
    const float behind = Distance(beam.targetObj->Position(), target->Position());
    EXPECT_GT(behind, 4.0f) << "it lags";
    world.RunFor(4.0f);
    EXPECT_LT(Distance(beam.targetObj->Position(), target->Position()), 0.3f);
    // The koala stands at the origin, so the target's position is also the direction to it. A dot
    // product of 0.99 allows about 8 degrees of error.
    EXPECT_GT(Dot(koala.Forward(), Normalized(target->Position())), 0.99f);

    beam.BeamStart();
    const Ref<SceneObject> shot = beam.NowShot;
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->Get<BeamParam>()->BeamColor, Color(1, 0, 1));
    world.RunFor(0.5f);
    EXPECT_TRUE(shot);
    beam.BeamFinish();
    world.RunFor(1.0f);
    EXPECT_FALSE(shot) << "an ended beam dies away";
}

TEST_F(SpecialEnemies, ABeamEndsAtTheFirstSolidThingInItsWay)
{
    SceneObject& wall = NewObject("Wall");
    wall.SetPosition({0, 0, 5});
    // The wall is 0.2 thick and centred at z = 5, so its near face lies at 5 - 0.1 = 4.9, the
    // length expected below.
    wall.Add<BoxCollider>().size = {4, 4, 0.2f};
    SceneObject& shot = NewObject("Beam");
    auto& beam = shot.Add<BeamShot>();
    beam.body = NewObject("Beam Body");
    beam.body->SetParent(&shot);
    beam.stopsAt = Layer::Default;
    world.RunFor(1.0f);
    EXPECT_NEAR(beam.Length(), 4.9f, 0.05f) << "it stops at the wall's face, short of what stands behind";

    // Switching the wall off takes its collider out of the way, and the same beam must then
    // lengthen again.
    wall.SetActive(false);
    world.RunFor(1.0f);
    EXPECT_FLOAT_EQ(beam.Length(), beam.maxLength) << "with the way clear it reaches its full length";
}

} // namespace
} // namespace vorrel
