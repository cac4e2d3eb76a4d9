/*
 * Follows fires from lighting to putting out: their growth, the harm they do, how they spread, and
 * the fighter and victims around them. The fixtures build on one another: Blaze gives a town with
 * a fire manager, Station adds a fighter with a hose, and Trapped adds a house with a victim
 * inside. Fires are lit through the manager or by a staged accident, and the manager's list is
 * checked along with the fire objects. A fire may be destroyed during a test, so a reference is
 * held wherever its end is expected.
 */
#include "game/world/fires/fire.h"

#include "../npc/npc_fixture.h"
#include "engine/physics/collider.h"
#include "game/world/destructibles/object_has_health_bar.h"
#include "game/world/fires/fire_building.h"
#include "game/world/fires/fire_fighter.h"
#include "game/world/fires/fire_manager.h"
#include "game/world/fires/fire_vanisher.h"
#include "game/world/fires/fire_victim.h"
#include "game/world/fires/fireable.h"
#include "game/world/npc/popular_rating_manager.h"
#include "support/test_ground.h"

namespace vorrel {
namespace {

/// A town with a fire manager whose fires are a 1 m trigger with flames as their first child.
struct Blaze : Town {
    FireManager* manager = nullptr;

    Blaze()
    {
        SceneObject& managers = NewObject("Fire Managers");
        managers.Add<PopularRatingManager>();
        manager = &managers.Add<FireManager>();
        // The flames must be the first child, because the growth test reads the scale of the front
        // child. The collider is a trigger, so things can stand inside the fire without being
        // pushed out.
        manager->firePrefab = {"Fire", [](SceneObject& root) {
                                   root.AddChild("Flames");
                                   auto& volume = root.Add<SphereCollider>();
                                   volume.radius = 0.5f;
                                   volume.SetTrigger(true);
                                   root.Add<Fire>();
                               }};
    }

    // The frame that is run gives the new fire its start and lets the physics see it. The plain
    // reference returned is good only while the fire lives, so take a Ref where it may go out.
    Fire& Light(const Vec3& at, SceneObject* on = nullptr)
    {
        Fire* fire = FireManager::PopFire(at, on);
        world.RunFrames(1);
        return *fire;
    }

    static SceneObject& Block(const Vec3& at, const std::string& name = "Block")
    {
        SceneObject& block = NewObject(name);
        block.SetPosition(at);
        block.Add<BoxCollider>();
        return block;
    }
};

TEST(Fire, GrowsToTenAndOnlyWaterPutsItOut)
{
    Blaze town;
    Fire& fire = town.Light({});
    ASSERT_EQ(FireManager::Fires().size(), 1u);
    // Ten seconds of growth lead to a size of about 2. The hundred seconds after that are more
    // than enough to reach the limit, where growth must stop.
    town.world.RunFor(10.0f);
    EXPECT_NEAR(fire.fireSize, 2.0f, 0.05f);
    EXPECT_NEAR(fire.Object().Children().front()->LocalScale().x, fire.fireSize, 1e-4f);
    town.world.RunFor(100.0f);
    EXPECT_FLOAT_EQ(fire.fireSize, Fire::maxSize);

    Ref<SceneObject> burning = fire.Object();
    fire.Water(9.0f);
    town.world.RunFrames(1);
    EXPECT_TRUE(burning) << "a fire that water leaves above 0 burns on";
    // The first water leaves about 1 of the 10, so this amount is more than what remains and takes
    // the size to 0 or below.
    fire.Water(5.0f);
    town.world.RunFrames(1);
    EXPECT_FALSE(burning);
    EXPECT_TRUE(FireManager::Fires().empty());
}

TEST(Fire, BurnsACharacterStandingInIt)
{
    Blaze town;
    NPCRoot& npc = Town::Character(NPCType::Human, {0, 0, 0});
    // The limb gives the character a second collider inside the fire. The expected loss is that of
    // one body, so burning must not count once per collider.
    npc.Object().AddChild("Limb").Add<SphereCollider>().radius = 0.3f;
    town.Light({});
    town.world.RunFor(2.0f);
    EXPECT_NEAR(npc.life, 80.0f, 1.0f);
}

TEST(Fire, BurnsWhatHasAHealthBarInBlowsOfTenASecondAndTheRestAsItLeaves)
{
    Blaze town;
    SceneObject& bench = Blaze::Block({0, 0, 0}, "Bench");
    auto& health = bench.Add<ObjectHasHealthBar>();
    town.Light({});
    town.world.RunFor(0.9f);
    EXPECT_FLOAT_EQ(health.HP, 100.0f) << "no blow before a second has burnt";
    // In all 2.1 seconds have burnt, enough for two whole blows of about 10 and a small remainder.
    // That remainder is what the bench loses when it is moved away below.
    town.world.RunFor(1.2f);
    EXPECT_NEAR(health.HP, 80.0f, 0.5f) << "two blows of about 10";
    bench.SetPosition({0, 0, 30});
    town.world.RunFrames(3);
    EXPECT_LT(health.HP, 80.0f) << "what burnt since the last blow is dealt as it leaves";
    EXPECT_GT(health.HP, 70.0f);
}

TEST(Fire, CatchesOnAFlammableThingThatLeavesItOnce)
{
    Blaze town;
    SceneObject& crate = Blaze::Block({0, 0, 0}, "Crate");
    auto& fireable = crate.Add<Fireable>();
    Fire& first = town.Light({});
    town.world.RunFrames(2);
    // Five metres is well clear of the trigger's half-metre radius. Leaving the fire is the moment
    // at which the crate catches.
    crate.SetPosition({5, 0, 0});
    town.world.RunFrames(3);
    ASSERT_TRUE(fireable.fire);
    EXPECT_NE(fireable.fire.Get(), &first);
    EXPECT_TRUE(fireable.fire->Object().IsWithin(crate)) << "the new fire goes along with the crate";
    EXPECT_EQ(FireManager::Fires().size(), 2u);

    // Holding the caught fire lets the second trip through the first one show that the same fire
    // is still on the crate and none was added.
    Ref<Fire> caught = fireable.fire;
    crate.SetPosition({0, 0, 0});
    town.world.RunFrames(3);
    crate.SetPosition({5, 0, 0});
    town.world.RunFrames(3);
    EXPECT_EQ(fireable.fire.Get(), caught.Get()) << "a burning crate does not catch a second fire";
    EXPECT_EQ(FireManager::Fires().size(), 2u);
}

TEST(Fire, ABuildingThatBurnsDownTakesItsFireOffTheList)
{
    // A destructible that breaks puts its whole object away and leaves pieces in its place.
    for (const bool isBroken : {false, true}) {
        Blaze town;
        SceneObject& house = Blaze::Block({20, 0, 0}, "House");
        auto& building = house.Add<FireBuilding>();
        town.manager->fireBuildings.emplace_back(building);
        town.world.RunFrames(1);
        town.manager->StartFireAccident();
        town.world.RunFrames(1);
        ASSERT_EQ(FireManager::Fires().size(), 1u);
        // A house that is switched off still exists, so its fire cannot rely on being destroyed
        // along with it. Both ways of losing the house must clear the list and the fire itself.
        const Ref<Fire> fire = FireManager::Fires().front();
        isBroken ? house.SetActive(false) : house.DestroyLater();
        town.world.RunFrames(1);
        EXPECT_TRUE(FireManager::Fires().empty()) << (isBroken ? "broken" : "destroyed");
        EXPECT_FALSE(fire) << (isBroken ? "broken" : "destroyed");
    }
}

// A town with ground to walk on and a fire fighter who waits at the origin, with a hose in front
// of him.
struct Station : Blaze {
    FireFighter* fighter = nullptr;
    Ref<ParticleSystem> hose;

    Station()
    {
        AddWalkableGround(120.0f);
        SceneObject& body = NewObject("Fire Fighter");
        auto& agent = body.Add<NavMeshAgent>();
        agent.speed = 5.0f;
        agent.stoppingDistance = 1.0f;
        fighter = &body.Add<FireFighter>();
        fighter->navMeshAgent = agent;
        SceneObject& nozzle = body.AddChild("Hose", {0, 0, 1});
        hose = nozzle.Add<ParticleSystem>();
        // The hose stays off until something starts it, so IsPlaying tells whether the fighter is
        // spraying.
        hose->playsWhenEnabled = false;
        hose->loops = true;
        fighter->water = hose;
        // The centre is 8 m ahead of the nozzle and the radius is 8 m, so the spray reaches from
        // the nozzle to 16 m in front of it.
        auto& spray = nozzle.AddChild("Spray", {0, 0, 8}).Add<SphereCollider>();
        spray.radius = 8.0f;
        spray.SetTrigger(true);
        // The vanisher is given the hose's particle system, which ties the spray volume to the
        // stream.
        spray.Object().Add<FireVanisher>().stream = hose;
        manager->fireFighter = *fighter;
        world.RunFor(0.5f);
    }
};

TEST(FireFighter, WalksUpSpraysTheFireOutAndGoesHome)
{
    Station station;
    Fire& fire = station.Light({0, 0, 40});
    Ref<Fire> burning = fire;
    station.world.RunFrames(2);
    EXPECT_EQ(station.fighter->CurrentState(), FireFighter::State::Attack);
    EXPECT_FALSE(station.hose->IsPlaying()) << "no spraying from 40 m";
    ASSERT_TRUE(station.world.RunUntil([&] { return station.hose->IsPlaying(); }, 20.0f));
    EXPECT_LE(Distance(station.fighter->Object().Position(), Vec3(0, 0, 40)), FireFighter::sprayRange + 0.5f);
    ASSERT_TRUE(station.world.RunUntil([&] { return !burning; }, 30.0f)) << "the hose puts it out";
    ASSERT_TRUE(station.world.RunUntil([&] { return station.fighter->Waiting(); }, 30.0f));
    // Home is the origin, where the fighter was made. The agent stops within 1 m of its goal, so
    // 1.5 m leaves a little to spare.
    EXPECT_LT(Distance(station.fighter->Object().Position(), Vec3()), 1.5f);
    EXPECT_FALSE(station.hose->IsPlaying());
}

TEST(FireFighter, LeavesAFireThatBurnsDownForTheNext)
{
    Station station;
    SceneObject& shed = Blaze::Block({0, 0, 30}, "Shed");
    station.Light({0, 0, 30}, &shed);
    Fire& next = station.Light({30, 0, 0});
    station.world.RunFrames(2);
    // The shed goes while the fighter is on his way, and its fire goes with it. He must drop that
    // target and take the other fire.
    shed.DestroyLater();
    ASSERT_TRUE(station.world.RunUntil([&] { return station.fighter->TargetFire() == &next; }, 60.0f))
        << "a burnt-down fire must not keep the fighter from the next";
}

// A house with one victim inside, both registered before the world is run. That frame lets the
// victim hide, so a test starts with it out of sight.
struct Trapped : Blaze {
    NPCRoot* npc = nullptr;
    FireVictim* victim = nullptr;
    PopularRatingManager* rating = nullptr;

    Trapped()
    {
        SceneObject& house = Blaze::Block({0, 0, 0}, "House");
        auto& building = house.Add<FireBuilding>();
        npc = &Town::Character(NPCType::Human, {0, 0, 0});
        victim = &npc->Object().Add<FireVictim>();
        building.victims.emplace_back(*victim);
        manager->fireBuildings.emplace_back(building);
        rating = PopularRatingManager::Instance();
        world.RunFrames(1);
    }
};

TEST(FireVictim, BurnsUntilCarriedTenMetresThenThanksTenTimes)
{
    Trapped house;
    EXPECT_FALSE(house.npc->Object().IsActive()) << "hidden until the fire";
    house.manager->StartFireAccident();
    house.world.RunFor(7.0f);
    EXPECT_TRUE(house.npc->Object().IsActive());
    EXPECT_FLOAT_EQ(house.npc->life, 80.0f);
    EXPECT_EQ(house.rating->Rating(NPCType::Human), 20) << "the town likes a burning victim";

    // Half a metre past the ten that count as rescued. Life must then stay at 80 for the whole
    // minute, which is also time enough for the thanks.
    house.npc->Object().SetPosition({10.5f, 0, 0});
    house.world.RunFor(60.0f);
    EXPECT_TRUE(house.victim->isRescued);
    EXPECT_FLOAT_EQ(house.npc->life, 80.0f);
    // Two of the Love emotions do not belong to the thanks and are taken off: 12 counted leave the
    // 10 expected.
    EXPECT_EQ(house.Count(EmotionType::Love) - 2, FireVictim::thanks);
}

TEST(FireVictim, LeftInTheFireBurnsToDeath)
{
    Trapped house;
    house.manager->StartFireAccident();
    house.world.RunFor(40.0f);
    EXPECT_TRUE(house.npc->IsDead());
    EXPECT_FALSE(house.victim->isRescued);
    // The rating grows as the victim's life falls: it was 20 with 80 life left and reaches 100 at
    // death.
    EXPECT_EQ(house.rating->Rating(NPCType::Human), 100);
}

} // namespace
} // namespace vorrel
