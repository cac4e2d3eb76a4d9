/*
 * Checks what equipment does once its wearer turns human. Wearer puts items on through the real
 * pick-up and button, changes form and measures jumps; the tests then compare a run with the item
 * to a plain one, or look at which parts show and where they sit. Items go on in deer form, and
 * the human form lasts until the test releases its button.
 */
#include "content/equipment/equipment_templates.h"
#include "engine/animation/animator.h"
#include "game/player/equipment/jump_boosters.h"
#include "game/player/equipment/vequip_boots.h"
#include "game/player/equipment/vequip_checker.h"
#include "game/player/equipment/vequip_juke.h"
#include "game/player/human/jump_ability.h"
#include "game/player/human/vhuman.h"
#include "support/player_game.h"

namespace vorrel {
namespace {

using T = VEquipType;

/// A deer that puts on what lies at its feet and turns human.
class Wearer : public ProvingGround {
public:
    VEquipChecker& Checker() const { return *Hub().VEquipCheckerScript; }
    SceneObject& Human() const { return Hub().VHumanScript->Object(); }
    float JumpPower() const { return Human().Get<TalvexController::JumpAbility>()->jumpPower; }

    void Wear(VEquipType type)
    {
        Instantiate(PickUpTemplate(type), {.position = Horizontal(Position())});
        RunFor(0.1f);
        Tap("Mount");
        Step(2);
        // ASSERT returns only from this method, so a failure is recorded while the calling test
        // goes on.
        ASSERT_TRUE(Checker().Item(type)->IsEquipped);
    }

    // The same button as for putting on, but held for 1.5 seconds instead of tapped.
    void Drop()
    {
        Press("Mount");
        RunFor(1.5f);
        Release("Mount");
        Step(2);
    }

    // Leaves the button held, because the form ends with its release; a test that wants the deer
    // back releases it.
    void TurnHuman()
    {
        Press("Human");
        RunFor(0.8f);
        ASSERT_EQ(State(), VSTATE::Human);
    }

    /// Highest point of the human's feet over a jump, or while Jump is held that long.
    float Leap(float held = 0.1f)
    {
        float highest = Human().Position().y;
        // Yields false each time so that both runs last their full time: a leap with the default
        // hold is watched for 0.1 + 2.5 seconds.
        const auto climb = [&] {
            highest = std::max(highest, Human().Position().y);
            if (watch)
                watch();
            return false;
        };
        Press("Jump");
        std::ignore = RunUntil(climb, held);
        Release("Jump");
        std::ignore = RunUntil(climb, 2.5f);
        return highest;
    }

    std::function<void()> watch; ///< Called each frame of a leap.
};

TEST(HumanWearables, TheBoostersDoubleTheHumansJumpAndFireWithItAndDroppedGiveTheOldPowerBack)
{
    float plainTop = 0.0f;
    {
        // The plain jump is measured in a game of its own, which ends before the equipped one
        // starts.
        Wearer plain;
        plain.TurnHuman();
        plainTop = plain.Leap();
    }

    Wearer game;
    EXPECT_FLOAT_EQ(game.JumpPower(), VEquip_LA::plainHumanJump);
    game.Wear(T::LA);
    EXPECT_FLOAT_EQ(game.JumpPower(), VEquip_LA::boostedHumanJump);
    game.TurnHuman();
    const auto& boosters = static_cast<VEquip_LA&>(*game.Checker().Item(T::LA));
    bool jetsFired = false;
    // Once true it stays true, so jets that go out before the landing still count.
    game.watch = [&] { jetsFired = jetsFired || boosters.Jet_R->IsPlaying(); };
    EXPECT_GT(game.Leap(), plainTop * 1.5f);
    EXPECT_TRUE(jetsFired) << "the human's jump fires the jets";

    // Dropping is done as a deer, after the form has had a few frames to change back.
    game.Release("Human");
    game.Step(3);
    game.Drop();
    EXPECT_FALSE(game.Checker().Item(T::LA)->IsEquipped);
    EXPECT_FLOAT_EQ(game.JumpPower(), VEquip_LA::plainHumanJump);
}

TEST(HumanWearables, TheJetPackLiftsTheHumanWhileJumpIsHeld)
{
    float plainTop = 0.0f;
    {
        Wearer plain;
        plain.TurnHuman();
        // Jump is held for 1.5 seconds in both games, so the difference in height comes from the
        // pack and not from a longer press.
        plainTop = plain.Leap(1.5f);
    }

    Wearer game;
    game.Wear(T::FlightUnit);
    game.TurnHuman();
    EXPECT_GT(game.Leap(1.5f), plainTop + 3.0f);
}

TEST(HumanWearables, TheBootsAndTheJukeboxMoveOntoTheHuman)
{
    Wearer game;
    game.Wear(T::Boots);
    game.Wear(T::Juke);
    const auto& boots = static_cast<VEquip_Boots&>(*game.Checker().Item(T::Boots)).Boots;
    // The boots are kept as a list of objects for each form; the first one stands for its list.
    const auto shows = [&](VSTATE form) { return boots.at(form).front()->IsActive(); };
    ASSERT_TRUE(boots.contains(VSTATE::Human));
    EXPECT_TRUE(shows(VSTATE::Normal));
    EXPECT_FALSE(shows(VSTATE::Human));
    const auto& jukebox = static_cast<VEquip_Juke&>(*game.Checker().Item(T::Juke));
    const SceneObject& juke = *jukebox.juke;

    game.TurnHuman();
    EXPECT_TRUE(shows(VSTATE::Human));
    EXPECT_FALSE(shows(VSTATE::Normal));
    EXPECT_FLOAT_EQ(game.Hub().Animator_Human->speed, VEquip_Boots::speedFactor);
    EXPECT_LT(Distance(juke.Position(), jukebox.jPosi_Human->Position()), 0.01f)
        << "the jukebox takes its place on the human";

    // The way back is checked too: both items must return to their places on the deer.
    game.Release("Human");
    game.Step(3);
    EXPECT_TRUE(shows(VSTATE::Normal));
    EXPECT_FALSE(shows(VSTATE::Human));
    EXPECT_LT(Distance(juke.Position(), jukebox.jPosi_Normal->Position()), 0.01f);
}

} // namespace
} // namespace vorrel
