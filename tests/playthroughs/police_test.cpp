/*
 * Fights the city's police with the deer and checks their warnings, damage, flights and deaths, as
 * well as how a wave ends and how townspeople behave. PoliceGame adds spawning and a simple
 * fighter, FightUntil, which chases and kicks through the same stick and buttons that a player
 * uses. Most tests run on the bare square built by Yard, so no building gets in the way; the wave
 * test uses the default city because finding a way round buildings is its point. Officers are held
 * as Ref, since they may be destroyed during a test.
 */
#include "content/enemies/city_enemies.h"
#include "content/scenes/city_rules.h"
#include "engine/base/enum_names.h"
#include "engine/physics/queries.h"
#include "game/core/data_asset_registry.h"
#include "game/core/spawn_parent_manager.h"
#include "game/core/table_row.h"
#include "game/player/checkers/venemy_checker.h"
#include "game/player/combat/damage_manager.h"
#include "game/player/health/vhitbox.h"
#include "game/player/health/vstatus.h"
#include "game/world/enemies/enemy_agent_controller.h"
#include "game/world/enemies/enemy_controller.h"
#include "game/world/enemy_manager.h"
#include "game/world/thrill_manager.h"
#include "kits/behaviour_graph/behaviour_graph.h"
#include "kits/puppet/puppet.h"
#include "support/player_game.h"
#include "support/test_ground.h"

namespace vorrel {
namespace {

/// The player in the middle of a bare square of that width, with the city's police.
FixtureOptions Yard(float width = 120.0f)
{
    // The width is captured by value because the scene is built after this function has returned.
    // The block is 2 m high and centred at -1, which puts its top at height 0, where the officers
    // are spawned.
    return {.buildScene = [=](Scene& scene) {
        AddCityPolice(scene, AddCityRules(scene, EraType::Normal).hud);
        AddBlock({0, -1, 0}, {width, 2, width}, Layer::Ground);
    }};
}

class PoliceGame : public PlayerGame {
public:
    using PlayerGame::PlayerGame;

    float Health() const { return Hub().VStatusScript->DeerHP; }
    int EnemyCount() const { return EnemyManager::Instance()->EnemyCount; }

    Ref<EnemyController> Spawn(EnemyType kind, const Vec3& position)
    {
        SpawnEnemies(kind, 1, position);
        // Takes the last controller found to be the one just spawned. The tests here call this
        // once per game, on a yard with no officer yet.
        return FindAll<EnemyController>().back();
    }

    /// Runs at the nearest living officer and kicks, until the condition holds.
    [[nodiscard]] bool FightUntil(const std::function<bool()>& condition, float limit)
    {
        // Each check steers and kicks first and then asks the condition. The button and stick are
        // let go afterwards whether it held or timed out, so later steps start from a deer at
        // rest.
        const bool held = RunUntil(
            [&] {
                CloseIn();
                KickOrGetUp();
                return condition();
            },
            limit);
        Release("Attack");
        SetLeftStick({});
        return held;
    }

private:
    void KickOrGetUp()
    {
        // A deer knocked limp can't fight on, so it lies for a second and then gets up with Jump.
        // That second is played inside the condition of FightUntil, so such a check takes much
        // longer than an ordinary one.
        if (State() == VSTATE::Ragdoll) {
            Release("Attack");
            RunFor(1.0f);
            Tap("Jump");
        } else {
            Press("Attack");
        }
    }

    void CloseIn()
    {
        std::optional<Vec3> way;
        for (const EnemyController* enemy : FindAll<EnemyController>()) {
            const Vec3 toEnemy = Horizontal(enemy->HPBarAndRagdollPosition->Position() - Position());
            // The dead and the harmonious are passed over. Distances are flat, so an officer
            // thrown high into the air still counts by where it is over the ground.
            if (enemy->HP > 0.0f && !enemy->IsHarmony && (!way || Length(toEnemy) < Length(*way)))
                way = toEnemy;
        }
        // The stick is relative to the camera, so the world direction is turned back by the
        // camera's heading. With the camera looking straight at the officer, the result is {0, 1},
        // full forward, whichever way that is in the world.
        const Vec3 push = Yaw(-Heading(Eye().Forward())) * Normalized(way.value_or(Vec3()));
        SetLeftStick({push.x, push.z});
    }
};

bool IsWarningShown(const EnemyController& enemy)
{
    return std::ranges::any_of(enemy.Object().Children(),
                               [](const SceneObject* child) { return child->name == "Warning" && child->IsActive(); });
}

class EveryOfficer : public testing::TestWithParam<EnemyType> {};

TEST_P(EveryOfficer, WarnsBeforeItHurtsAndCanBeKickedToDeath)
{
    PoliceGame game(Yard());
    const Ref<EnemyController> enemy = game.Spawn(GetParam(), {3, 0, 18});

    // The order carries the test: the warning must show first, health must still be full 0.4 s
    // later, and the blow must land within the 3 s after that.
    ASSERT_TRUE(game.RunUntil([&] { return IsWarningShown(*enemy); }, 6.0f));
    game.RunFor(0.4f);
    EXPECT_EQ(game.Health(), 100.0f) << "there is time to step aside";
    EXPECT_TRUE(game.RunUntil([&] { return game.Health() < 100.0f; }, 3.0f));

    ASSERT_TRUE(game.FightUntil([&] { return game.EnemyCount() == 0; }, 60.0f));
    EXPECT_GT(game.Health(), 25.0f);
    // The dead officer needs time to be cleared up before the count. One body must then remain
    // under DiedBodies, with no enemy hit collider left within 100 m.
    game.RunFor(5.5f);
    EXPECT_EQ(SpawnParentManager::Instance()->DiedBodies->Children().size(), 1u);
    EXPECT_THAT(physics::OverlapSphere(game.Position(), 100.0f, {Layer::EnemyHitCollider}), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Police, EveryOfficer,
                         testing::Values(EnemyType::Sheep, EnemyType::Car_Panda, EnemyType::Rabbit, EnemyType::Horse,
                                         EnemyType::Zebra, EnemyType::Cow_Big, EnemyType::Elephant,
                                         EnemyType::Dunkleosteus, EnemyType::Eel, EnemyType::BigSaru),
                         [](const auto& kind) { return std::string(EnumName(kind.param)); });

struct Rump {
    float metres; ///< From the deer's middle to the officer's.
    bool isMashed;
};

// GoogleTest finds this by the type's namespace and uses it to print the parameter when a test
// fails.
void PrintTo(const Rump& rump, std::ostream* out)
{
    *out << rump.metres << " m, " << (rump.isMashed ? "mashed" : "held");
}

/// An officer held that far behind the deer, butting its rump as often as the deer can be hurt, while the deer stands
/// and kicks without turning: with the button held, or mashed five times a second.
class OfficerAtTheRump : public testing::TestWithParam<Rump> {};

TEST_P(OfficerAtTheRump, IsReachedByTheHindKick)
{
    PoliceGame game(Yard());
    game.RunFor(0.5f);
    const Vec3 behind = -Horizontal(game.Head().Object().Forward());
    const Vec3 post = game.Position() + behind * GetParam().metres;
    const Ref<EnemyController> rabbit = game.Spawn(EnemyType::Rabbit, post);
    const EnemyAttack butt =
        RowOf(DataAssetRegistry::EnemyData().EnemyList, EnemyType::Rabbit)->EnemyAttackList.front();
    Collider& rump = *game.Hub().VHitboxScript->Object().Get<Collider>();
    // The facing is noted before any kick, so the final check can tell whether the deer turned
    // towards the officer.
    const Vec3 facing = game.Head().Object().Forward();

    int frame = 0;
    int butts = 0;
    const bool isKicked = game.RunUntil(
        [&] {
            // In each run of 12 checks the button is down for 0 to 5 and up for 6 to 11, which at
            // 60 a second makes five presses. When it is held, the first operand is false and the
            // button is never released.
            const bool isUp = GetParam().isMashed && frame++ % 12 >= 6;
            isUp ? game.Release("Attack") : game.Press("Attack");
            // The officer is put back at its post at every check, so its distance stays the one
            // under test. Once the kick has made it a ragdoll, it is left to the physics.
            if (!rabbit->ragdollRig->IsSimulated())
                rabbit->Object().SetPosition(post);
            butts += DamageManager::DamageFromEnemy(rump, butt, post + axis::up);
            return rabbit->HP < 100.0f;
        },
        1.5f);
    EXPECT_TRUE(isKicked);
    EXPECT_GT(butts, 0);
    // A dot product above 0.99 allows a turn of about 8 degrees.
    EXPECT_GT(Dot(game.Head().Object().Forward(), facing), 0.99f) << "the deer turned";
}

INSTANTIATE_TEST_SUITE_P(Police, OfficerAtTheRump,
                         testing::Values(Rump{1.0f, false}, Rump{2.0f, false}, Rump{3.0f, false}, Rump{1.0f, true},
                                         Rump{2.0f, true}, Rump{3.0f, true}),
                         [](const auto& rump) {
                             // Test names may hold no spaces or punctuation, so the PrintTo text
                             // won't do. The metres are cut to an integer, which turns 1.0 mashed
                             // into 1mMashed; distances such as 1.2 and 1.4 would clash.
                             return std::to_string(int(rump.param.metres)) +
                                    (rump.param.isMashed ? "mMashed" : "mHeld");
                         });

TEST(Police, AKickedSheepFliesGetsUpWhereItLandedAndComesAgain)
{
    PoliceGame game(Yard());
    const Ref<EnemyController> sheep = game.Spawn(EnemyType::Sheep, {0, 0, 5});
    ASSERT_TRUE(game.FightUntil([&] { return sheep->ragdollRig->IsSimulated(); }, 3.0f));
    ASSERT_TRUE(game.RunUntil([&] { return !sheep->ragdollRig->IsSimulated(); }, 5.0f));
    // Measured after the ragdoll has ended, this shows that the sheep's object has moved to the
    // landing place and not back to where it was kicked.
    EXPECT_GT(Distance(sheep->Object().Position(), game.Position()), 5.0f);
    EXPECT_NEAR(sheep->Object().Position().y, 0.0f, 0.02f);

    // The deer may have been hurt during the fight, so the new attack is judged against its health
    // now and not against 100.
    const float health = game.Health();
    EXPECT_TRUE(game.RunUntil([&] { return game.Health() < health; }, 6.0f));
}

TEST(Police, OneThatIsKickedOffTheIslandStillEndsItsWave)
{
    // A width of 8 m puts the edge 4 m from the middle. The sheep starts at 2.5 m, so a kick has
    // just 1.5 m of ground to carry it across.
    PoliceGame game(Yard(8.0f));
    const Ref<EnemyController> sheep = game.Spawn(EnemyType::Sheep, {0, 0, 2.5f});
    ASSERT_TRUE(game.FightUntil([&] { return sheep->ragdollRig->IsSimulated(); }, 3.0f));
    EXPECT_TRUE(game.RunUntil([&] { return game.EnemyCount() == 0; }, 10.0f));
}

TEST(Police, AWaveFindsTheDeerBehindTheCitysBuildingsAndItsEndIsCelebrated)
{
    PoliceGame game;
    game.Teleport({80, 0, -5});
    game.Step(2);
    EnemyManager& manager = *EnemyManager::Instance();
    // The animator's state is noted before the disaster level brings a wave, as the celebration is
    // recognised by its differing from this.
    const std::string idle = manager.ExtinctionAnimator->CurrentState();
    ThrillManager::Instance()->SetDisasterLV(DisasterLevel::D);
    ASSERT_TRUE(game.RunUntil([&] { return game.EnemyCount() > 0; }, 30.0f));

    ASSERT_TRUE(game.RunUntil([&] { return game.Health() < 100.0f; }, 25.0f));
    // Being hurt must have set the checker's countdown afresh, so less than a second of waitTime
    // may have run off.
    EXPECT_GT(game.Hub().VEnemyChecker->RemainTime(), game.Hub().VEnemyChecker->waitTime - 1.0f);
    ASSERT_TRUE(game.FightUntil([&] { return game.EnemyCount() == 0; }, 60.0f));
    game.RunFor(0.5f);
    EXPECT_NE(manager.ExtinctionAnimator->CurrentState(), idle);
    // The whole text must match: 0:01:23 passes and 0:02:05 does not.
    EXPECT_THAT(manager.ExtinctTime->text, testing::MatchesRegex("0:0[01]:[0-9]+"));
}

TEST(Townspeople, FollowWhenRecruitedAndRunUnhurtWhenKicked)
{
    PoliceGame game(Yard());
    const Ref<EnemyController> man = game.Spawn(EnemyType::CivilMale, {0, 0, 12});
    const auto distance = [&] { return Distance(man->Object().Position(), game.Position()); };

    man->ModeChange(AgentMode::Follow);
    ASSERT_TRUE(game.RunUntil([&] { return distance() < 2.8f; }, 4.0f));
    // A greeting must not take a recruited man away from following, so the state is read again 3 s
    // later.
    man->ModeChange(AgentMode::Greet);
    game.RunFor(3.0f);
    EXPECT_EQ(man->behaviourGraph->CurrentState(), "Follow");

    // Friendship is ended before the kick. He has already come within 2.8 m, so holding the button
    // is enough and the deer needn't chase him.
    man->EnemyAgentController()->SetIsFriend(false);
    game.Press("Attack");
    ASSERT_TRUE(game.RunUntil([&] { return man->ragdollRig->IsSimulated(); }, 2.0f));
    game.Release("Attack");
    EXPECT_TRUE(game.RunUntil([&] { return distance() > 24.0f; }, 10.0f));
    EXPECT_TRUE(game.RunUntil([&] { return man->behaviourGraph->CurrentState() == "Stroll"; }, 6.0f));
    EXPECT_EQ(man->HP, 100.0f);
}

} // namespace
} // namespace vorrel
