/*
 * Lets a player aim at a civilian and press arrow keys, then reads the civilian's agent mode and
 * the checker's list of friends. The fixture builds the city rules and ground, places the civilian
 * and aims at it, so each test starts with a target already picked.
 */
#include "content/enemies/enemy_templates.h"
#include "content/scenes/city_rules.h"
#include "engine/scene/find.h"
#include "game/player/checkers/vcivil_checker.h"
#include "game/world/enemies/enemy_agent_controller.h"
#include "game/world/enemies/enemy_controller.h"
#include "support/player_game.h"
#include "support/test_ground.h"

namespace vorrel {
namespace {

class Meeting : public PlayerGame {
public:
    Meeting()
        : PlayerGame({.buildScene = [](Scene& scene) {
              AddCityRules(scene, EraType::Normal);
              AddWalkableGround(80.0f);
          }})
    {
        civilian =
            Instantiate(EnemyTemplate(EnemyType::CivilMale), {Vec3(0, 0, 7), Yaw(180.0f)}).Get<EnemyController>();
        Aim(civilian->Object().Position() + axis::up);
        // Gives the checker time to pick up the civilian, which the tests rely on from their first
        // line.
        RunFor(0.3f);
    }

    VCivilChecker& Checker() const { return *FindAll<VCivilChecker>().front(); }
    AgentMode Mode() const { return civilian->EnemyAgentController()->AgentMode(); }

    // Aims anew each time because a civilian that follows or flees has moved. The step between aim
    // and key lets the checker see the target first.
    void Press(Key arrow)
    {
        Aim(civilian->Object().Position() + axis::up);
        Step();
        TapKey(arrow);
        Step();
    }

    Ref<EnemyController> civilian;
};

TEST(CivilChecker, RecruitingTwiceLetsTheFollowerGo)
{
    Meeting game;
    ASSERT_EQ(game.Checker().Aimed(), game.civilian.Get());
    game.Press(Key::Up);
    EXPECT_EQ(game.Mode(), AgentMode::Follow);
    EXPECT_EQ(game.Checker().Friends.size(), 1u);
    game.Press(Key::Up);
    EXPECT_EQ(game.Mode(), AgentMode::Escape);
    EXPECT_TRUE(game.Checker().Friends.empty());
}

TEST(CivilChecker, LeftGreetsAndRightDancesAlsoForFollowersOutOfSight)
{
    Meeting game;
    game.Press(Key::Left);
    EXPECT_EQ(game.Mode(), AgentMode::Greet);
    game.Press(Key::Up);
    game.Aim({0, 1, -20}); // Looking away, the follower still answers.
    game.RunFor(0.5f);
    // With nothing aimed at, the dance can only have reached the civilian through the list of
    // friends.
    ASSERT_EQ(game.Checker().Aimed(), nullptr);
    game.TapKey(Key::Right);
    game.Step();
    EXPECT_EQ(game.Mode(), AgentMode::Dance);
}

TEST(CivilChecker, ADeadCivilianIsForgottenEvenWhileAimedAt)
{
    Meeting game;
    ASSERT_NE(game.Checker().Aimed(), nullptr);
    // The aim stays as it is, so only the death can clear the target.
    game.civilian->HP = 0.0f;
    game.Step(2);
    EXPECT_EQ(game.Checker().Aimed(), nullptr);
}

} // namespace
} // namespace vorrel
