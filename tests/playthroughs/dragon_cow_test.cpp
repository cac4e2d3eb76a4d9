/*
 * Rides the dragon through a short walk and one leap, checking that the four milk jets and the moo
 * start with the leap and that the jets last until just above the ground.
 */
#include "engine/scene/find.h"
#include "game/vehicles/animals/cow_fly.h"
#include "support/player_game.h"

namespace vorrel {
namespace {

TEST(DragonCow, MoosAndJetsMilkFromEveryTeatForAsLongAsALeapLasts)
{
    ProvingGround game;
    SceneObject& dragon = Instantiate(Resources().FindTemplate("Mounts/Dragon"), {Vec3(1.5f, 0, 0)});
    const CowFly& cow = *dragon.Get<CowFly>();
    ASSERT_EQ(cow.particles.size(), 4u);
    const auto jetting = [&cow] {
        return std::ranges::count_if(cow.particles, [](const Ref<ParticleSystem>& jet) { return jet->IsPlaying(); });
    };
    game.RunFor(0.5f);
    game.Tap("Mount");
    game.SetLeftStick({0, 1});
    game.RunFor(1.0f);
    EXPECT_EQ(jetting(), 0) << "walking is not flying";
    EXPECT_FALSE(cow.moo->IsPlaying());

    game.Tap("Jump");
    ASSERT_TRUE(game.RunUntil([&] { return dragon.Position().y > 1.0f; }, 1.0f));
    EXPECT_EQ(jetting(), 4);
    EXPECT_TRUE(cow.moo->IsPlaying());
    EXPECT_TRUE(cow.animator_cow->GetBool("isWalking"));

    // The height is read as soon as the last jet stops, so jets that ended high in the air would
    // fail the next check.
    ASSERT_TRUE(game.RunUntil([&] { return jetting() == 0; }, 5.0f));
    EXPECT_LT(dragon.Position().y, 0.3f) << "the milk ran dry before the landing";
    game.RunFor(1.0f);
    EXPECT_EQ(jetting(), 0);
}

} // namespace
} // namespace vorrel
