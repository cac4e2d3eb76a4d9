/*
 * Plays the dog boss fight on the shipped arena and checks its order: smash a police car, stand on
 * that side's switch to tear off the arm, do the same on the other side, then beat what is left.
 * DogFight builds the scene with the boss asleep, and tests that need the fight call Wake first.
 * Smash and StandOn play as the deer would, through damage and position; other tests set arm
 * states or call parts directly to isolate one rule. State lives in the boss, its hit boxes and
 * its behaviour graph, so each case starts a new game.
 */
#include "content/city/city_places.h"
#include "content/enemies/boss_dog/dog_arena.h"
#include "content/scenes/city_rules.h"
#include "drive/game_fixture.h"
#include "engine/physics/collider.h"
#include "engine/scene/find.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/user_data.h"
#include "game/core/save_key_utility.h"
#include "game/mechanisms/switches/switch.h"
#include "game/player/combat/damage_manager.h"
#include "game/ui/ui_animation.h"
#include "game/ui/ui_manager.h"
#include "game/world/boss_dog/boss_dog.h"
#include "game/world/boss_dog/boss_dog_gate.h"
#include "game/world/boss_dog/boss_dog_hit_box.h"
#include "game/world/boss_dog/boss_dog_only.h"
#include "game/world/cutscenes/city_timeline_manager.h"
#include "game/world/enemies/enemy_controller.h"
#include "kits/behaviour_graph/behaviour_graph.h"
#include "support/test_ground.h"

#include <gtest/gtest.h>

#include <set>

namespace vorrel {
namespace {

const Vec3 arena = city::place::arenaDog.position;

/// The shipped arena on a floor of its own, with the boss awake as its cut-scene leaves it.
class DogFight : public GameFixture {
public:
    // `reachedA` goes into the save before the scene is built, so the gate finds it there when it
    // starts. The ground block is 1 thick and centred 0.5 below the arena, which puts its surface
    // level with it.
    explicit DogFight(bool reachedA = true)
        : GameFixture(
              {.saved = {{SaveKeyUtility::ReachedLV_A, reachedA ? "true" : "false"}}, .buildScene = [](Scene& scene) {
                   AddDogArena(scene, AddCityRules(scene, EraType::Normal));
                   AddBlock(arena - Vec3(0, 0.5f, 0), {120, 1, 120}, Layer::Ground);
               }})
    {
        RunFor(0.5f);
    }

    /// Asleep it is inactive, so it is found among the scene's roots.
    static SceneObject& Root(std::string_view name)
    {
        for (SceneObject* root : Scenes().Active().Roots()) {
            if (root->name == name)
                return *root;
        }
        throw std::logic_error("no such object");
    }

    BossDog& Dog() const { return *Root("Dog Boss").Get<BossDog>(); }
    EnemyController& Body() const { return *Dog().EnemyController(); }

    void Wake()
    {
        // The root is activated directly, without playing the cut-scene, and the half second lets
        // the boss start before a test touches it.
        Dog().Object().SetActive(true);
        Teleport(arena + Vec3(-20, 0.2f, 0)); // Near enough to fight.
        RunFor(0.5f);
    }

    BossDogHitBox& Part(BossDogHitType type) const
    {
        // Inactive parts are included, so a part can be found whatever the state of the fight. The
        // first one of the type is returned.
        for (BossDogHitBox* part : Dog().Object().GetAllInChildren<BossDogHitBox>(Inactive::Include)) {
            if (part->hitType == type)
                return *part;
        }
        throw std::logic_error("no such part");
    }

    /// Hits the part with one attack of the deer's until it breaks; false if it never does.
    bool Smash(BossDogHitBox& part, VAttackType attack, int tries = 200)
    {
        // The break is checked before each hit, so a part already broken gives true without being
        // hit. The bound of 200 keeps an attack that does no harm from looping for good.
        for (int hit = 0; hit < tries && !part.HasBreak(); ++hit) {
            DamageManager::DamageFromDeer(*part.Object().Get<Collider>(), attack, {}, false);
            RunFor(0.6f); // Past every interval of the table.
        }
        return part.HasBreak();
    }

    /// Steps onto the switch until its arm is torn off: a fist may land on the switch and throw the deer off.
    void StandOn(bool isRight, int tries = 8)
    {
        const Ref<plates::Switch> button = isRight ? Dog().switch_R : Dog().switch_L;
        // The arm state is read anew on each call, since it changes while the game runs.
        const auto isTorn = [&] {
            return (isRight ? Dog().ArmSTATE_R : Dog().ArmSTATE_L) == BossDog::ArmSTATE::ArmBroken;
        };
        for (int attempt = 0; attempt < tries && !isTorn(); ++attempt) {
            // The deer is taken off first, so that each attempt is a new step onto the switch even
            // if it was still standing there.
            Teleport(arena + Vec3(-20, 0.2f, 0));
            RunFor(0.5f);
            Teleport(button->Object().Position() + Vec3(0, 0.3f, 0));
            RunFor(1.5f);
        }
    }
};

TEST(BossDog, EveryAttackOfTheDeerWinsTheFightAndTheDogDiesOnce)
{
    for (const VAttackType attack : {VAttackType::Foot, VAttackType::DesertEagle, VAttackType::SubMachineGun,
                                     VAttackType::Katana, VAttackType::LightSaber, VAttackType::Truck_Tackle}) {
        SCOPED_TRACE(int(attack));
        DogFight game;
        game.Wake();
        int deaths = 0;
        // Counting begins before the first hit, so a death reported too early or twice shows in
        // the final count.
        game.Body().Died.Add([&] { ++deaths; });

        // The car has to break before its switch is used, because a switch pressed earlier does
        // nothing. The pair ties each car to the arm on its side.
        for (const auto& [car, isRight] :
             {std::pair{BossDogHitType::PoliceCarR, true}, {BossDogHitType::PoliceCarL, false}}) {
            ASSERT_TRUE(game.Smash(game.Part(car), attack)) << "a car outlasts its allowance";
            game.StandOn(isRight);
        }
        ASSERT_TRUE(game.Dog().BothArmBroken());
        EXPECT_GT(game.Body().HP, 0.0f) << "the body is left to beat";

        // With both arms gone the fight passes to this object, which starts to spin after
        // `spinWait`; the extra 0.2 s is margin.
        BossDogOnly& left = *game.Dog().dogOnly->Get<BossDogOnly>();
        ASSERT_TRUE(left.Object().IsActive());
        game.RunFor(BossDogOnly::spinWait + 0.2f);
        EXPECT_TRUE(left.IsSpinning());

        ASSERT_TRUE(game.Smash(game.Part(BossDogHitType::Dog), attack));
        // Time for the death to play out and for the body to be replaced.
        game.RunFor(2.0f);
        EXPECT_EQ(deaths, 1);
        EXPECT_LE(game.Body().HP, 0.0f);
        EXPECT_FALSE(left.Object().IsActive()) << "the body is swapped for the one to carry";
        // The replacement can be used as a key: a SwitchKey of kind Dog must now exist in the
        // scene.
        const auto keys = FindAll<plates::SwitchKey>();
        EXPECT_TRUE(std::ranges::any_of(keys, [](auto* key) { return key->KeyType == plates::SwitchKeyType::Dog; }));
    }
}

TEST(BossDog, AnArmWhoseCarIsSmashedAlwaysPunchesLongAndAnArmlessDogOnlySlamsOrStamps)
{
    using Arm = BossDog::ArmSTATE;
    const struct {
        Arm right;
        Arm left;
        std::vector<std::string_view> choices;
    } cases[] = {
        {Arm::CarBroken, Arm::Normal, {"Punch R Long"}},
        {Arm::ArmBroken, Arm::CarBroken, {"Punch L Long"}},
        {Arm::ArmBroken, Arm::ArmBroken, {"Punch Both", "Foot"}},
        {Arm::Normal, Arm::Normal, {"Punch R", "Punch L", "Punch Both", "Foot"}},
    };
    for (const auto& [right, left, choices] : cases) {
        DogFight game;
        game.Wake();
        BossDog& dog = game.Dog();
        // The arm states are written directly, which spares smashing cars and reaches each
        // combination without wearing down the body.
        dog.ArmSTATE_R = right;
        dog.ArmSTATE_L = left;
        std::set<std::string_view> chosen;
        for (int round = 0; round < 60; ++round) { // Enough that each choice comes up.
            // Each round forces a new choice, and two steps let the graph move on to the state it
            // picked. Collecting names in a set makes the comparison strict both ways: a forbidden
            // attack fails it, and so does one that never came up.
            dog.BehaviourGraph()->Jump("Choose");
            game.Step(2);
            chosen.insert(dog.BehaviourGraph()->CurrentState());
        }
        EXPECT_EQ(chosen, std::set<std::string_view>(choices.begin(), choices.end()))
            << "right " << int(right) << ", left " << int(left);
    }
}

TEST(BossDog, ACarPassesNoMoreThanItsAllowanceAndThenIgnoresHits)
{
    DogFight game;
    game.Wake();
    BossDogHitBox& car = game.Part(BossDogHitType::PoliceCarR);
    // As if 18 had already been passed on. Of the 5 this hit is worth only 2 get through, which
    // puts the allowance at 20.
    car.damagedPer = 18.0f;
    const float before = game.Body().HP;
    car.GetDamage(25.0f); // Worth 5 to the boss.
    EXPECT_FLOAT_EQ(game.Body().HP, before - 2.0f);
    // Taken after the allowance is used up: from here on the car's own health must stand still
    // too.
    const float carHP = car.HP;
    car.GetDamage(25.0f);
    EXPECT_FLOAT_EQ(car.HP, carHP);
    EXPECT_FLOAT_EQ(game.Body().HP, before - 2.0f);
}

TEST(BossDog, ASwitchDoesNothingBeforeItsCarIsSmashed)
{
    DogFight game;
    game.Wake();
    // Called directly, since the switch is disabled at this point and could not report a press
    // itself. `true` means the right side.
    game.Dog().OnSwitchPressed(true);
    EXPECT_EQ(game.Dog().ArmSTATE_R, BossDog::ArmSTATE::Normal);
    EXPECT_FLOAT_EQ(game.Body().HP, 100.0f);
    EXPECT_FALSE(game.Dog().switch_R->IsEnabled) << "it waits down and dead";
}

TEST(BossDog, ASheepKnockedOutTwiceWithinItsRestStunsOnce)
{
    DogFight game;
    game.Wake();
    BossDogHitBox& sheep = game.Part(BossDogHitType::Sheep);
    ASSERT_TRUE(game.Smash(sheep, VAttackType::Katana));
    EXPECT_EQ(game.Dog().BehaviourGraph()->CurrentState(), "Down");
    // Far more than its health, but the sheep is resting, which `canDestroy` being false shows.
    sheep.GetDamage(1000.0f);
    EXPECT_FALSE(sheep.canDestroy);
    // Once the rest is over the sheep is whole again and can be knocked out anew.
    game.RunFor(sheep.waitNextTime + 0.1f);
    EXPECT_TRUE(sheep.canDestroy);
    EXPECT_FLOAT_EQ(sheep.HP, 100.0f);
    EXPECT_FLOAT_EQ(game.Body().HP, 100.0f) << "the sheep passes nothing on";
}

TEST(BossDog, TheGateOnlyWarnsUntilLevelAAndThenStartsTheFightOnce)
{
    for (const bool reachedA : {false, true}) {
        DogFight game(reachedA);
        BossDogGate& gate = *FindAll<BossDogGate>().front();
        const UIAnimation& caution = *UIManager::Instance()->CautionZone_Dog;
        EXPECT_EQ(gate.Dog_Sit->IsActiveSelf(), reachedA);
        // The second entry shows what repeats: the warning comes back each time, while the
        // cut-scene plays on the first entry only.
        for (int entry = 0; entry < 2; ++entry) {
            // Stepping 6 units out before going to the gate makes each pass a new entry.
            game.Teleport(city::place::arenaGate.position + Vec3(-6, 0.2f, 0));
            game.RunFor(0.3f);
            game.Teleport(city::place::arenaGate.position + Vec3(0, 0.2f, 0));
            game.RunFor(0.3f);
            EXPECT_EQ(caution.IsActive(), !reachedA);
            EXPECT_EQ(CityTimelineManager::Instance()->IsTimelinePlaying(), reachedA && entry == 0);
            // Outlasts the warning, so that the next entry has to raise it again.
            game.RunFor(BossDogGate::cautionSeconds + 0.2f);
            if (CityTimelineManager::Instance()->IsTimelinePlaying())
                CityTimelineManager::Instance()->SkipTimeline();
            game.RunFor(0.5f);
        }
        EXPECT_EQ(game.Dog().Object().IsActive(), reachedA) << "the cut-scene, skipped, still wakes the dog";
        EXPECT_FALSE(gate.Dog_Sit->IsActiveSelf());
    }
}

} // namespace
} // namespace vorrel
