/*
 * Runs bodies through the frames of a TestWorld and checks their speed, their resting place and
 * whether they sleep or wake. Physics advances in steps of 0.02 s while a default frame lasts 1/60
 * s, so the two do not line up, and the position an object shows is smoothed between steps. Much
 * here turns on what happens when code moves an object between steps. Crates fall; floaters keep
 * their height.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/queries.h"
#include "engine/scene/find.h"
#include "support/physics_props.h"
#include "support/test_world.h"

namespace vorrel {
namespace {

using namespace props;

// The parts add up to 6. Force gives 6 / 3 kg * 0.02 s = 0.04 and torque 6 / 2 * 0.02 = 0.06;
// Acceleration leaves out mass and inertia, Impulse leaves out the time, and VelocityChange leaves
// out both.
TEST(PhysicsBody, ForceModesAddUpAndLastOneStep)
{
    // A cube of 2 m and 3 kg has an inertia of 2.
    for (auto [mode, speed, spin] : {std::tuple{ForceMode::Force, 0.04f, 0.06f},
                                     {ForceMode::Acceleration, 0.12f, 0.12f},
                                     {ForceMode::Impulse, 2.0f, 3.0f},
                                     {ForceMode::VelocityChange, 6.0f, 6.0f}}) {
        TestWorld world;
        Rigidbody& body = Floater({}, Vec3(2.0f));
        body.SetMass(3.0f);
        for (float part : {2.0f, 4.0f}) {
            body.AddForce(axis::right * part, mode);
            body.AddTorque(axis::up * part, mode);
        }
        // This is 25 steps, so a force that outlived its step would give up to 25 times the speed.
        world.RunFor(0.5f);
        EXPECT_THAT(body.Velocity(), IsNear(axis::right * speed, 1e-4f)) << int(mode);
        EXPECT_THAT(body.AngularVelocity(), IsNear(axis::up * spin, 1e-4f)) << int(mode);
    }
}

TEST(PhysicsBody, PushingTheNoseRightTurnsItRightAtACappedSpin)
{
    TestWorld world;
    Rigidbody& body = Floater({});
    body.AddForceAt(axis::right * 50.0f, axis::forward, ForceMode::Impulse);
    world.RunFor(0.1f);
    EXPECT_THAT(body.AngularVelocity(), IsNear(axis::up * 7.0f, 1e-3f));
    // At 7 rad/s a step turns the body by 8 degrees, so 0.1 s gives 40, or 32 with one step less.
    // The tolerance allows about a step either way.
    EXPECT_NEAR(Heading(body.Object().Forward()), 32.0f, 9.0f);
}

TEST(PhysicsBody, AFallFromAKilometreEndsAsleepOnTheThinnestGround)
{
    for (bool isSheet : {false, true}) {
        TestWorld world;
        isSheet ? void(Sheet()) : void(Floor());
        // With gravity near 9.8 and no drag it lands at about 140 m/s, or 2.8 m in a step. That is
        // many times its own size, so testing for overlap only at the end of each step could miss
        // the ground altogether.
        Rigidbody& small = Crate({3, 1000, 0}, Vec3(0.2f));
        small.Object().SetEulerAngles({20, 30, 40});
        Rigidbody& pair = Crate({-3, 1000, 0});
        pair.Object().AddChild("Second", axis::right).Add<BoxCollider>();
        world.RunFor(25.0f);
        EXPECT_NEAR(small.Object().Position().y, 0.1f, 0.02f) << isSheet;
        EXPECT_NEAR(pair.Object().Position().y, 0.5f, 0.02f) << isSheet;
        EXPECT_TRUE(small.IsSleeping() && pair.IsSleeping()) << isSheet;
    }
}

TEST(PhysicsBody, ASleeperFallsWhenItsSupportGoes)
{
    const std::function<void(SceneObject&)> removals[] = {
        [](SceneObject& shelf) { shelf.DestroyLater(); },
        [](SceneObject& shelf) {
            shelf.SetPosition({50, 0, 0});
        },
        [](SceneObject& shelf) { // Slid away in small moves, each of which looks the world up, between two steps.
            // The shelf ends 6 m away, spanning x from 4 to 8, though no single move of 0.25 m
            // takes it from under the crate. The raycast makes each move count on its own.
            for (int move = 1; move <= 24; ++move) {
                shelf.SetPosition({0.25f * float(move), 0, 0});
                physics::Raycast({{0, 10, 0}, axis::down}, 20.0f);
            }
        },
        [](SceneObject& shelf) { shelf.SetLocalScale(Vec3(0.01f)); },
        [](SceneObject& shelf) { shelf.Get<Collider>()->SetTrigger(true); },
        [](SceneObject& shelf) { shelf.Add<Rigidbody>(); },
        [](SceneObject& shelf) {
            // The shelf has no body, so the first one found is the crate.
            shelf.Get<Collider>()->IgnoreCollision(*FindFirst<Rigidbody>()->Object().Get<Collider>());
        },
    };
    for (const auto& remove : removals) {
        TestWorld world;
        SceneObject& shelf = Block({}, {4, 1, 4}).Object();
        // Off centre, so that the shelf shrunk to 4 cm round the origin no longer reaches under
        // it.
        Rigidbody& crate = Crate({1, 1, 1});
        ASSERT_TRUE(world.RunUntil([&] { return crate.IsSleeping(); }));
        remove(shelf);
        world.RunFor(1.0f);
        EXPECT_LT(crate.Object().Position().y, -2.0f) << &remove - removals;
    }
}

// A collider without a body that code moves, like a hit box that an animation carries, shoves a crate out of its way,
// whether the crate is awake or asleep when it comes.
TEST(PhysicsBody, AColliderWithoutABodyShovesWhatItIsMovedInto)
{
    for (const bool isAsleep : {false, true}) {
        TestWorld world;
        Floor();
        Rigidbody& crate = Crate({0, 0.5f, 0});
        SceneObject& pusher = Block({-3, 0.5f, 0}, {1, 0.8f, 1}).Object();
        if (isAsleep) {
            ASSERT_TRUE(world.RunUntil([&] { return crate.IsSleeping(); }));
        }
        // The pusher goes 3 m in all and ends at x = 0 with its face at 0.5, which leaves a crate
        // shoved clear of it at about 1.
        for (int frame = 1; frame <= 60; ++frame) {
            pusher.SetPosition({-3.0f + 0.05f * float(frame), 0.5f, 0});
            world.RunFrames(1);
        }
        EXPECT_GT(crate.Object().Position().x, 0.4f) << isAsleep;
    }
}

// Many supports moved at once, the widest among them, in one search before the solve.
TEST(PhysicsBody, EverySleeperFallsWhenManySupportsSlideAwayTogether)
{
    TestWorld world;
    std::vector<SceneObject*> shelves;
    std::vector<Rigidbody*> crates;
    for (int i = 0; i < 6; ++i) {
        const float x = float(i) * 5.0f;
        shelves.push_back(&Block({x, 0, 0}, {i == 3 ? 4.5f : 2.0f, 1, 2}).Object());
        crates.push_back(&Crate({x, 1, 0}));
    }
    ASSERT_TRUE(world.RunUntil([&] { return std::ranges::all_of(crates, &Rigidbody::IsSleeping); }));
    // The shelves are 2 deep, so they now start at z = 0.6, just past the crates' edge at 0.5.
    for (SceneObject* shelf : shelves)
        shelf->SetPosition(shelf->Position() + axis::forward * 1.6f); // Not so far that it counts as a jump.
    world.RunFor(1.0f);
    for (const Rigidbody* crate : crates)
        EXPECT_LT(crate->Object().Position().y, -2.0f) << crate->Object().Position().x;
}

TEST(PhysicsBody, FramesShowEvenMotionThatTurningByCodeAndPausesDoNotDisturb)
{
    TestWorld world;
    Rigidbody& body = Floater({});
    body.SetVelocity(axis::right * 6.0f);
    world.RunFrames(3);
    for (int frame = 0; frame < 30; ++frame) {
        const float before = body.Object().Position().x;
        body.Object().SetRotation(Yaw(float(frame)));
        // At 6 m/s a step covers 0.12 m and some frames hold no step, so an even 0.1 m a frame
        // comes only from smoothing, which the turn above must not restart.
        world.RunFrames();
        EXPECT_NEAR(body.Object().Position().x - before, 0.1f, 1e-3f);
        EXPECT_NEAR(Heading(body.Object().Forward()), float(frame), 0.01f);
    }
    Time().SetScale(0.0f);
    const Vec3 paused = body.Object().Position();
    world.RunFor(1.0f);
    EXPECT_EQ(body.Object().Position(), paused);

    // Moved while time stands still; the velocity must survive both, for 6 m in the second that
    // follows. The tolerance is a little over one step of 0.12 m.
    body.Object().SetPosition({0, 9, 0});
    Time().SetScale(1.0f);
    world.RunFor(1.0f);
    EXPECT_THAT(body.Object().Position(), IsNear(Vec3(6, 9, 0), 0.15f));
}

TEST(PhysicsBody, ANestedBodyFollowsItsParentOnlyWhenCodeMovesThat)
{
    TestWorld world;
    Rigidbody& child = Floater({0, 5, 0});
    Rigidbody& parent = Floater({});
    child.Object().SetParent(&parent.Object());
    parent.SetVelocity(axis::right);
    parent.SetAngularVelocity(axis::forward);
    world.RunFor(4.0f);
    EXPECT_THAT(child.Object().Position(), IsNear(Vec3(0, 5, 0), 1e-3f));

    parent.Object().SetPosition(parent.Object().Position() + Vec3(0, 0, 10));
    world.RunFor(0.5f);
    EXPECT_THAT(child.Object().Position(), IsNear(Vec3(0, 5, 10), 1e-3f));
}

TEST(PhysicsBody, AKinematicBodyPushesAtItsOwnSpeedAtAnyFrameRate)
{
    for (int rate : {30, 60, 144}) {
        TestWorld world;
        Rigidbody& pusher = Crate({});
        pusher.SetKinematic(true);
        Rigidbody& crate = Floater({2, 0, 0});
        for (int frame = 1; frame <= rate; ++frame) {
            world.RunFrame(1.0 / rate);
            // A frame holds one or two steps at 30 a second and often none at 144, so the speed
            // has to come from distance over time and not from the last frame's move.
            pusher.Object().SetPosition(axis::right * 4.0f * Time().Now());
        }
        EXPECT_THAT(pusher.Velocity(), IsNear(axis::right * 4.0f, 0.01f)) << rate;
        EXPECT_NEAR(crate.Velocity().x, 4.0f, 0.5f) << rate;
        EXPECT_GT(crate.Object().Position().x, 4.7f) << rate;
    }
}

TEST(PhysicsBody, EachColliderOfABodyKeepsItsOwnLayer)
{
    TestWorld world;
    Block({0, -0.5f, 0}, {9, 1, 9}, Layer::EnemyHitCollider);
    Rigidbody& body = Crate({0, 3, 0});
    // The foot's box hangs 1 m below the body's. With the body at rest at 0.5 it lies wholly
    // inside the ground, which its layer does not meet; if it took the body's layer, the body
    // would stop at 1.5.
    SceneObject& foot = body.Object().AddChild("Foot", axis::down);
    foot.SetLayer(Layer::EnemyRagdoll);
    foot.Add<BoxCollider>();
    world.RunFor(2.0f);
    EXPECT_NEAR(body.Object().Position().y, 0.5f, 0.02f);
}

TEST(PhysicsBody, AHeapFallsTheSameWayInEveryRun)
{
    std::vector<std::unique_ptr<char[]>> clutter; // Gives the second run other addresses.
    const auto run = [&] {
        // Nothing here seeds Random(), so the runs can agree only if each new TestWorld starts it
        // afresh.
        TestWorld world;
        Floor();
        std::vector<Rigidbody*> crates;
        for (int i = 0; i < 40; ++i) {
            crates.push_back(
                &Crate({Random().Range(-1.0f, 1.0f), 1.0f + float(i) * 0.6f, Random().Range(-1.0f, 1.0f)}, Vec3(0.5f)));
            clutter.push_back(std::make_unique<char[]>(clutter.size() * 24 + 1));
        }
        world.RunFor(3.0f);
        std::vector<Vec3> positions;
        for (const Rigidbody* crate : crates)
            positions.push_back(crate->Object().Position());
        return positions;
    };
    // Compared without a tolerance: a solver that took contacts in order of address would soon
    // drift apart in a heap.
    EXPECT_EQ(run(), run());
}

} // namespace
} // namespace vorrel
