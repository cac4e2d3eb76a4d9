/*
 * Exercises four props: a cow lifted by timed jets, a wall of dog arms, a robot arm that keeps
 * beyond a player who leaves its site, and a trigger that spawns an effect. The long jet test
 * checks flags and heights against a timeline measured from one start time. BuildingSite lays out
 * the robot and lets the area run before the player is assigned, and the touch test drops a tagged
 * and an untagged crate into one volume.
 */
#include "engine/scene/find.h"
#include "engine/time/clock.h"
#include "game/core/update_manager.h"
#include "game/mechanisms/props/developing_area.h"
#include "game/mechanisms/props/dog_arm.h"
#include "game/mechanisms/props/milk_fly.h"
#include "game/mechanisms/props/touch_and_effect.h"

#include "support/physics_props.h"
#include "support/test_world.h"

namespace vorrel {
namespace {

using namespace props;

/// A crate with a jet cow's rule: one teat that pushes straight up.
MilkFly& JetCrate(const Vec3& at, Rigidbody*& body)
{
    body = &Crate(at, Vec3(0.5f));
    auto& cow = body->Object().Add<MilkFly>();
    cow.moveByPhysics = true;
    cow.body = *body;
    SceneObject& top = body->Object().AddChild("Teat");
    SceneObject& angle = body->Object().AddChild("Teat Angle", axis::up);
    // One unit above the teat, so the pair gives the direction of the push. chikubis, forces and
    // particles each get one entry for this teat and must stay in step.
    cow.chikubis.push_back({top, angle});
    cow.forces.push_back(6.0f);
    auto& jet = top.Add<ParticleSystem>();
    jet.loops = true;
    jet.Stop();
    cow.particles.emplace_back(jet);
    return cow;
}

TEST(JetCow, JetsAfterItsIntervalFlies15SecondsAboutFiveMetresAndRestsBeforeTheNext)
{
    TestWorld world;
    Floor();
    Rigidbody* body = nullptr;
    MilkFly& cow = JetCrate({0, 0.25f, 0}, body);
    body->SetDrag(1.5f, 1.0f); // As the air slows a limp cow.
    cow.milkIntervalMin = cow.milkIntervalMax = 8.0f;
    const float start = Time().Now();
    // Runs to a moment counted from start, not for a span, so that frame rounding does not add up
    // over the 31 s.
    const auto runTo = [&](float seconds) { world.RunFor(seconds - (Time().Now() - start)); };

    runTo(7.9f);
    EXPECT_FALSE(cow.particles.front()->IsPlaying());
    runTo(8.2f);
    EXPECT_TRUE(cow.particles.front()->IsPlaying()) << "the milk comes at 8 s";
    EXPECT_FALSE(cow.pushMilk) << "and pushes 0.3 s later";
    EXPECT_LT(body->Object().Position().y, 0.3f);
    float lowest = 100.0f, highest = 0.0f;
    runTo(12.0f);
    // Samples from 12 s to 23 s, after the climb and before the push ends at 8 + 0.3 + 15 = 23.3
    // s.
    for (int frame = 0; frame < 60 * 11; ++frame) {
        world.RunFrames();
        lowest = std::min(lowest, body->Object().Position().y);
        highest = std::max(highest, body->Object().Position().y);
    }
    EXPECT_TRUE(cow.pushMilk);
    EXPECT_GT(lowest, 1.5f) << "it stays up while it jets";
    EXPECT_LT(highest, 8.5f) << "held about five metres";
    runTo(23.4f);
    EXPECT_FALSE(cow.pushMilk) << "the flight lasts 15 s";
    EXPECT_FALSE(cow.particles.front()->IsPlaying());
    // The interval ran for the 0.3 s before the push and runs on from its end, so the next milk is at 31 s.
    runTo(30.9f);
    EXPECT_FALSE(cow.particles.front()->IsPlaying());
    EXPECT_LT(body->Object().Position().y, 0.3f) << "back on the ground";
    // At 23.3 s there are 8 - 0.3 = 7.7 s of the interval left, so the milk starts at 31.0 s,
    // between the previous check and this one.
    runTo(31.2f);
    EXPECT_TRUE(cow.particles.front()->IsPlaying());
}

TEST(JetCow, ItsJetsPushUpBelowFiveMetresAndDownAboveThem)
{
    TestWorld world;
    for (const auto& [height, rises] : {std::pair{2.0f, true}, {8.0f, false}}) {
        Rigidbody* body = nullptr;
        MilkFly& cow = JetCrate({0, height, 0}, body);
        // Without gravity the jet alone moves the crate, so a rise or a fall shows which way it
        // pushes.
        body->SetUseGravity(false);
        world.RunFrames();
        cow.StartJet();
        world.RunFor(0.5f);
        EXPECT_EQ(body->Object().Position().y > height, rises) << "from " << height;
        body->Object().DestroyLater();
        world.RunFrames();
    }
}

TEST(DogArms, PunchTwoAtATimeAndOneWhenBothDrawsAgree)
{
    TestWorld world;
    auto& wall = NewObject("Wall").Add<DogArm>();
    for (int i = 0; i < 3; ++i)
        wall.Arms.push_back(wall.Object().AddChild("Arm"));
    std::set<int> counts;
    // Enough cycles for both outcomes to turn up; the set would also show a stray 0 or 3.
    for (int cycle = 0; cycle < 40; ++cycle) {
        world.RunFor(wall.interval);
        counts.insert(wall.ShownCount());
    }
    EXPECT_EQ(counts, (std::set<int>{1, 2}));

    auto& empty = NewObject("Bare Wall").Add<DogArm>();
    world.RunFor(2.0f);
    EXPECT_EQ(empty.ShownCount(), 0) << "a wall without arms only waits";
}

/// An area of radius 5 at the origin, its robot, and a stand-in for the player's hit box.
struct BuildingSite {
    TestWorld world;
    DevelopingArea* area = nullptr;
    SceneObject& player = NewObject("Hit Box");
    SceneObject& base = NewObject("Base");
    // A child of the base, so it moves along with it, while the column is separate and has to be
    // placed by the area.
    SceneObject& top = base.AddChild("Upper Arm", {0, 1.5f, 0});
    SceneObject& column = NewObject("Column");

    BuildingSite()
    {
        NewObject("UpdateManager").Add<UpdateManager>();
        SceneObject& site = NewObject("Site");
        site.SetLocalScale({10, 1, 10});
        area = &site.Add<DevelopingArea>();
        area->developper = base;
        area->topArm = top;
        area->buttomArm = column;
        area->lookTarget = site.AddChild("Home", {0, 0, 0});
        base.SetPosition({3, 0, 0});
        column.SetPosition({3, 0.4f, 0});
        // Lets the area settle its radius, half of the 10 m scale, and its arm height, the
        // column's 0.4, before it has a player to follow.
        world.RunFrames(2);
        area->vHitBox = player;
    }
};

TEST(RobotArm, StaysWhileThePlayerIsInsideAndKeepsTwoMetresBeyondOnceOutside)
{
    BuildingSite site;
    EXPECT_FLOAT_EQ(site.area->r, 5.0f);
    EXPECT_FLOAT_EQ(site.area->armY, 0.4f);
    // sqrt(9 + 4) is about 3.6 m from the centre, inside the radius of 5.
    site.player.SetPosition({-3, 0, 2});
    site.world.RunFor(2.0f);
    EXPECT_THAT(site.base.Position(), IsNear(Vec3(3, 0, 0), 1e-4f)) << "inside, it stays";

    // 10 m out from the centre, so the base goes to 10 + 2 = 12 on the same line.
    site.player.SetPosition({0, 0, 10});
    site.world.RunFor(6.0f);
    EXPECT_THAT(site.base.Position(), IsNear(Vec3(0, 0, 12), 0.1f)) << "outside, 2 m beyond the player";
    const Vec3 topAngles = site.top.LocalEulerAngles();
    EXPECT_NEAR(topAngles.x, 0.0f, 0.01f);
    EXPECT_NEAR(topAngles.z, 0.0f, 0.01f);
    // DeltaAngle takes care of the wrap, so -179 and 181 count as the same angle.
    EXPECT_NEAR(std::abs(DeltaAngle(topAngles.y, 180.0f)), 0.0f, 1.0f) << "the upper arm turns to face home";
    EXPECT_THAT(site.column.Position(), IsNear(site.top.Position() * Vec3(1, 0, 1) + Vec3(0, 0.4f, 0), 1e-3f))
        << "the lower arm stands under the upper one at its own height";
}

struct Splash : Component {};

TEST(TouchTrigger, SetsItsEffectOffAtTheNearestPointOfWhatOfItsTagTouchesIt)
{
    TestWorld world;
    BoxCollider& volume = Block({0, 0.5f, 0}, {4, 1, 4}, Layer::Zone);
    volume.SetTrigger(true);
    auto& touch = volume.Object().Add<TouchAndEffect>();
    touch.targetTag = "Player";
    touch.effectObj = Template("Splash", [](SceneObject& root) { root.Add<Splash>(); });
    // The underside falls from 3.75 to the volume's top at 1, which takes about 0.75 s under
    // normal gravity, so the touch comes within the second run below.
    Rigidbody& tagged = Crate({0, 4, 0}, Vec3(0.5f));
    tagged.Object().tag = "Player";
    // Falls into the same volume without the tag and must leave no splash.
    Crate({1.2f, 4, 0}, Vec3(0.5f));
    tagged.Object().SetLayer(Layer::PlayerBody);
    world.RunFor(1.0f);
    const std::vector<Splash*> splashes = FindAll<Splash>();
    ASSERT_EQ(splashes.size(), 1u) << "only what has the tag";
    EXPECT_NEAR(splashes.front()->Object().Position().y, 1.0f, 0.1f)
        << "at the crate's underside, as it came in through the top";
    EXPECT_NEAR(splashes.front()->Object().Position().x, 0.0f, 0.3f);
}

} // namespace
} // namespace vorrel
