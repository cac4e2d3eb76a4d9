/*
 * Walks the deer up to the park's toys, or sets them off directly, and checks the motion that
 * results. Most measurements use RunUntil with a condition that records an extreme and returns
 * false, so the run lasts its full time and its result is dropped. Tests that loop over several
 * cases build a new game for each one, so nothing carries over from the case before. The
 * trampoline is tried on a ProvingGround with a block of its own, while the other toys are found
 * in the scene that PlayerGame loads.
 */
#include "engine/particles/particle_system.h"
#include "engine/scene/catalog.h"
#include "engine/scene/find.h"
#include "engine/scene/template.h"
#include "game/mechanisms/props/door_opener.h"
#include "game/mechanisms/props/physics_toys.h"
#include "game/mechanisms/props/trampoline.h"
#include "game/mechanisms/props/ufo_beam.h"
#include "game/mechanisms/props/weapon_attack.h"
#include "kits/puppet/puppet.h"
#include "support/player_game.h"

namespace vorrel {
namespace {

TEST(ParkToys, WalkingUpToTheRocketLiftsItAndItSettlesWhenTheKeysAreLetGo)
{
    PlayerGame game;
    game.RunFor(0.3f);
    ASSERT_EQ(FindAll<RocketForce>().size(), 1u);
    const SceneObject& rocket = FindAll<RocketForce>().front()->Object();
    const Vec3 pad = rocket.Position();
    game.Teleport(pad + Vec3(0, 0, -7));
    game.RunFor(0.5f);
    game.Aim(pad);
    game.SetKey(Key::W, true);
    float highest = pad.y;
    // The comma expression updates highest and then yields false, so the key stays held for the
    // whole 1.5 s while the rocket's peak is recorded.
    std::ignore = game.RunUntil([&] { return highest = std::max(highest, rocket.Position().y), false; }, 1.5f);
    game.SetKey(Key::W, false);
    EXPECT_GT(highest, pad.y + 0.5f) << "a key held fires it";
    EXPECT_LT(Distance(game.Position(), pad), 5.0f) << "the deer walked up to it";
    // The peak is already stored, so this waits for the descent alone: the rocket has to come
    // within 0.2 m of its pad's height.
    EXPECT_TRUE(game.RunUntil([&] { return rocket.Position().y < pad.y + 0.2f; }, 6.0f)) << "and it comes back down";
}

TEST(ParkToys, TheMilkCartonStandsOnTheSandAndPuffsADeerWalkedUpByKeyOrStickUpAndBack)
{
    for (const bool byStick : {false, true}) {
        PlayerGame game;
        game.RunFor(0.3f);
        ASSERT_EQ(FindAll<MilkPusher>().size(), 1u);
        // The pusher sits on a child object; the solid box and the position that the deer is
        // measured against belong to its parent.
        const SceneObject& carton = *FindAll<MilkPusher>().front()->Object().Parent();
        EXPECT_NEAR(carton.Get<BoxCollider>()->WorldBounds().min.y, carton.Position().y, 0.05f)
            << "its solid box stands on the sand, not in it";
        game.Teleport(carton.Position() + Vec3(-5, 0, 0)); // Over open sand.
        game.RunFor(0.5f);
        const float ground = game.Position().y;
        game.Aim(carton.Position());
        const auto walk = [&](bool isOn) {
            byStick ? game.SetLeftStick({0, isOn ? 1.0f : 0.0f}) : game.SetKey(Key::W, isOn);
        };
        walk(true);
        // nearest starts at the 5 m from which the deer sets out. backAfterNearest is the largest
        // retreat from the closest point so far: distances of 5, 3 and 4.5 m give a nearest of 3
        // and a retreat of 1.5. As nearest is updated first, the difference can't be negative.
        float highest = ground, nearest = 5.0f, backAfterNearest = 0.0f;
        std::ignore = game.RunUntil(
            [&] {
                const float distance = Distance(game.Position(), carton.Position());
                highest = std::max(highest, game.Position().y);
                nearest = std::min(nearest, distance);
                backAfterNearest = std::max(backAfterNearest, distance - nearest);
                return false;
            },
            1.5f);
        walk(false);
        EXPECT_GT(highest, ground + 0.3f) << "the blast lifts the deer off its feet, by stick " << byStick;
        EXPECT_GT(backAfterNearest, 1.0f) << "and throws it back the way it came, by stick " << byStick;
    }
}

TEST(ParkToys, TheTrampolineThrowsTheDeerUpOnItsLegsAndLimp)
{
    for (const bool isLimp : {false, true}) {
        ProvingGround game;
        constexpr float matTop = 0.8f;
        // The block's centre lies at half its height, 0.4 m, so its top comes out at matTop, 0.8 m
        // above the ground.
        game.AddBlock({0, matTop * 0.5f, 6}, {3, matTop, 3}).Add<Trampoline>().force = 500.0f;
        game.Teleport({0, 2.5f, 6});
        if (isLimp)
            game.Head().ActivateRagDoll(false);
        game.Step(3);
        float lowest = 10.0f, highest = 0.0f;
        // The two windows must stay in this order. The first 0.8 s records the fall, and the next
        // second records the height reached after it; measured in one window, the drop from 2.5 m
        // would itself count as the highest point and pass for a bounce.
        std::ignore = game.RunUntil([&] { return lowest = std::min(lowest, game.Position().y), false; }, 0.8f);
        std::ignore = game.RunUntil([&] { return highest = std::max(highest, game.Position().y), false; }, 1.0f);
        EXPECT_LT(lowest, matTop + 1.0f) << "it came down on the mat, limp " << isLimp;
        EXPECT_GT(highest, lowest + 0.8f) << "and was thrown up again, limp " << isLimp;
    }
}

/// The deer comes at the shed's doorway beside its middle, straight or at a slant, walks in and turns back out, held to
/// the way that it wants to go as a player holds the stick.
TEST(ParkToys, TheDeerWalksIntoTheShedAndOutAgainFromBesideItsDoorway)
{
    // Metres to the side of the doorway's middle where the deer starts, and where it makes for inside.
    for (auto [from, towards] : {std::pair{0.0f, 0.0f}, {0.5f, 0.5f}, {-0.5f, -0.5f}, {1.5f, 0.0f}, {-1.5f, 0.0f}}) {
        PlayerGame game;
        game.RunFor(0.3f);
        const SceneObject* found = nullptr;
        for (const DoorOpener* door : FindAll<DoorOpener>()) {
            // Other doors may have no parent or belong to another building, so the parent is
            // tested before its name is read.
            if (door->Object().Parent() && door->Object().Parent()->name == "Garden Shed")
                found = door->Object().Parent();
        }
        ASSERT_TRUE(found);
        const SceneObject& shed = *found;
        const float front = shed.FindChild("Doorway")->LocalPosition().z;
        // Positions are compared in the shed's own space, where the doorway's z marks the front,
        // so the checks hold however the shed is turned or placed in the city.
        const auto local = [&](const Vec3& world) { return shed.InverseTransformPoint(world); };
        const auto walkTowards = [&](const Vec3& localTarget, float seconds, const std::function<bool()>& done) {
            const bool arrived = game.RunUntil(
                [&] {
                    // Aiming again at each check corrects the course after the door frame has
                    // pushed the deer sideways. The stick is pushed straight forward, so the aim
                    // alone steers.
                    game.Aim(shed.TransformPoint(localTarget) + Vec3(0, 0.6f, 0));
                    game.SetLeftStick({0, 1});
                    return done();
                },
                seconds);
            game.SetLeftStick({0, 0});
            return arrived;
        };
        game.Teleport(shed.TransformPoint({from, 0, front + 4.0f}));
        game.RunFor(0.3f);
        SCOPED_TRACE(testing::Message() << "from " << from << " m beside the middle, towards " << towards);
        EXPECT_TRUE(
            walkTowards({towards, 0, front - 1.5f}, 5.0f, [&] { return local(game.Position()).z < front - 1.0f; }))
            << "stuck going in at " << testing::PrintToString(local(game.Position()));
        EXPECT_TRUE(walkTowards({from, 0, front + 5.0f}, 6.0f, [&] { return local(game.Position()).z > front + 1.5f; }))
            << "stuck going out at " << testing::PrintToString(local(game.Position()));
    }
}

TEST(ParkToys, ThePopGunsShotIsABangAndASprayOfConfettiMetresAcross)
{
    PlayerGame game;
    game.RunFor(0.3f);
    ASSERT_EQ(FindAll<WeaponAttack>().size(), 1u);
    WeaponAttack& gun = *FindAll<WeaponAttack>().front();
    const SceneObject& muzzle = gun.fireParticle->Object();
    gun.Shot();
    int count = 0;
    float largest = 0.0f, reach = 0.0f;
    // count keeps the most particles alive in any one frame, not a total: frames with 30, 45 and
    // 20 give 45. Size and reach are maxima over all the frames, since the large bang and the far
    // confetti need not be there at the same time.
    for (int frame = 0; frame < 24; ++frame) {
        game.Step();
        int out = 0;
        for (ParticleSystem* system : muzzle.GetAllInChildren<ParticleSystem>())
            for (const Particle& particle : system->Particles()) {
                ++out;
                largest = std::max(largest, particle.size);
                reach = std::max(reach, Distance(particle.position, muzzle.Position()));
            }
        count = std::max(count, out);
    }
    EXPECT_GE(count, 40);
    EXPECT_GE(largest, 0.8f) << "the bang";
    EXPECT_GE(reach, 1.2f) << "the confetti";
}

/// A hungry townsperson is not the saucer's: it would keep them for good, and their meal could never be brought.
TEST(ParkToys, TheSaucersBeamTakesUpAPasserByLimpAndLetsThemGoAliveButLeavesTheHungry)
{
    for (auto [resident, isTaken] :
         {std::pair{"Prefabs/Residents/Human", true}, {"Prefabs/Residents/Hungry Human", false}}) {
        PlayerGame game;
        game.RunFor(0.3f);
        ASSERT_EQ(FindAll<UFOBeam>().size(), 1u);
        const UFOBeam& beam = *FindAll<UFOBeam>().front();
        // The height is dropped, so the passer-by starts on the ground straight below the saucer.
        const Vec3 under = Horizontal(beam.Object().Position());
        game.Teleport(under + Vec3(0, 0, -5)); // Near enough that the passer-by's limbs take part.
        SceneObject& passerBy = Instantiate(Resources().FindTemplate(resident), {.position = under});
        const Puppet& ragdoll = *passerBy.GetInChildren<Puppet>();
        const Rigidbody& pelvis = ragdoll.Pelvis();
        float highest = 0.0f;
        bool wasLimp = false;
        // The full 6 s are played in both cases: the hungry one has to be left alone throughout,
        // and the other must still be limp at the end.
        std::ignore = game.RunUntil(
            [&] {
                highest = std::max(highest, pelvis.Object().Position().y);
                wasLimp = wasLimp || ragdoll.GetState() == Puppet::State::Dead;
                return false;
            },
            6.0f);
        EXPECT_EQ(wasLimp, isTaken) << resident;
        // Comparing the outcome with isTaken lets one line demand a lift of more than 3 m for the
        // passer-by and forbid it for the hungry resident.
        EXPECT_EQ(highest > under.y + 3.0f, isTaken) << resident << ": taken up towards the saucer";
        if (!isTaken)
            continue;
        EXPECT_EQ(ragdoll.GetState(), Puppet::State::Dead) << "limp all the while it is in the beam";

        // Switching the collider off ends the contact without moving the body, so coming back to
        // life is due to leaving the beam. It has to follow the check above, which needs the body
        // still held.
        FindAll<UFOBeam>().front()->Object().Get<Collider>()->SetEnabled(false); // Out of the beam.
        game.Step(3);
        EXPECT_EQ(ragdoll.GetState(), Puppet::State::Alive);
    }
}

} // namespace
} // namespace vorrel
