#include "engine/physics/rigidbody.h"
#include "game/core/update_manager.h"
#include "game/mechanisms/walking/strida_mix.h"
#include "game/mechanisms/walking/strida_ragdoll_switch.h"

#include "support/test_world.h"

namespace vorrel::strida {
namespace {

class Ragdolls : public testing::Test {
protected:
    TestWorld world;
    UpdateManager& manager = NewObject("Scheduler").Add<UpdateManager>();
};

TEST_F(Ragdolls, AMixerShowsTheProceduralPoseAtOneAndTheEarlierPoseAtZero)
{
    for (const auto& [progress, expected] :
         {std::pair{1.0f, Vec3(4, 0, 0)}, {0.0f, Vec3(0, 1, 0)}, {0.5f, Vec3(2, 0.5f, 0)}}) {
        SceneObject& root = NewObject("Walker");
        SceneObject& part = root.AddChild("Part");
        part.Add<Rigidbody>().SetKinematic(true);
        auto& mixer = root.Add<StridaMix>();
        mixer.displaceState1 = {0, 1, 0};
        mixer.restore1StateInUpdate = false;
        world.RunFrames(3);
        mixer.progress = progress;
        part.SetLocalPosition({}); // The pose early in the pass,
        mixer.storeState1();
        part.SetLocalPosition({4, 0, 0}); // and the one the walking parts then give it.
        mixer.tick(0);
        EXPECT_THAT(part.LocalPosition(), IsNear(expected, 1e-4f)) << "progress " << progress;
        root.DestroyLater();
        world.RunFrames();
    }
}

TEST_F(Ragdolls, PartsHeldBeforeAnyRagdollEndedStayWhereTheyAre)
{
    SceneObject& leg = NewObject("Leg");
    SceneObject& part = leg.AddChild("Shin", {0.3f, -1, 0.2f});
    part.Add<Rigidbody>().SetUseGravity(false);
    auto& ragdoll = leg.Add<StridaRagdollSwitch>();
    ragdoll.canRiseFromRagdoll = true;
    world.RunFrames(3);
    EXPECT_THAT(part.LocalPosition(), IsNear(Vec3(0.3f, -1, 0.2f), 1e-5f));
    EXPECT_TRUE(part.Get<Rigidbody>()->IsKinematic());

    ragdoll.isRagdoll = true;
    world.RunFrames(2);
    EXPECT_FALSE(part.Get<Rigidbody>()->IsKinematic());
    part.SetLocalPosition({1, -2, 0});
    ragdoll.isRagdoll = false;
    world.RunFrames(2);
    part.SetLocalPosition({5, 5, 5});
    world.RunFrames(2);
    EXPECT_THAT(part.LocalPosition(), IsNear(Vec3(1, -2, 0), 1e-3f)) << "held where the ragdoll ended";
}

} // namespace
} // namespace vorrel::strida
