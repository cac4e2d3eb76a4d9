/*
 * Checks three ways of posing bones towards a goal: a limb of two bones solved directly, and a
 * look and a longer chain that work as components over several frames.
 */
#include "kits/ik/chain_ik.h"
#include "kits/ik/look_at_ik.h"
#include "kits/ik/two_bone.h"
#include "support/test_world.h"

namespace vorrel {
namespace {

TEST(Ik, TwoBonesReachWhatTheyCanAndPointAtTheRest)
{
    const Vec3 knee{0, -1, 0};
    const Vec3 shin{0, -2, 0};
    // The bones are 1 and 2 long. The first goal is about 1.87 away and can be met; the second is
    // 5 away, so the limb stretches out straight to 3.
    for (const auto& [goal, reached] : {std::pair{Vec3(0.5f, -1.5f, 1), Vec3(0.5f, -1.5f, 1)}, {{5, 0, 0}, {3, 0, 0}}}) {
        const LimbTurns turns = SolveTwoBones({}, knee, knee + shin, goal, axis::forward);
        // Both turns apply to the rest vectors directly; the lower one is not relative to the
        // upper.
        EXPECT_THAT(turns.upper * knee + turns.lower * shin, IsNear(reached, 0.001f));
        EXPECT_GE((turns.upper * knee).z, -0.001f);
    }
}

TEST(Ik, ALookSettlesOnItsTargetWithinItsLimitAndComesOffAgain)
{
    TestWorld world;
    SceneObject& body = NewObject("Body");
    body.SetRotation(Yaw(90));
    SceneObject& neck = body.AddChild("Neck");
    SceneObject& head = neck.AddChild("Head", axis::up);
    auto& look = body.Add<LookAtIk>();
    look.bones = {neck, head};
    look.target = NewObject("Target");

    // The body faces 90. A bearing of 130 is 40 off and is met; -60 is 150 off, so the head stops
    // 80 short of the body's heading, at 10.
    for (auto [bearing, active, heading] : {std::tuple{130.0f, true, 130.0f}, {-60.0f, true, 10.0f}, {0, false, 90}}) {
        look.target->SetPosition(axis::up + Yaw(bearing) * axis::forward);
        look.active = active;
        world.RunFor(2.0f);
        EXPECT_NEAR(Heading(head.Forward()), heading, 0.5f) << bearing;
    }
}

TEST(Ik, AChainBendsItsTipToTheTarget)
{
    TestWorld world;
    SceneObject* link = &NewObject("Root");
    auto& chain = link->Add<ChainIk>();
    for (int i = 0; i < 5; ++i) {
        link = &link->AddChild("Link", axis::up);
        chain.bones.emplace_back(*link);
    }
    chain.target = NewObject("Target");
    // The target is 3 from the first link, with four lengths of 1 beyond it, so the chain has to
    // bend instead of stretching.
    chain.target->SetPosition({2, 3, 1});
    world.RunFrames(2);
    EXPECT_THAT(link->Position(), IsNear(Vec3(2, 3, 1), 0.05f));
}

} // namespace
} // namespace vorrel
