/*
 * Watches the attack flag of a giraffe's animator for 30 s, noting the time whenever it is set,
 * and checks that it lasts one tick and comes back after 2 to 4 s.
 */
#include "engine/animation/animator.h"
#include "engine/time/clock.h"
#include "game/core/update_manager.h"
#include "game/mechanisms/props/giraffe_fight.h"

#include "support/test_world.h"

namespace vorrel {
namespace {

TEST(GiraffeFight, SwingsForOneTickEveryTwoToFourSeconds)
{
    TestWorld world;
    NewObject("UpdateManager").Add<UpdateManager>();
    SceneObject& giraffe = NewObject("Giraffe");
    auto& animator = giraffe.Add<Animator>();
    animator.controller = MakeController({{"Graze"}, {"Fight"}}, {{"Graze", "Fight", {when::Is("attack")}}});
    auto& fight = giraffe.Add<GiraffeFight>();
    world.RunFrames(2);
    ASSERT_EQ(fight.animator.Get(), &animator);

    std::vector<float> swings;
    const float start = Time().Now();
    bool wasOn = false;
    while (Time().Now() - start < 30.0f) {
        world.RunFrames();
        const bool on = animator.GetBool("attack");
        EXPECT_FALSE(on && wasOn) << "set for one tick only";
        if (on)
            swings.push_back(Time().Now());
        wasOn = on;
    }
    // Gaps of 4 s leave room for 7 swings in 30 s, and gaps of 2 s for 15.
    ASSERT_GE(swings.size(), 7u);
    ASSERT_LE(swings.size(), 15u);
    for (std::size_t i = 1; i < swings.size(); ++i) {
        // The slack covers swings being seen at whole frames, slightly off their exact time.
        EXPECT_GE(swings[i] - swings[i - 1], 2.0f - 0.02f);
        EXPECT_LE(swings[i] - swings[i - 1], 4.0f + 0.05f);
    }
}

} // namespace
} // namespace vorrel
