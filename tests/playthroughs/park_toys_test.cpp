#include "engine/scene/find.h"
#include "game/mechanisms/props/physics_toys.h"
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
    std::ignore = game.RunUntil([&] { return highest = std::max(highest, rocket.Position().y), false; }, 1.5f);
    game.SetKey(Key::W, false);
    EXPECT_GT(highest, pad.y + 0.5f) << "a key held fires it";
    EXPECT_LT(Distance(game.Position(), pad), 5.0f) << "the deer walked up to it";
    EXPECT_TRUE(game.RunUntil([&] { return rocket.Position().y < pad.y + 0.2f; }, 6.0f)) << "and it comes back down";
}

} // namespace
} // namespace vorrel
