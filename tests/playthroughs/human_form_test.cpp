/*
 * Drives the change between deer and human by button, by greeting and by dance, and checks that
 * the two bodies never part: the active one moves and the hidden one goes along, so a change back
 * happens on the spot. The player's state tells which form is active. Jump height and the sprint's
 * effects are measured on the human's own body.
 */
#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/trail_renderer.h"
#include "game/player/camera/speed_effect.h"
#include "game/player/human/vhuman.h"
#include "support/player_game.h"

namespace vorrel {
namespace {

SceneObject& HumanBody(PlayerGame& game)
{
    return game.Hub().VHumanScript->Object();
}

// The predicate notes the height and then yields false through the comma, so the run lasts the
// full time. The result is never below the starting height.
float HighestHumanPointWithin(PlayerGame& game, float seconds)
{
    float highest = HumanBody(game).Position().y;
    std::ignore = game.RunUntil([&] { return highest = std::max(highest, HumanBody(game).Position().y), false; }, seconds);
    return highest;
}

TEST(HumanForm, LastsWhileHumanIsHeldAndTheDeerStandsWhereTheHumanWas)
{
    ProvingGround game;
    game.Press("Human");
    game.Step(2);
    ASSERT_EQ(game.State(), VSTATE::Human);
    // The human's body is moved by physics only while its form is active; after the change back it
    // must be kinematic again.
    EXPECT_FALSE(game.Hub().VHumanScript->Rigidbody->IsKinematic());

    game.SetLeftStick({0, 1});
    game.RunFor(2.0f);
    const Vec3 reached = HumanBody(game).Position();
    EXPECT_GT(reached.z, 6.0f) << "the human runs on its own";
    EXPECT_NEAR(reached.y, 0.0f, 0.05f);
    EXPECT_THAT(game.Position(), IsNear(reached, 0.3f)) << "the hidden deer goes along";

    game.SetLeftStick({});
    game.Release("Human");
    game.Step(2);
    EXPECT_EQ(game.State(), VSTATE::Normal);
    EXPECT_THAT(game.Position(), IsNear(reached, 0.5f));
    EXPECT_TRUE(game.Hub().VHumanScript->Rigidbody->IsKinematic());

    game.SetLeftStick({0, 1});
    game.RunFor(1.0f);
    EXPECT_THAT(HumanBody(game).Position(), IsNear(game.Position(), 0.05f)) << "the hidden human follows the deer";
}

TEST(HumanForm, JumpsHighOnlyInHumanForm)
{
    ProvingGround game;
    game.Press("Human");
    game.RunFor(0.8f);
    game.Press("Jump");
    game.Step(3);
    game.Release("Jump");
    // The 2.5 seconds must cover the whole flight, because the landing is checked right after
    // them.
    const float top = HighestHumanPointWithin(game, 2.5f);
    EXPECT_GT(top, 3.0f);
    EXPECT_LT(top, 5.0f);
    EXPECT_NEAR(HumanBody(game).Position().y, 0.0f, 0.05f) << "it lands again";
    EXPECT_EQ(game.State(), VSTATE::Human);
}

TEST(HumanForm, AGreetingKeepsTheHumanFormUntilItEnds)
{
    ProvingGround game;
    // No button is held here, so only the greeting itself keeps the form, and its end must bring
    // the deer back.
    game.Hub().VHumanScript->Greet();
    game.Step(2);
    EXPECT_EQ(game.State(), VSTATE::Human) << "a greeting from the deer turns it human";
    EXPECT_TRUE(game.RunUntil([&] { return game.State() == VSTATE::Normal; }, 3.0f)) << "and back after it";
}

TEST(HumanForm, ASprintBringsTrailsAndDrumsThatStopSoonAfterIt)
{
    ProvingGround game;
    const SpeedEffect& speed = *game.Hub().SpeedEffectScript;
    game.Press("Human");
    game.SetLeftStick({0, 1});
    game.RunFor(1.5f);
    EXPECT_TRUE(speed.trail_R->isEmitting);
    EXPECT_TRUE(speed.attackBox->IsActive());
    EXPECT_FLOAT_EQ(speed.drum_Call->volume, 1.0f);

    // Human stays held, so the effects must stop because of the slower pace and not because the
    // form ends.
    game.SetLeftStick({0, 0.2f});
    game.RunFor(1.0f);
    EXPECT_FALSE(speed.trail_R->isEmitting) << "a walk is not a sprint";
    EXPECT_FALSE(speed.attackBox->IsActive());
    EXPECT_FLOAT_EQ(speed.drum_Call->volume, 0.0f);
}

TEST(HumanForm, ATeleportDuringADanceTakesTheDancerAlong)
{
    ProvingGround game;
    game.Hub().VHumanScript->Dance();
    game.Step(10);
    ASSERT_EQ(game.State(), VSTATE::Human);
    // The dance holds the form without a button. Both bodies are checked, since moving just one
    // would let the other pull it back or be left behind.
    game.Teleport({20, 0, 5});
    game.Step(2);
    EXPECT_THAT(HumanBody(game).Position(), IsNear(Vec3(20, 0, 5), 0.1f));
    EXPECT_THAT(game.Position(), IsNear(Vec3(20, 0, 5), 0.1f)) << "the deer follows the human";
}

} // namespace
} // namespace vorrel
