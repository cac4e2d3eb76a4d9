/*
 * Puts the deer's puppet through its states and checks both the limbs and the skeleton that
 * follows them. Most tests go limp first, then push or move the puppet and compare it with the
 * deer's bones. The later ones keep it active, to see it walk, fall, get up and grow. Heights,
 * gaps and speeds are compared with tolerances, since the simulation settles only roughly.
 */
#include "engine/physics/physics_stats.h"
#include "kits/puppet/puppet_fixture.h"

namespace vorrel {
namespace {

using PuppetBody = PuppetFixture;

TEST_F(PuppetBody, IsSimulatedOnlyWhenEnabledAndDeadOrActive)
{
    using enum Puppet::State;
    using enum Puppet::Mode;
    // One puppet goes through all the rows in turn, so the changes between them are tested too;
    // the last row must take the bodies away again after an active spell.
    for (auto [isEnabled, state, mode, isSimulated] : {std::tuple{true, Alive, Kinematic, false},
                                                       {true, Dead, Kinematic, true},
                                                       {false, Dead, Active, false},
                                                       {true, Alive, Active, true},
                                                       {true, Alive, Kinematic, false}}) {
        puppet.SetEnabled(isEnabled);
        puppet.SetState(state);
        puppet.SetMode(mode);
        world.RunFrames(3);
        EXPECT_EQ(MeasurePhysics().bodies, isSimulated ? int(puppet.limbs.size()) : 0);
    }
}

TEST_F(PuppetBody, GoesLimpFromItsPoseAndVelocityAndTakesAThrowAtOnce)
{
    auto& carrier = body.Add<Rigidbody>();
    body.SetPose({5, 20, 0}, Yaw(90.0f));
    carrier.SetVelocity(axis::right * 6.0f);
    // Pose and velocity are set just before, with no frame between, so the limbs must pick up both
    // at this moment.
    GoLimp();
    puppet.Pelvis().AddForce(axis::forward * 10.0f, ForceMode::VelocityChange);
    EXPECT_EQ(puppet.Object().Children().front(), &puppet.Pelvis().Object());
    EXPECT_THAT(puppet.Limb(deer.neck->name)->Object().Position(), IsNear(deer.neck->Position(), 1e-4f));

    // Keeps the carrier from falling by itself, as the loop now places it.
    carrier.SetKinematic(true);
    for (int frame = 0; frame < 30; ++frame) {
        body.SetPose(PelvisPosition(), Yaw(float(frame))); // Must not drag the limbs along.
        world.RunFrames();
    }
    // After half a second gravity has added 9.8 * 0.5 = 4.9 downwards, while the carrier's 6 and
    // the throw's 10 remain. Had the throw moved the pelvis alone, the other limbs would have
    // slowed it.
    EXPECT_THAT(puppet.Velocity(), IsNear(Vec3(6, -4.9f, 10), 0.5f));
    EXPECT_NEAR(PelvisPosition().z, 4.8f, 0.3f);
    EXPECT_THAT(deer.pelvis->Position(), IsNear(PelvisPosition(), 1e-3f));
    EXPECT_THAT(deer.neck->Position(), IsNear(puppet.Limb(deer.neck->name)->Object().Position(), 0.02f));
}

TEST_F(PuppetBody, MapsByItsWeightSparesALooseHeadAndGivesThePoseBack)
{
    const Vec3 rest = deer.pelvis->Position();
    const Quat neckAtRest = deer.neck->LocalRotation();
    props::Floor();
    GoLimp();
    // Moves the puppet away from the rest pose, so that the weights give different results.
    puppet.Pelvis().AddForce(axis::right * 4.0f, ForceMode::VelocityChange);
    deer.head->SetParent(nullptr);
    deer.head->SetPose({9, 9, 9}, Yaw(30.0f));
    for (float weight : {0.0f, 0.5f, 1.0f}) {
        puppet.mappingWeight = weight;
        world.RunFor(0.5f);
        // Weight 0 leaves the bone at rest, 0.5 puts it halfway and 1 puts it on the limb.
        EXPECT_THAT(deer.pelvis->Position(), IsNear(Lerp(rest, PelvisPosition(), weight), 1e-3f));
    }
    // The head no longer hangs below the skeleton, so the mapping must leave it where it was put.
    EXPECT_EQ(deer.head->Position(), Vec3(9));
    EXPECT_EQ(deer.head->Rotation(), Yaw(30.0f));

    puppet.SetState(Puppet::State::Alive);
    world.RunFrames(2);
    // Still well away after two frames: the pose is blended back, not snapped.
    EXPECT_GT(Distance(deer.pelvis->Position(), rest), 0.5f);
    world.RunFor(0.5f);
    EXPECT_THAT(deer.pelvis->Position(), IsNear(rest, 1e-4f));
    EXPECT_EQ(deer.neck->LocalRotation(), neckAtRest);
}

TEST_F(PuppetBody, ThrowsTurnsAndAFallFromTheSkyLeaveItWholeAndItFallsAsleep)
{
    props::Sheet(2000.0f);
    GoLimp();
    Rigidbody& pelvis = puppet.Pelvis();
    for (float force : {5.0f, 15.0f, 40.0f, 8.0f, 12.0f}) {
        // The horizontal part is at most 1 long against 1 upwards, so the throw always rises at 45
        // degrees or more.
        pelvis.AddForce(Normalized(Horizontal(Random().OnUnitSphere()) + axis::up) * force, ForceMode::VelocityChange);
        pelvis.AddTorque(Vec3(force * 100.0f), ForceMode::VelocityChange);
        RunWatched(force / 4.0f);
        // Waits for sleep, but gives up after 360 frames so that a restless body fails instead of
        // hanging the test.
        for (int frame = 0; frame < 60 * 6 && !pelvis.IsSleeping(); ++frame)
            RunWatched();
        EXPECT_TRUE(pelvis.IsSleeping()) << force;

        const Vec3 lying = PelvisPosition();
        const Quat aim = Random().Rotation();
        for (int frame = 0; frame < 6; ++frame) {
            // Turns the resting pelvis by hand, up to 180 degrees over the six frames, which must
            // not fling the body away.
            pelvis.Object().SetRotation(RotateTowards(pelvis.Object().Rotation(), aim, 30.0f));
            RunWatched();
        }
        EXPECT_LT(Distance(PelvisPosition(), lying), 1.5f);
        EXPECT_LT(Length(puppet.Velocity()), 3.0f);
    }
    // Only the pelvis is moved, so the other limbs have to come along or the watched gap shows it.
    // The fall takes about 14 seconds and ends near 140 m/s, more than 2 m a frame, where a body
    // can slip through a floor.
    pelvis.Object().SetPosition({0, 1000, 0});
    RunWatched(20.0f);
    EXPECT_LT(PelvisPosition().y, 1.0f);
    ExpectWholeAndAboveGround();
}

TEST_F(PuppetBody, GrowsWithItsSkeletonWhileLimp)
{
    props::Floor();
    GoLimp();
    const auto span = [&] { return Distance(puppet.Limb(deer.chest->name)->Object().Position(), PelvisPosition()); };
    const float before = span();
    world.RunFor(1.0f);
    // Only the skeleton is scaled; the puppet has to follow by itself.
    deer.model->SetLocalScale(Vec3(2.0f));
    world.RunFor(2.0f);
    EXPECT_NEAR(span(), 2.0f * before, 0.02f);
}

TEST_F(PuppetBody, AnActiveOneWalksOnUntilItIsKnockedOverAndThenGetsUp)
{
    props::Floor();
    std::string story;
    float hardest = 0.0f;
    puppet.lostBalance.Add([&] { story += "down "; });
    puppet.regainedBalance.Add([&] { story += "up"; });
    puppet.collisionImpulse.Add([&](const Collision&, float impulse) { hardest = std::max(hardest, impulse); });
    puppet.SetMode(Puppet::Mode::Active);
    deer.animator->SetFloat("Speed", 6.0f);
    // A thin post in the walker's way, which it passes after some 60 frames and must not fall
    // over.
    props::Block({0, 1, 6}, {0.2f, 2, 0.2f});
    for (int frame = 0; frame < 120; ++frame) {
        body.SetPosition(body.Position() + axis::forward * 0.1f);
        world.RunFrames();
    }
    EXPECT_EQ(story, "");
    EXPECT_THAT(PelvisPosition(), IsNear(deer.pelvis->Position(), 0.3f));

    // Forgets the knocks from the walk, so that only the boulder counts.
    hardest = 0.0f;
    Rigidbody& boulder = props::Floater(body.Position() + Vec3(-3, 1, 0), Vec3(1.5f));
    boulder.SetMass(500.0f);
    boulder.SetVelocity(axis::right * 10.0f);
    world.RunFor(0.5f);
    // Taken away so that it cannot pin the puppet down while it gets up.
    boulder.Object().DestroyLater();
    EXPECT_EQ(puppet.GetBalance(), Puppet::Balance::Down);
    EXPECT_GT(hardest, 100.0f);
    EXPECT_TRUE(world.RunUntil([&] { return puppet.GetBalance() == Puppet::Balance::Standing; }));
    EXPECT_EQ(story, "down up");
    // It stands up where it was thrown, not back on the line it walked along.
    EXPECT_GT(deer.pelvis->Position().x, 2.0f);
}

TEST_F(PuppetBody, StaysWholeWhileItAndItsSkeletonGrowFiftyEightTimesBiteByBite)
{
    props::Floor();
    puppet.SetMode(Puppet::Mode::Active);
    const auto span = [&] { return Distance(puppet.Limb(deer.chest->name)->Object().Position(), PelvisPosition()); };
    world.RunFor(0.5f);
    const float before = span();
    float scale = 1.0f;
    // 1.5 to the tenth power is about 57.7. Skeleton and puppet are scaled together here, unlike
    // in the test where only the skeleton grows.
    for (int bite = 0; bite < 10; ++bite) {
        scale *= 1.5f;
        deer.model->SetLocalScale(Vec3(scale));
        puppet.Object().SetLocalScale(Vec3(scale));
        world.RunFor(0.5f);
    }
    GoLimp();
    RunWatched(3.0f);
    EXPECT_NEAR(span(), scale * before, 0.05f * scale * before);
    for (const auto& limb : puppet.limbs)
        EXPECT_TRUE(IsFinite(limb->body->Velocity())) << limb->Object().name;
    EXPECT_GT(PelvisPosition().y, 0.0f);
}

} // namespace
} // namespace vorrel
