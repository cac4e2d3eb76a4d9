#include "engine/animation/animator.h"
#include "engine/scene/find.h"
#include "engine/ui/rect_transform.h"
#include "game/player/checkers/vcivil_checker.h"
#include "game/player/human/vhuman.h"
#include "game/ui/touch/touch_button_manager.h"
#include "game/world/enemies/enemy_agent_controller.h"
#include "game/world/enemies/enemy_civil.h"
#include "game/world/enemies/enemy_controller.h"
#include "support/player_game.h"

namespace vorrel {
namespace {

/// The city, with the deer a few steps from a passer-by on the pavement, facing them.
class Stroll : public PlayerGame {
public:
    explicit Stroll(bool isPhone = false) : PlayerGame({.isPhone = isPhone})
    {
        RunFor(1.0f);
        // The first passer-by in the open: one that has wandered under an awning or a string of flags cannot be seen.
        for (EnemyCivil* passerBy : FindAll<EnemyCivil>()) {
            civilian = passerBy->EnemyControllerScript();
            Meet();
            if (Checker().Aimed() == civilian.Get())
                break;
        }
    }

    /// Stands before the civilian wherever they have walked to.
    void Meet()
    {
        const Vec3 there = civilian->Object().Position();
        Teleport(there - civilian->Object().Forward() * 4.0f);
        Aim(there + axis::up);
        Step(3);
    }

    void Arrow(Key arrow)
    {
        Aim(civilian->Object().Position() + axis::up);
        Step();
        TapKey(arrow);
        Step(2);
    }

    VCivilChecker& Checker() const { return *FindAll<VCivilChecker>().front(); }
    AgentMode Mode() const { return civilian->EnemyAgentController()->AgentMode(); }
    const std::string& HumanMove() const { return Hub().VHumanScript->Animator->CurrentState(); }

    /// The deer stands again once the human's greeting or dance has ended.
    bool BackToTheDeer(float limit)
    {
        return RunUntil([&] { return State() == VSTATE::Normal; }, limit);
    }

    Ref<EnemyController> civilian;
};

TEST(Civilians, TheDeerGreetsRecruitsAndDancesWithAPasserByOnThePavement)
{
    Stroll game;
    ASSERT_EQ(game.Checker().Aimed(), game.civilian.Get());

    game.Arrow(Key::Left);
    EXPECT_EQ(game.State(), VSTATE::Human) << "a greeting turns the deer human";
    EXPECT_EQ(game.Mode(), AgentMode::Greet);
    EXPECT_TRUE(game.RunUntil([&] { return game.HumanMove() == "Greet"; }, 0.5f));
    EXPECT_TRUE(game.BackToTheDeer(3.0f));

    game.Meet();
    game.Arrow(Key::Up);
    EXPECT_EQ(game.Mode(), AgentMode::Follow);
    ASSERT_EQ(game.Checker().Friends.size(), 1u);

    game.Arrow(Key::Right);
    EXPECT_EQ(game.Mode(), AgentMode::Dance);
    EXPECT_TRUE(game.RunUntil([&] { return game.HumanMove() == "Dance"; }, 0.5f));
    game.RunFor(1.0f);
    EXPECT_EQ(game.State(), VSTATE::Human) << "the dance holds the human form while it lasts";
    EXPECT_TRUE(game.BackToTheDeer(6.0f));
}

TEST(Civilians, OnAPhoneTheArrowButtonsShowForAPasserByAndGreetThem)
{
    Stroll game(true);
    const TouchButtonManager& touch = *TouchButtonManager::Instance();
    ASSERT_TRUE(touch.Button_Left->IsEnabled);
    const Vec2 centre = ScreenRectOf(touch.Button_Left->Object()).Centre();
    game.Point(centre, GameFixture::PointerAction::Down);
    game.Step(2);
    game.Point(centre, GameFixture::PointerAction::Up);
    EXPECT_EQ(game.Mode(), AgentMode::Greet);
    EXPECT_EQ(game.State(), VSTATE::Human);

    ASSERT_TRUE(game.BackToTheDeer(3.0f));
    game.Aim(game.Position() + Vec3(0, 200, 1)); // At the empty sky.
    game.RunFor(1.0f);
    EXPECT_FALSE(touch.Button_Left->IsEnabled);
}

} // namespace
} // namespace vorrel
