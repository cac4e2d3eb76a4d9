/*
 * Plays whole games against one Deer_Future on a flat block and judges its kick by the player's
 * state, health and path. Both tests first wait for the Ragdoll state, because what they measure
 * starts from a kick that has landed.
 */
#include "content/enemies/city_enemies.h"
#include "content/scenes/city_rules.h"
#include "engine/scene/find.h"
#include "game/player/health/vstatus.h"
#include "game/world/enemies/enemy_controller.h"
#include "support/player_game.h"
#include "support/test_ground.h"

namespace vorrel {
namespace {

FixtureOptions Stage()
{
    return {.buildScene = [](Scene& scene) {
        AddCityPolice(scene, AddCityRules(scene, EraType::BossDeer).hud);
        AddBlock({0, -1, 0}, {120, 2, 120}, Layer::Ground);
    }};
}

TEST(FutureDeer, LetsAFallenDeerGetUpBeforeItKicksAgain)
{
    PlayerGame game(Stage());
    game.SpawnEnemies(EnemyType::Deer_Future, 1, {0, 0, 6});
    const VStatus& health = *game.Hub().VStatusScript;
    ASSERT_TRUE(game.RunUntil([&] { return game.State() == VSTATE::Ragdoll; }, 15.0f)) << "its kick never landed";

    // The deer lies where the kick threw it, and nobody presses a key.
    game.RunFor(1.0f);
    // Read a second after the fall, so that the kick's own damage is already in it.
    const float afterTheKick = health.DeerHP;
    game.RunFor(8.0f);
    EXPECT_EQ(game.State(), VSTATE::Ragdoll);
    EXPECT_EQ(health.DeerHP, afterTheKick) << "it kicked a deer that was down";

    // Once up, the fight goes on.
    game.Tap("Jump");
    ASSERT_TRUE(game.RunUntil([&] { return game.State() == VSTATE::Normal; }, 3.0f));
    EXPECT_TRUE(game.RunUntil([&] { return health.DeerHP < afterTheKick; }, 15.0f)) << "it never came back";
}

TEST(FutureDeer, ItsKickThrowsTheDeerBackAlongTheGroundRatherThanUp)
{
    PlayerGame game(Stage());
    game.SpawnEnemies(EnemyType::Deer_Future, 1, {0, 0, 6});
    ASSERT_TRUE(game.RunUntil([&] { return game.State() == VSTATE::Ragdoll; }, 15.0f)) << "its kick never landed";

    const Vec3 kicked = game.Position();
    const Vec3 kicker = FindFirst<EnemyController>()->Object().Position();
    float highest = kicked.y;
    // The condition also does the recording, since each call raises the highest point so far. It
    // needs the falling speed as well as the height, or it would hold at the very start, when the
    // deer is still at the height where it was kicked.
    ASSERT_TRUE(game.RunUntil(
        [&] {
            highest = std::max(highest, game.Position().y);
            return game.Position().y < kicked.y + 0.2f && game.Velocity().y < 0.0f;
        },
        5.0f));
    // Thrown back from the kicker, no higher than a deer's own jump.
    EXPECT_LT(highest - kicked.y, 2.5f);
    // Both distances run from where the kicker stood at the kick, so a deer struck 2 away has to
    // come down more than 5 away.
    EXPECT_GT(Length(Horizontal(game.Position() - kicker)), Length(Horizontal(kicked - kicker)) + 3.0f);
}

} // namespace
} // namespace vorrel
