/*
 * Checks the rules enemies share: damage, death, waves, bodies and patience. The fixture puts its
 * own copy of the enemy data into the registry, so a test that edits `data` changes what the
 * managers and enemies read. Dummy gives an enemy with no more than a controller and a hit box,
 * while tests of getting up use full templates. Counts and thrill are read from the managers, and
 * waves and tumbles need stepped frames before their results show.
 */
#include "content/enemies/enemy_templates.h"
#include "content/scenes/scene_managers.h"
#include "game/core/data_asset_registry.h"
#include "game/core/spawn_parent_manager.h"
#include "game/world/enemies/behaviours/agent_get_damage.h"
#include "game/world/enemies/behaviours/attack_choices.h"
#include "game/world/enemies/hit_material_changer.h"
#include "game/world/enemy_manager.h"
#include "game/world/thrill_manager.h"
#include "kits/behaviour_graph/behaviour_graph.h"
#include "kits/puppet/puppet.h"
#include "support/test_ground.h"
#include "support/test_world.h"

namespace vorrel {
namespace {

using enum EnemyType;

class EnemyRules : public testing::Test {
protected:
    EnemyRules()
    {
        AddSceneManagers(Scenes().Active());
        // A copy, so that edits to durability, police flags and waves do not reach the original
        // data.
        data = std::make_shared<EnemyDataScriptable>(DataAssetRegistry::EnemyData());
        DataAssetRegistry::Instance()->enemyData = data;
        NewObject("Era").Add<EraManager>();
        auto& parents = NewObject("Parents").Add<SpawnParentManager>();
        parents.Enemies = NewObject("Enemies");
        parents.DiedBodies = NewObject("Bodies");
        manager = NewObject("Waves").Add<EnemyManager>();
        meter = NewObject("Thrill").Add<ThrillManager>();
        // One frame lets the new managers start before a test uses them.
        world.RunFrames();
    }

    /// Nothing but a body and a hit box.
    EnemyHitBox& Dummy(EnemyType type, float durability)
    {
        // Durability belongs to the kind, not to the single enemy, so this also changes it for
        // others of that type. It is written before the enemy is made.
        data->EnemyList[int(type)].Durability = durability;
        return *Instantiate({"Dummy",
                             [=](SceneObject& root) {
                                 root.Add<EnemyController>().enemyType = type;
                                 root.Add<EnemyHitBox>();
                             }})
                    .Get<EnemyHitBox>();
    }

    // Declared first, so the world exists before the constructor body adds objects to it and is
    // destroyed after the members below.
    TestWorld world;
    std::shared_ptr<EnemyDataScriptable> data;
    Ref<EnemyManager> manager;
    Ref<ThrillManager> meter;
};

TEST_F(EnemyRules, AHitIsDividedAdjustedOrShruggedOff)
{
    // Damage is divided by both durabilities: 80 / (4 * 2) = 10 leaves 90. With a durability of 0
    // a single point kills, unless the enemy is harmless. In the normal era the future deer loses
    // 7 to the big beam and 15 to the small one, where dividing by 10 would give 20 and 4. In
    // space the division holds, so 200 leaves 80.
    const struct {
        const char* name;
        EnemyType type;
        float durability, part, damage, left;
        bool harmony = false, invincible = false;
        EraType era = EraType::Normal;
    } cases[] = {
        {"both divisors", Sheep, 4, 2, 80, 90},
        {"no durability", Sheep, 0, 1, 1, 0},
        {"harmless without durability", CivilMale, 0, 1, 80, 100, true},
        {"invincible", Sheep, 1, 1, 80, 100, false, true},
        {"future deer, big beam", Deer_Future, 10, 1, 200, 93},
        {"future deer, small beam", Deer_Future, 10, 1, 40, 85},
        {"future deer in space", Deer_Future, 10, 1, 200, 80, false, false, EraType::Space},
    };
    for (const auto& c : cases) {
        // Set on each pass, because the era is shared and the last case changes it.
        EraManager::Instance()->_CurrentEra = c.era;
        EnemyHitBox& box = Dummy(c.type, c.durability);
        EnemyController& enemy = *box.EnemyControllerScript();
        box.Durability = c.part;
        enemy.IsHarmony = c.harmony;
        enemy.isInvincible = c.invincible;
        box.GetDamage(c.damage, false);
        EXPECT_FLOAT_EQ(enemy.HP, c.left) << c.name;
    }
}

TEST_F(EnemyRules, TheIntervalGatesTheDamageButNotTheChangeOfLook)
{
    EnemyController& enemy = *Dummy(Sheep, 1).EnemyControllerScript();
    auto& box = enemy.Object().AddChild("Head").Add<HitMaterialChangerWithFace>();
    box.Faces = {NewObject("Calm"), NewObject("Hurt")};
    box.GetDamage(10, 0.5f, false);
    EXPECT_TRUE(box.Faces[1]->IsActive() && !box.Faces[0]->IsActive());
    // Within the same 0.5 s the face changes back, though the health stays at 90. After 0.6 s the
    // next hit costs another 10.
    box.GetDamage(10, 0.5f, false);
    EXPECT_TRUE(box.Faces[0]->IsActive() && !box.Faces[1]->IsActive());
    EXPECT_EQ(enemy.HP, 90.0f);
    world.RunFor(0.6f);
    box.GetDamage(10, 0.5f, false);
    EXPECT_EQ(enemy.HP, 80.0f);
}

TEST_F(EnemyRules, ADeathCountsOnceAndOnlyPoliceCountDown)
{
    manager->EnemyCount = 5;
    EnemyController& sheep = *Dummy(Sheep, 2).EnemyControllerScript();
    sheep.Die(true);
    // A second death and a later hit must change nothing: counted again, they would take
    // EnemyCount to 3 and raise the thrill further.
    sheep.Die(true);
    sheep.GetDamage(50);
    EXPECT_EQ(manager->EnemyCount, 4);
    EXPECT_FLOAT_EQ(meter->CurrentThrill, 2.3f);

    // Written before this enemy dies. A boss that is not police moves neither number.
    data->EnemyList[int(Koala_Big)].IsPolice = false;
    EnemyController& boss = *Dummy(Koala_Big, 2).EnemyControllerScript();
    boss.isBoss = true;
    boss.Die(true);
    EXPECT_EQ(manager->EnemyCount, 4);
    EXPECT_FLOAT_EQ(meter->CurrentThrill, 2.3f);
}

TEST_F(EnemyRules, OneKilledWhileGettingUpStaysDownAndOneDestroyedIsLeftAlone)
{
    AddBlock({0, -1, 0}, {100, 2, 100}, Layer::Ground);
    EnemyController& killed = *Instantiate(EnemyTemplate(Sheep)).Get<EnemyController>();
    EnemyController& destroyed = *Instantiate(EnemyTemplate(Sheep)).Get<EnemyController>();
    killed.Tumble(axis::forward);
    destroyed.Tumble(axis::back);
    // Goes while its tumble is still running, so the time to get up arrives with the object gone.
    destroyed.Object().DestroyLater();

    world.RunFor(killed.waitToRevive + 0.5f); // There is no mesh yet to get up on.
    // Killed after the time to get up has passed but while it still lies there. The ground added
    // next would let it rise, and two seconds show that it does not.
    killed.Die(true);
    AddWalkableGround(60.0f);
    world.RunFor(2.0f);
    EXPECT_EQ(killed.ragdollRig->GetState(), Puppet::State::Dead);
    EXPECT_FALSE(killed.behaviourGraph->IsEnabled());
}

TEST_F(EnemyRules, AWaveComesOneAFrameWithEachKindFromTheFirstPoint)
{
    // Empty templates are enough here, as only number and place are checked.
    for (EnemyType type : {Sheep, Rabbit, Eel})
        data->EnemyList[int(type)].EnemyPrefab = Template("Officer", [](SceneObject&) {});
    data->EnemySpawnList[0].EnemySpawnCountList = {{Sheep, 3}, {Eel, 0}, {Rabbit, 2}};
    // This call and the one for level S must start nothing, or the counts below would run ahead.
    manager->EnemySpawn(DisasterLevel::E); // Without points.
    for (float x : {10.0f, 20.0f})
        manager->EnemySpawnPositionList.push_back(Scenes().Active().Add("Point", {x, 0, 0}));
    manager->EnemySpawn(DisasterLevel::S); // Without a row.

    manager->EnemySpawn(DisasterLevel::E);
    // 3 sheep and 2 rabbits make 5, one a frame; the sixth frame shows that the wave has ended.
    for (int expected : {1, 2, 3, 4, 5, 5}) {
        world.RunFrames();
        EXPECT_EQ(manager->EnemyCount, expected);
    }
    std::vector<float> places;
    for (const SceneObject* officer : SpawnParentManager::Instance()->Enemies->Children())
        places.push_back(officer->Position().x);
    // The sheep take 10, 20, 10 in turn. The rabbits begin again at the first point, so 10 appears
    // twice in a row; the eel's count of 0 adds nothing.
    EXPECT_THAT(places, testing::ElementsAre(10, 20, 10, 10, 20));

    // Both lists now hold the same wave, so a missing row cannot be why the space era adds nobody.
    data->EnemySpawnList_Future = data->EnemySpawnList;
    EraManager::Instance()->_CurrentEra = EraType::Space;
    manager->EnemySpawn(DisasterLevel::E);
    world.RunFrames(3);
    EXPECT_EQ(manager->EnemyCount, 5);
}

TEST_F(EnemyRules, TheSixthBodyClearsTheFirstAndTheTimeKeepsItsQuirk)
{
    std::vector<Ref<SceneObject>> bodies;
    for (int i = 0; i < 6; ++i)
        EnemyManager::EnemyDied(*bodies.emplace_back(NewObject("Body")));
    // 187.5 s are 3 minutes and 7.5 seconds. The text drops the fraction and does not pad the
    // seconds, hence "0:03:7". The same frame removes the first body.
    world.RunFrame(187.5);
    EXPECT_FALSE(bodies[0]);
    EXPECT_TRUE(bodies[1]);
    EXPECT_EQ(manager->ExtinctTimeText(), "0:03:7");
}

TEST_F(EnemyRules, EveryKindInAWaveIsPoliceAndCanBeMade)
{
    for (const auto* list : {&data->EnemySpawnList, &data->EnemySpawnList_Future}) {
        for (const EnemySpawn& level : *list) {
            // The count is not looked at, so a kind listed with 0 must qualify too. Kinds that are
            // not police would not lower EnemyCount when they die, as the boss above shows.
            for (const auto& [type, count] : level.EnemySpawnCountList)
                EXPECT_TRUE(EnemyManager::IsPolice(type) && EnemyManager::EnemyPrefabFromType(type)) << int(type);
        }
    }
}

TEST_F(EnemyRules, PatienceRunsOutForGoodAndAnswersComeInTurn)
{
    // With a durability of 100 each hit below costs 0.01, so the enemy survives all five.
    EnemyController& enemy = *Dummy(Sheep, 100).EnemyControllerScript();
    auto& graph = enemy.Object().Add<BehaviourGraph>();
    auto& patience = graph.AddState("Wait").Add<AgentGetDamage>();
    patience.enemyController = enemy;
    patience.attackedMoveCount = 3;
    patience._AttackedState = "Choose";
    graph.AddState("Choose").With<OrderTransition>(std::vector<StateLink>{"Left", "Right"});
    graph.AddState("Left");
    graph.AddState("Right");
    world.RunFor(11.0f);

    // The first two hits are borne and the third uses up the patience. Going back to "Wait" does
    // not restore it, so each later hit answers at once, with "Left" and "Right" in turn. The
    // state is read without a frame between, so the passage through "Choose" happens within
    // GetDamage.
    for (std::string_view expected : {"Wait", "Wait", "Left", "Right", "Left"}) {
        graph.Jump("Wait");
        enemy.GetDamage(1);
        EXPECT_EQ(graph.CurrentState(), expected);
    }
}

} // namespace
} // namespace vorrel
