/*
 * Tests an officer who chases, shoots and walks home, and the guns on their own. Station sets up
 * the officer at the origin with an agent, a whistle and one gun, and StartAttacking sends him
 * after the suspect. Bullets are recorded as they are built, so the size of the fired list is the
 * number of shots. A chase ends when its time is up or the suspect is gone, and the officer then
 * returns and waits.
 */
#include "game/world/npc/police.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/core/update_manager.h"
#include "support/loudness.h"
#include "support/test_ground.h"
#include "support/test_world.h"

namespace vorrel {
namespace {

constexpr float bulletMass = 0.05f;

/// Bullets that float, so that their flight shows the push of the gun alone.
Template CountedBullet(std::vector<Ref<Rigidbody>>& fired)
{
    return {"Bullet", [&fired](SceneObject& bullet) {
                bullet.Add<SphereCollider>().radius = 0.05f;
                auto& body = bullet.Add<Rigidbody>();
                body.SetMass(bulletMass);
                body.SetUseGravity(false);
                fired.emplace_back(body);
            }};
}

struct Station {
    TestWorld world;
    std::vector<Ref<Rigidbody>> fired;
    Police* officer = nullptr;
    SceneObject* suspect = nullptr;

    explicit Station(const Vec3& suspectAt)
    {
        NewObject("Ticks").Add<UpdateManager>();
        AddWalkableGround(120.0f);
        SceneObject& body = NewObject("Officer");
        auto& agent = body.Add<NavMeshAgent>();
        agent.speed = 4.0f;
        agent.stoppingDistance = 1.0f;
        auto& whistle = body.Add<AudioSource>();
        whistle.clip = TestTone(1.0f);
        // The tone lasts one second, so without looping it would have ended before the chase is
        // checked at two.
        whistle.loops = true;
        officer = &body.Add<Police>();
        // Agent and guns are handed over here; the audio source is not, though the tests read it
        // from the officer.
        officer->navMeshAgent = agent;
        auto& gun = body.AddChild("Gun", {0, 1, 0.5f}).Add<GunFire>();
        gun.bulletEffect = CountedBullet(fired);
        gun.bulletSpeed = 100.0f;
        officer->guns.emplace_back(gun);
        suspect = &NewObject("Suspect");
        suspect->SetPosition(suspectAt);
        // Gives the officer half a second to start up before a test gives orders.
        world.RunFor(0.5f);
    }

    Vec3 Home() const { return {}; }
    float Gap() const { return Distance(officer->Object().Position(), suspect->Position()); }
};

TEST(PoliceOfficer, ChasesAFarSuspectAndFiresOnlyOnceWithinRange)
{
    Station station({0, 0, 30});
    ASSERT_TRUE(station.officer->Waiting());
    station.officer->StartAttacking(*station.suspect);
    station.world.RunFor(2.0f);
    EXPECT_TRUE(station.fired.empty()) << "it fired from " << station.Gap() << " m";
    // At 4 m/s he can cover up to 8 m in two seconds; the test asks for just over 3, leaving room
    // for setting off.
    EXPECT_LT(station.Gap(), 27.0f);
    EXPECT_TRUE(station.officer->audioSource->IsPlaying());

    ASSERT_TRUE(station.world.RunUntil([&] { return !station.fired.empty(); }, 15.0f));
    EXPECT_LE(station.Gap(), Police::fireRange + 0.5f);
    station.world.RunFor(5.0f);
    // One shot at the start and ten more in five seconds.
    EXPECT_NEAR(station.fired.size(), 11, 1) << "one shot each half second";
    // Copied, because a shot in the next tenth of a second may make the list move its elements.
    const Ref<Rigidbody> last = station.fired.back();
    station.world.RunFor(0.1f);
    // Speed gained is force times time over mass: 100 * 0.02 / 0.05 = 40 m/s. The bullet has no
    // gravity, so nothing else adds to it.
    EXPECT_NEAR(last->Velocity().z, 100.0f * 0.02f / bulletMass, 1.0f) << "one step of the gun's push, forward";
}

TEST(PoliceOfficer, WalksHomeAfterAMinuteEvenWithTheSuspectAtHand)
{
    Station station({0, 0, 5});
    station.officer->StartAttacking(*station.suspect);
    station.world.RunFor(Police::chaseTime - 1.0f);
    // One second before the limit he must still be attacking; the 1.5 s run below passes it by
    // half a second.
    EXPECT_EQ(station.officer->CurrentState(), Police::State::Attack);
    // A shot falls due on the first frame past its time, so the half seconds stretch by up to a frame.
    EXPECT_NEAR(station.fired.size(), 2 * (Police::chaseTime - 1.0f), 5.0f);

    station.suspect->SetPosition({6, 0, 8}); // Off home, so that the way back shows.
    station.world.RunFor(1.5f);
    EXPECT_NE(station.officer->CurrentState(), Police::State::Attack);
    EXPECT_FALSE(station.officer->audioSource->IsPlaying());
    // Taken once the attack is over, so an unchanged count at home proves that no shot was fired
    // on the way.
    const std::size_t shots = station.fired.size();
    ASSERT_TRUE(station.world.RunUntil([&] { return station.officer->Waiting(); }, 20.0f));
    EXPECT_THAT(station.officer->Object().Position(), IsNear(station.Home(), 1.5f));
    EXPECT_EQ(station.fired.size(), shots);
}

TEST(PoliceOfficer, GivesUpOnASuspectThatIsGone)
{
    Station station({0, 0, 20});
    station.officer->StartAttacking(*station.suspect);
    ASSERT_TRUE(station.world.RunUntil([&] { return !station.fired.empty(); }, 15.0f));
    // The station's plain pointer to the suspect is of no use once the object is gone, so Gap must
    // not be called from here on.
    station.suspect->DestroyLater();
    station.world.RunFor(0.5f);
    EXPECT_EQ(station.officer->CurrentState(), Police::State::Return);
    const std::size_t shots = station.fired.size();
    ASSERT_TRUE(station.world.RunUntil([&] { return station.officer->Waiting(); }, 20.0f));
    EXPECT_THAT(station.officer->Object().Position(), IsNear(station.Home(), 1.5f));
    EXPECT_EQ(station.fired.size(), shots);
}

TEST(GunFire, AMachineGunFiresFromTheStartAndAPlainGunOnlyWhenSwitchedOn)
{
    for (bool isMachineGun : {true, false}) {
        TestWorld world;
        NewObject("Ticks").Add<UpdateManager>();
        std::vector<Ref<Rigidbody>> fired;
        SceneObject& mount = NewObject("Gun");
        mount.SetPosition({0, 5, 0});
        GunFire& gun = isMachineGun ? mount.Add<MichinGun>() : mount.Add<GunFire>();
        // Set after the gun is added but before the first frame, in time for a machine gun's first
        // shot.
        gun.bulletEffect = CountedBullet(fired);
        gun.fireInterval = 0.25f;
        world.RunFor(0.9f);
        // Shots at 0, 0.25, 0.5 and 0.75 s make four; the fifth would be due at 1.0.
        EXPECT_EQ(fired.size(), isMachineGun ? 4u : 0u) << "machine gun " << isMachineGun;
    }
}

} // namespace
} // namespace vorrel
