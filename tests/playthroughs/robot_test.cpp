/*
 * Plays the city through teleports, button presses and stick input, then reads scene objects to
 * check the rideable robot, the plates that call it or open a time portal, and the rooms that keys
 * unlock. Works builds the start options, and the accessors after it look the robot up in the
 * running scene, so they need a live PlayerGame. The riding tests mount through GetIn before they
 * fetch the walker, because the walking body is a separate object from the parked one. Tests of
 * lasting effects play one game in an inner block and then start a second on the same save folder.
 */
#include "content/city/city_places.h"
#include "content/templates/destructible.h"
#include "drive/temporary_folder.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/find.h"
#include "engine/storage/user_data.h"
#include "engine/time/clock.h"
#include "game/core/save_key_utility.h"
#include "game/mechanisms/switches/key_manager.h"
#include "game/mechanisms/switches/switch.h"
#include "game/mechanisms/switches/switch_watchers.h"
#include "game/mechanisms/walking/strida_skel.h"
#include "game/mechanisms/walking/strida_stepper5.h"
#include "game/player/riding/vvehicle.h"
#include "game/ui/touch/touch_button_manager.h"
#include "game/ui/ui_animation.h"
#include "game/ui/ui_manager.h"
#include "game/vehicles/swapping/vehicle_changer.h"
#include "game/world/cutscenes/city_timeline_manager.h"
#include "support/player_game.h"

namespace vorrel {
namespace {

namespace place = city::place;
using plates::SwitchCallRobo;
using plates::SwitchKey;
using plates::SwitchKeyType;
using plates::SwitchTimeTravel;
using strida::StridaStepper5;

/// Past the opening cut-scene, with the robot called unless said otherwise.
FixtureOptions Works(bool robotCalled, const std::filesystem::path& saves = {})
{
    FixtureOptions options{.dataFolder = saves};
    // Storing the key before the game starts brings the robot up already called; without it, the
    // plates have to do the calling.
    if (robotCalled)
        options.saved.emplace_back(SaveKeyUtility::Robo, "true");
    return options;
}

SceneObject& Bay()
{
    // The scene must hold at least one SwitchCallRobo, since front() of an empty vector is
    // undefined.
    return *FindAll<SwitchCallRobo>().front()->robo;
}

/// The parked robot, which the player rides like any other ride.
VehicleChanger& Parked()
{
    // Inactive objects must be searched too: the bay is off until the robot is called, and the
    // parked robot is off while its copy is ridden.
    return *Bay().GetInChildren<VehicleChanger>(Inactive::Include);
}

bool IsRidden()
{
    // Mounting swaps two objects, so both are checked: a state with both shown, or both hidden,
    // does not count as ridden. NewObj may be null.
    const SceneObject* copy = Parked().NewObj();
    return copy && copy->IsActive() && !Parked().Object().IsActiveSelf();
}

StridaStepper5& Walker()
{
    // Needs NewObj to be set, so the tests fetch the walker after GetIn.
    return *Parked().NewObj()->GetInChildren<StridaStepper5>();
}

void SkipCutscene(PlayerGame& game)
{
    game.RunFor(0.3f); // The pause holds input back for a moment.
    game.Tap("Menu");
    game.RunFor(0.5f);
}

/// Mounts the robot from beside its gantry.
void GetIn(PlayerGame& game)
{
    game.Teleport(place::robot.Offset({0, 0, 5}).position);
    game.RunFor(0.3f);
    game.Tap("Mount");
    game.RunFor(0.5f);
}

TEST(Robot, RiddenItWalksWhereTheStickPointsWithFeetTakingTurnsAndStopsSteppingAtRest)
{
    PlayerGame game(Works(true));
    game.RunFor(0.3f);
    GetIn(game);
    ASSERT_EQ(game.State(), VSTATE::Ride);
    ASSERT_TRUE(IsRidden());
    EXPECT_TRUE(UIManager::Instance()->TargetRobo->IsActive()) << "the robot's sight shows while it is ridden";
    StridaStepper5& walker = Walker();
    const Vec3 start = walker.Object().Position();

    game.SetLeftStick({0, 1});
    std::vector<int> lifts(2, 0);
    // Both feet count as docked beforehand, so a foot already raised on the first frame scores a
    // lift.
    std::vector<bool> wasDocked(2, true);
    for (int frame = 0; frame < 6 * 60; ++frame) {
        game.Step();
        for (std::size_t i = 0; i < 2; ++i) {
            const bool docked = walker.engine.steps[i]->dockedState;
            // A lift is the frame on which a foot goes from docked to undocked. The states docked,
            // up, up, docked, up add two.
            lifts[i] += wasDocked[i] && !docked ? 1 : 0;
            wasDocked[i] = docked;
        }
        // The knee has to keep the distance r1 from the limb's base on each frame; ASSERT ends the
        // test at the first stretch instead of repeating the failure for hundreds of frames.
        for (auto* limb : walker.Object().GetAllInChildren<strida::StridaSkelLimb1>())
            ASSERT_NEAR(Distance(limb->basePos, limb->elbow), limb->r1, 1e-3f) << "a thigh stretched";
    }
    const float walked = Length(Horizontal(walker.Object().Position() - start));
    EXPECT_GT(walked, 6.0f);
    EXPECT_GE(lifts[0], 3);
    EXPECT_GE(lifts[1], 3);
    // Feet in turn can differ by one when the walk ends between them: 5 and 4 pass, 6 and 4 do
    // not.
    EXPECT_LE(std::abs(lifts[0] - lifts[1]), 1) << "the feet take turns";

    game.SetLeftStick({});
    // Three seconds let the last step finish before the place and both feet are sampled; two more
    // show whether the body drifts.
    game.RunFor(3);
    const Vec3 stopped = walker.Object().Position();
    const std::vector<bool> planted{walker.engine.steps[0]->dockedState, walker.engine.steps[1]->dockedState};
    game.RunFor(2);
    EXPECT_LT(Distance(walker.Object().Position(), stopped), 0.1f) << "at rest it stands";
    EXPECT_TRUE(planted[0] && planted[1]);

    game.Tap("Mount");
    game.RunFor(0.5f);
    EXPECT_EQ(game.State(), VSTATE::Normal);
    EXPECT_FALSE(IsRidden());
    EXPECT_TRUE(Parked().Object().IsActive());
    EXPECT_FALSE(UIManager::Instance()->TargetRobo->IsActive());
    // Measured against where the walker stopped, not the gantry, so the parked object must have
    // been brought along.
    EXPECT_LT(Length(Horizontal(Parked().Object().Position() - stopped)), 1.0f) << "parked where it stood";
}

TEST(Robot, RunsWithHumanAndCrouchesThenJumpsWithJump)
{
    PlayerGame game(Works(true));
    game.RunFor(0.3f);
    GetIn(game);
    StridaStepper5& walker = Walker();
    game.SetLeftStick({0, 1});
    game.RunFor(4); // Out from under the gantry.
    game.SetLeftStick({});
    game.RunFor(2);
    const float standing = walker.Object().Position().y;

    // Holding Jump lowers the body and letting go springs it, so the button stays down for 1.5 s
    // before the release.
    game.Press("Jump");
    game.RunFor(1.5f);
    EXPECT_LT(walker.Object().Position().y, standing - 0.2f) << "it crouches";
    game.Release("Jump");
    float highest = 0;
    // The peak is sought frame by frame, since one longer run would show just the height at its
    // end.
    for (int frame = 0; frame < 60; ++frame) {
        game.Step();
        highest = std::max(highest, walker.Object().Position().y);
    }
    EXPECT_GT(highest, standing + 0.3f) << "and jumps";
    game.RunFor(3);
    EXPECT_NEAR(walker.Object().Position().y, standing, 0.3f) << "and lands on its feet";

    // Human stays down to the end of the test, so the speed read after 2 s is the running one.
    game.Press("Human");
    game.SetLeftStick({0, 1});
    game.RunFor(2);
    const float running = Length(Horizontal(walker.bodyRigid->Velocity()));
    EXPECT_GT(running, 3.5f) << "running is faster than walking";
}

TEST(Robot, ItsGunKnocksDownWhatItAimsAt)
{
    PlayerGame game(Works(true));
    game.RunFor(0.3f);
    GetIn(game);
    StridaStepper5& walker = Walker();
    game.SetLeftStick({0, 1});
    game.RunFor(4);
    game.SetLeftStick({});
    game.RunFor(2);

    // The walker faces along its local x, not z. Flattening and normalising put the wall 14 units
    // off at the body's height, however the body leans.
    const Vec3 ahead = Normalized(Horizontal(walker.Object().Rotation() * Vec3(1, 0, 0)));
    SceneObject& wall = NewObject("Wall");
    wall.SetPose(walker.Object().Position() + ahead * 14.0f, LookRotation(ahead));
    wall.Add<BoxCollider>().size = {16, 12, 1};
    auto& target = MakeDestructible(wall, {.durability = 1});
    game.Step();
    const float before = target.HP;
    // Attack is not released, so the firing goes on through the wait for the break below.
    game.Press("Attack");
    game.RunFor(1.5f);
    EXPECT_LT(target.HP, before) << "the shots land";
    ASSERT_TRUE(game.RunUntil([&] { return target.HasBreak(); }, 10)) << "and bring it down";
}

TEST(Robot, ItsPlatesCallItForGoodEvenWhenTheCutsceneIsSkipped)
{
    // Declared outside the block so that the folder outlives the first game and serves the second.
    const TemporaryFolder saves;
    {
        PlayerGame game(Works(false, saves.Path()));
        game.RunFor(0.3f);
        EXPECT_FALSE(Bay().IsActiveSelf());
        // Crates cover the plates from index 1 on, which leaves plate 0 for the player, whose
        // arrival completes the set and starts the timeline.
        for (std::size_t i = 1; i < place::robotPlates.size(); ++i)
            NewObject("Crate").Add<BoxCollider>().Object().SetPosition(place::robotPlates[i].position + axis::up);
        game.Teleport(place::robotPlates[0].position);
        ASSERT_TRUE(game.RunUntil([] { return CityTimelineManager::Instance()->IsTimelinePlaying(); }, 5));
        SkipCutscene(game);
        EXPECT_FALSE(CityTimelineManager::Instance()->IsTimelinePlaying());
        EXPECT_TRUE(Bay().IsActiveSelf()) << "the robot has come";
    }
    // Works gets false again, so the robot's presence here has to come from what the first game
    // saved.
    PlayerGame later(Works(false, saves.Path()));
    later.RunFor(0.3f);
    EXPECT_TRUE(Bay().IsActiveSelf()) << "and is still there after a restart";
}

TEST(TimePortal, TheDeerAndADogKeyedBodyOpenIt)
{
    PlayerGame game(Works(false));
    game.RunFor(0.3f);
    const Ref<SwitchTimeTravel> portal = FindAll<SwitchTimeTravel>().front();
    game.Teleport(place::timePortalPlates[0].position);
    game.RunFor(3);
    EXPECT_FALSE(portal->FinishedTimeline) << "the dog's plate is still up";

    SceneObject& dog = NewObject("Dog's Body");
    dog.Add<BoxCollider>().size = Vec3(1);
    dog.Add<SwitchKey>().KeyType = SwitchKeyType::Dog;
    // The body is one unit high, so raising its centre by half a unit rests it on the plate.
    dog.SetPosition(place::timePortalPlates[1].position + axis::up * 0.5f);
    ASSERT_TRUE(game.RunUntil([&] { return CityTimelineManager::Instance()->IsTimelinePlaying(); }, 5));
    SkipCutscene(game);
    EXPECT_TRUE(portal->portal->IsActive());
    EXPECT_TRUE(SaveStore().Load(SaveKeyUtility::TimeTravelOpened, false));
}

TEST(ShowingRooms, ThreeKeysOpenARoomForGood)
{
    const TemporaryFolder saves;
    // Half the room's depth plus 1.9 along z: a depth of 10 would give 6.9.
    const city::Place doorway = place::showingRooms[1].Offset({0, 0, place::showingRoomInside.z / 2 + 1.9f});
    {
        PlayerGame game(Works(false, saves.Path()));
        game.RunFor(0.3f);
        KeyManager::GetKey(3);
        game.Teleport(doorway.position);
        game.RunFor(0.5f);
        game.Tap("Mount");
        game.RunFor(0.2f);
        KeyManager& keys = *KeyManager::Instance();
        ASSERT_TRUE(keys.ShowingCheckPanel->IsActive());
        EXPECT_EQ(Time().Scale(), 0.0f);
        EXPECT_TRUE(keys.More3->IsActive());
        // Unlock takes no argument; it opens the room at whose doorway the panel came up, here
        // ShowingBoots.
        keys.Unlock();
        game.RunFor(0.3f);
        // The fallback of -1 tells a missing entry from a stored 0, which means that the three
        // keys were spent.
        EXPECT_EQ(SaveStore().Load(SaveKeyUtility::KeyCount, -1), 0);
        EXPECT_FALSE(keys.ShowingDictionary[ZoneType::ShowingBoots].LockedObject->IsActiveSelf());
    }
    PlayerGame later(Works(false, saves.Path()));
    later.RunFor(0.3f);
    KeyManager& keys = *KeyManager::Instance();
    EXPECT_FALSE(keys.ShowingDictionary[ZoneType::ShowingBoots].LockedObject->IsActiveSelf());
    EXPECT_TRUE(keys.ShowingDictionary[ZoneType::ShowingBoots].UnlockedObject->IsActiveSelf());
    // A second room still locked shows that the save opened one room and not the whole set.
    EXPECT_TRUE(keys.ShowingDictionary[ZoneType::ShowingFlight].LockedObject->IsActiveSelf());
}

} // namespace
} // namespace vorrel
