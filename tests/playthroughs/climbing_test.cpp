/*
 * Plays climbing as input alone drives it: the human form walks, jumps, takes hold of ladders and
 * ledges, shimmies, hops and climbs over the top. Most tests build plain blocks on a proving
 * ground, where edge heights are known, and two use the city's own course and moving ledge.
 * Progress is followed by the name of the running ability and by the body's position. The human
 * form lasts only while "Human" is held, so the tests press it and leave it down.
 */
#include "content/city/climbing_course.h"
#include "content/vehicles/vehicle_templates.h"
#include "drive/screen_texts.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/find.h"
#include "engine/storage/user_data.h"
#include "engine/ui/phrases.h"
#include "game/core/save_key_utility.h"
#include "game/core/time_scale_manager.h"
#include "game/player/health/vstatus.h"
#include "game/player/human/climb_ik.h"
#include "game/player/human/moving_ledge.h"
#include "game/player/human/talvex.h"
#include "game/player/human/third_person_ability.h"
#include "game/player/human/vhuman.h"
#include "game/vehicles/swapping/vehicle_manager.h"
#include "support/player_game.h"

namespace vorrel {
namespace {

using TalvexController::Talvex;

// The human's body, not the deer: game.Position() is what the tests read to see where the deer is.
SceneObject& HumanBody(const PlayerGame& game)
{
    return game.Hub().VHumanScript->Object();
}

Talvex& Engine(const PlayerGame& game)
{
    return *HumanBody(game).Get<Talvex>();
}

/// The running ability's class, without its namespaces; "none" between abilities.
std::string Ability(const PlayerGame& game)
{
    const auto* ability = Engine(game).ActiveAbility();
    if (!ability)
        return "none";
    const std::string name = ClassName(typeid(*ability));
    // Cuts after the last colon, so "a::b::Locomotion" gives "Locomotion". Without a colon, rfind
    // returns npos, and npos + 1 wraps to 0, which keeps the whole name.
    return name.substr(name.rfind(':') + 1);
}

// In degrees. Compare it through DeltaAngle, as the tests do, so that 270 and -90 count as the
// same heading.
float Yaw(const PlayerGame& game)
{
    return ToEuler(HumanBody(game).Rotation()).y;
}

/// Holds the button over a few physics steps, as a finger would.
void Push(PlayerGame& game, std::string_view button)
{
    game.Press(button);
    game.Step(4);
    game.Release(button);
}

/// On the proving ground, turned human, facing +Z.
class ClimbingGround : public ProvingGround {
public:
    ClimbingGround()
    {
        Press("Human");
        RunFor(0.8f);
    }

    /// A wall to the north whose top edge can be held, 3 m above the ground.
    void AddWall() { AddBlock({0, 1.5f, 2.0f}, {4, 3, 2}, Layer::Ledge); }

    /// Walks up to the wall and jumps at it; true once the hands are on the edge.
    [[nodiscard]] bool HangFromWall()
    {
        // A wall must have been added first. The stick is let go before the jump, so the hands
        // take the edge with no input that would climb on at once.
        SetLeftStick({0, 1});
        RunFor(0.5f);
        SetLeftStick({});
        Push(*this, "Jump");
        return RunUntil([&] { return Ability(*this) == "ClimbingAbility"; }, 1.5f);
    }
};

TEST(Climbing, FromTheStreetToARoofByInputAlone)
{
    PlayerGame game;
    game.RunFor(0.5f);
    game.Teleport(city::climbingStart.position);
    // Aims level along +Z, so that pushing the stick forward walks that way.
    game.Aim(city::climbingStart.position + Vec3(0, 1.5f, 20));
    game.Press("Human");
    game.RunFor(0.6f);

    // A light push for a short time, to end up near the ladder without running into it.
    game.SetLeftStick({0, 0.4f});
    game.RunFor(0.4f);
    game.SetLeftStick({});
    game.RunFor(0.3f);
    Push(game, "Jump");
    ASSERT_TRUE(game.RunUntil([&] { return Ability(game) == "ClimbLadderAbility"; }, 0.5f)) << "onto the ladder";
    EXPECT_LT(HumanBody(game).Position().y, 1.0f) << "taken from the ground, not leapt at";

    game.SetLeftStick({0, 1});
    ASSERT_TRUE(game.RunUntil([&] { return Ability(game) == "Locomotion"; }, 6.0f));
    game.SetLeftStick({});
    game.RunFor(0.5f);
    EXPECT_NEAR(HumanBody(game).Position().y, 3.15f, 0.05f) << "climbed off onto the landing";

    game.SetLeftStick({0, 0.4f});
    game.RunFor(0.6f);
    game.SetLeftStick({});
    game.RunFor(0.3f);
    Push(game, "Jump");
    ASSERT_TRUE(game.RunUntil([&] { return Ability(game) == "ClimbingAbility"; }, 1.5f)) << "the jump reaches the sill";
    game.RunFor(0.8f);
    // A hanging body's origin is 1.5 m below the edge it holds: 5.45 - 1.5 = 3.95. Later tests use
    // the same 1.5.
    EXPECT_NEAR(HumanBody(game).Position().y, 5.45f - 1.5f, 0.05f) << "hanging below its edge";

    game.SetLeftStick({-1, 0});
    // From yaw 0, a quarter turn to the left gives 270, so the body now hangs from the side wall
    // of the corner.
    ASSERT_TRUE(game.RunUntil([&] { return std::abs(DeltaAngle(Yaw(game), 270.0f)) < 2.0f; }, 12.0f))
        << "the shimmy goes round the inner corner";
    game.RunFor(0.5f);
    // Forward together with Jump makes the hop. The stick stays forward afterwards, so the body
    // goes on over the top without another press.
    game.SetLeftStick({0, 1});
    game.RunFor(0.1f);
    Push(game, "Jump");
    ASSERT_TRUE(game.RunUntil([&] { return HumanBody(game).Position().y > 5.2f; }, 2.0f))
        << "a hop up to the roof's edge";
    ASSERT_TRUE(game.RunUntil([&] { return Ability(game) == "Locomotion"; }, 4.0f)) << "and over the top";
    game.SetLeftStick({});
    game.RunFor(0.5f);
    EXPECT_NEAR(HumanBody(game).Position().y, 6.85f, 0.05f);
    game.SetLeftStick({});
}

TEST(Climbing, HandsLieOnTheEdgeTurnedToItsSlope)
{
    // A level edge, and a block pitched by 12 degrees, whose face leans and whose top slopes.
    Quat level;
    // The level block must come first: its pass stores the grip that the pitched pass is measured
    // against.
    for (const float pitch : {0.0f, 12.0f}) {
        SCOPED_TRACE(pitch);
        ClimbingGround game;
        game.AddBlock({0, 1.5f, 2.0f}, {4, 3, 2}, Layer::Ledge, Euler(pitch, 0, 0));
        ASSERT_TRUE(game.HangFromWall());
        game.RunFor(1.0f);
        const auto& ik = *HumanBody(game).Get<TalvexController::ClimbingSystem::ClimbIK>();
        EXPECT_GT(ik.HandWeight(), 0.9f);
        const Quat body = HumanBody(game).Rotation();
        for (const auto& [name, grip, turn] :
             {std::tuple{"Hand L", ik.lHandIKPos, ik.lHandIKRot}, std::tuple{"Hand R", ik.rHandIKPos, ik.rHandIKRot}}) {
            SCOPED_TRACE(name);
            // A zero vector stands for no grip, so this must hold before the hand's height is
            // compared with it.
            ASSERT_NE(grip, Vec3()) << "a grip is found";
            const SceneObject& hand = *HumanBody(game).FindChild(name);
            EXPECT_NEAR(hand.Position().y, grip.y, 0.12f) << "on the edge";
            // The grip's turn as seen from the body, so that the way the body itself faces drops
            // out of the comparison.
            const Quat onBody = Inverse(body) * turn;
            if (pitch == 0.0f) {
                // The block's top is at 1.5 + 3 / 2 = 3 and its near face at 2 - 2 / 2 = 1, so the
                // grip is expected at y 2.89 and z 0.95.
                EXPECT_NEAR(grip.y, 3.0f - 0.11f, 0.02f);
                EXPECT_NEAR(grip.z, 1.0f - 0.05f, 0.02f) << "just short of the face";
                level = onBody;
                continue;
            }
            // The face tips it one way and the top the other, so the grip takes part of the block's pitch.
            const Quat tipped = Inverse(level) * onBody;
            // The angle of a rotation is twice the arc cosine of w. The abs takes q and -q as the
            // same rotation, and the min keeps a w rounded to just over 1 from giving NaN. A w of
            // 0.9945 gives about 12 degrees; for that pitch the tip must lie between 3.6 and 12.
            const float tip = Degrees(2.0f * std::acos(std::min(std::abs(tipped.w), 1.0f)));
            EXPECT_GT(tip, 0.3f * pitch) << "the grip tips with the edge";
            EXPECT_LT(tip, pitch);
            // A turn about the right axis leaves that axis where it is, so its X part stays at 1.
            EXPECT_NEAR(std::abs((tipped * axis::right).x), 1.0f, 0.01f) << "about the body's right axis";
        }
    }
}

TEST(Climbing, WhileShimmyingEachHandHoldsItsPlaceOnTheEdgeForAWhile)
{
    ClimbingGround game;
    game.AddWall();
    ASSERT_TRUE(game.HangFromWall());
    game.RunFor(1.0f);
    game.SetLeftStick({1, 0});
    game.RunFor(0.5f);
    const float start = HumanBody(game).Position().x;
    std::array<std::vector<float>, 2> sideways;
    // Sixty frames make one second, in which the body must move on by more than 0.4 m.
    for (int frame = 0; frame < 60; ++frame) {
        game.Step();
        for (std::size_t hand = 0; hand < 2; ++hand)
            sideways[hand].push_back(HumanBody(game).FindChild(hand == 0 ? "Hand L" : "Hand R")->Position().x);
    }
    game.SetLeftStick({});
    EXPECT_GT(HumanBody(game).Position().x - start, 0.4f) << "the body goes along the edge";
    constexpr std::size_t held = 15; // A quarter of a second.
    for (const std::vector<float>& xs : sideways) {
        bool holds = false;
        // Compares each sample with the one 15 frames later. At 0.4 m a second the body covers
        // about 0.1 m in that time, so a hand merely carried along with it at that pace would miss
        // the 0.03 limit.
        for (std::size_t i = 0; i + held < xs.size(); ++i)
            holds |= std::abs(xs[i + held] - xs[i]) < 0.03f;
        EXPECT_TRUE(holds) << "a hand keeps still on the edge while the body goes by";
    }
}

TEST(Climbing, LettingGoOfHumanEndsTheClimbAndTheDeerLands)
{
    ClimbingGround game;
    game.AddWall();
    ASSERT_TRUE(game.HangFromWall());
    // Lets go of the button that the constructor pressed and left down.
    game.Release("Human");
    game.Step(2);
    EXPECT_EQ(game.State(), VSTATE::Normal);
    EXPECT_EQ(Ability(game), "none");
    EXPECT_FALSE(Engine(game).IsRoutinePlaying);
    EXPECT_TRUE(HumanBody(game).Get<Rigidbody>()->UsesGravity());
    ASSERT_TRUE(game.RunUntil([&] { return game.Position().y < 0.05f; }, 3.0f)) << "the deer is not left in the air";

    // Walks the deer at the same wall, to show that the hidden body does not take hold of the edge
    // again.
    game.SetLeftStick({0, 1});
    game.RunFor(1.0f);
    EXPECT_NE(Ability(game), "ClimbingAbility") << "the hidden body follows the deer and never climbs";
}

TEST(Climbing, LeavingTheHumanFormForARideDeathOrPhotosEndsTheClimb)
{
    for (const std::string_view way : {"ride", "death", "photos"}) {
        SCOPED_TRACE(way);
        ClimbingGround game;
        game.AddWall();
        auto& vehicles = NewObject("VehicleManager").Add<VehicleManager>();
        // Filled in enum order from 0, so that a vehicle type's number is also its index in the
        // list.
        for (int index = 0; index <= int(CityVehicleType::AKIRA); ++index)
            vehicles.CityVehicleList.push_back(Resources().FindTemplate(RideTemplatePath(CityVehicleType(index))));
        // Beside the wall, near enough to the hanging body to be taken.
        Instantiate(Resources().FindTemplate(ParkedTemplatePath(CityVehicleType::Car_Bus)), {Vec3(3.3f, 0, 1)});
        ASSERT_TRUE(game.HangFromWall());
        game.RunFor(0.5f);

        // In all three ways "Human" is still held down, so the climb has to end through the change
        // of state and not through the button's release.
        if (way == "ride") {
            game.Tap("Mount");
        } else if (way == "death") {
            game.Hub().VStatusScript->KillDeer();
        } else {
            // The photo entry is in the menu, which needs half a second to open before its text
            // can be found and clicked.
            game.TapKey(Key::Escape);
            game.RunFor(0.5f);
            game.Click(FindText(Phrase("menu.photo")).value());
        }
        game.Step(3);
        EXPECT_NE(game.State(), VSTATE::Human);
        EXPECT_EQ(Ability(game), "none");
        EXPECT_FALSE(Engine(game).IsRoutinePlaying);
        EXPECT_TRUE(HumanBody(game).Get<Rigidbody>()->UsesGravity()) << "the hidden body floats where it hung";
    }
}

TEST(Climbing, HangingForTheFirstTimeItSaysThatForwardClimbsUp)
{
    ClimbingGround game;
    game.AddWall();
    const std::string hint = Phrase("hud.climb_up");
    EXPECT_FALSE(IsShown(hint));
    ASSERT_TRUE(game.HangFromWall());
    ASSERT_TRUE(game.RunUntil([&] { return IsShown(hint); }, 2.0f));
    game.SetKey(Key::W, true);
    ASSERT_TRUE(game.RunUntil([&] { return Ability(game) != "ClimbingAbility"; }, 3.0f));
    game.SetKey(Key::W, false);
    game.Step(2);
    EXPECT_FALSE(IsShown(hint));
    game.RunFor(1.0f);
    EXPECT_GT(HumanBody(game).Position().y, 2.9f) << "up on the wall";
    // The default is false, so true can only come from a value that was stored when the hint was
    // shown.
    EXPECT_TRUE(SaveStore().Load(SaveKeyUtility::HintClimbUpSeen, false));
}

TEST(Climbing, WalkingIntoAKerbStepsOntoItButNotUpAWall)
{
    const struct {
        const char* name;
        float height;
        bool stepsUp;
    } cases[] = {{"kerb", 0.15f, true}, {"wall", 2.0f, false}};
    for (const auto& [name, height, stepsUp] : cases) {
        ClimbingGround game;
        // The centre is at half the height, so the block stands on the ground, and its near face
        // is at 6 - 10 / 2 = 1. It is not put on the Ledge layer, so this is about walking and not
        // about climbing.
        game.AddBlock({0, height / 2.0f, 6.0f}, {4, height, 10});
        game.RunFor(1.0f);
        // Checked before any input, so that a rise below can only come from walking into the
        // block.
        EXPECT_NEAR(HumanBody(game).Position().y, 0.0f, 0.02f) << name << ": standing still lifts nothing";
        game.SetLeftStick({0, 0.5f});
        game.RunFor(2.0f);
        game.SetLeftStick({});
        game.RunFor(0.5f);
        EXPECT_NEAR(HumanBody(game).Position().y, stepsUp ? height : 0.0f, 0.03f) << name;
    }
}

TEST(Climbing, WalkingOverAHighEdgeLowersTheBodyToHangFromIt)
{
    ProvingGround game;
    game.AddBlock({0, 1.5f, -3.0f}, {4, 3, 4}, Layer::Ledge);
    // The block reaches from z -5 to -1 with its top at 3, which puts the start on top, a metre
    // from the north edge. "Human" is pressed only after this, so the body begins up here.
    game.Teleport({0, 3.0f, -2.0f});
    game.Press("Human");
    game.RunFor(0.5f);
    game.SetLeftStick({0, 0.5f});
    ASSERT_TRUE(game.RunUntil([&] { return Ability(game) == "DropToClimbAbility"; }, 2.0f));
    game.SetLeftStick({});
    ASSERT_TRUE(game.RunUntil([&] { return Ability(game) == "ClimbingAbility"; }, 2.0f)) << Ability(game);
    game.RunFor(0.5f);
    EXPECT_NEAR(HumanBody(game).Position().y, 3.0f - 1.5f, 0.05f);
    // It walked off to the north and now hangs facing south, back towards the block.
    EXPECT_NEAR(std::abs(DeltaAngle(Yaw(game), 180.0f)), 0.0f, 3.0f) << "facing the wall it hangs from";
}

TEST(Climbing, TheShimmyGoesRoundAnOuterCorner)
{
    ClimbingGround game;
    // A pillar 1.6 m wide, with its east face at x 0.8. Going right along the south face leads
    // round the corner to it.
    game.AddBlock({0, 1.5f, 2.0f}, {1.6f, 3, 1.6f}, Layer::Ledge);
    game.SetLeftStick({0, 1});
    game.RunFor(0.4f);
    game.SetLeftStick({});
    Push(game, "Jump");
    ASSERT_TRUE(game.RunUntil([&] { return Ability(game) == "ClimbingAbility"; }, 1.5f));
    game.RunFor(0.8f);
    game.SetLeftStick({1, 0});
    ASSERT_TRUE(game.RunUntil([&] { return std::abs(DeltaAngle(Yaw(game), 270.0f)) < 2.0f; }, 8.0f))
        << "round to the east face, facing west";
    game.SetLeftStick({});
    game.RunFor(0.5f);
    EXPECT_EQ(Ability(game), "ClimbingAbility");
    // The body hangs 0.3 m out from the east face, at about x 1.1.
    EXPECT_NEAR(HumanBody(game).Position().x, 0.8f + 0.3f, 0.1f);
    EXPECT_NEAR(HumanBody(game).Position().y, 1.5f, 0.05f);
}

TEST(Climbing, LowBlocksAreSteppedOntoAndWaistHighOnesPulledOntoWithJump)
{
    const struct {
        float height;
        bool pressesJump;
        const char* ability;
    } cases[] = {{0.5f, false, "StepUpAbility"}, {0.9f, true, "LowerClimbAbility"}};
    for (const auto& [height, pressesJump, ability] : cases) {
        ClimbingGround game;
        game.AddBlock({0, height / 2.0f, 6.0f}, {4, height, 10}, Layer::Ledge);
        game.SetLeftStick({0, 0.5f});
        bool used = false;
        // The condition also acts: it presses Jump at the right moment and remembers whether the
        // ability was ever seen, since it may be over by the time the run ends. The result is
        // ignored because the check on used covers a timeout.
        std::ignore = game.RunUntil(
            [&] {
                // The near face is at z 1, so Jump waits until the body is less than 0.8 m from it
                // and no animation is playing.
                if (pressesJump && HumanBody(game).Position().z > 0.2f && !game.Hub().VHumanScript->IsPlayingAnim)
                    game.Press("Jump");
                return used |= Ability(game) == ability, used;
            },
            3.0f);
        game.Release("Jump");
        game.SetLeftStick({});
        EXPECT_TRUE(used) << ability;
        ASSERT_TRUE(game.RunUntil([&] { return Ability(game) == "Locomotion"; }, 2.0f)) << ability;
        game.RunFor(0.3f);
        EXPECT_NEAR(HumanBody(game).Position().y, height, 0.05f) << ability;
    }
}

TEST(Climbing, ALadderLetGoOfInTheAirIsNotTakenAgainBeforeLanding)
{
    ClimbingGround game;
    game.AddBlock({0, 3.0f, 1.55f}, {0.8f, 6, 0.1f}, Layer::Ladder);
    // The wall's near face is at 2.6 - 1 = 1.6, right against the back of the ladder at 1.55 +
    // 0.05.
    game.AddBlock({0, 3.0f, 2.6f}, {4, 6, 2});
    game.SetLeftStick({0, 0.5f});
    game.RunFor(0.3f);
    game.SetLeftStick({});
    Push(game, "Jump");
    ASSERT_TRUE(game.RunUntil([&] { return Ability(game) == "ClimbLadderAbility"; }, 0.5f));
    game.SetLeftStick({0, 1});
    game.RunFor(1.5f);
    game.SetLeftStick({});
    const float reached = HumanBody(game).Position().y;
    // The body must be well off the ground, or there would be no fall in which to take the ladder
    // again.
    EXPECT_GT(reached, 1.0f);

    // Left Ctrl lets go of the ladder.
    game.SetKey(Key::LeftCtrl, true);
    game.Step(4);
    game.SetKey(Key::LeftCtrl, false);
    ASSERT_TRUE(game.RunUntil([&] { return Engine(game).isGrounded && HumanBody(game).Position().y < 0.05f; }, 3.0f));
    EXPECT_NE(Ability(game), "ClimbLadderAbility") << "it fell past the ladder";
}

TEST(Climbing, AMovingLedgeCarriesTheHangingBody)
{
    PlayerGame game;
    game.RunFor(0.5f);
    const SceneObject& ledge = FindFirst<MovingLedge>()->Object();
    const Vec3 start = city::place::movingLedge.position + Vec3(0.5f, 0.0f, 0.0f);
    game.Teleport(start);
    // Faces -X, towards the wall the ledge moves on.
    game.Aim(start + Vec3(-20, 1.5f, 0));
    game.Press("Human");
    // Wait for the ledge to come down within reach, then jump at it.
    ASSERT_TRUE(game.RunUntil([&] { return ledge.Position().y < 0.2f; }, 12.0f));
    Push(game, "Jump");
    ASSERT_TRUE(game.RunUntil([&] { return Ability(game) == "ClimbingAbility"; }, 1.5f));
    game.RunFor(0.5f);
    const float bodyBefore = HumanBody(game).Position().y;
    const float ledgeBefore = ledge.Position().y;
    game.RunFor(1.5f);
    EXPECT_EQ(Ability(game), "ClimbingAbility");
    // Needed beside the next check: if the ledge stood still, a body that also stood still would
    // match it.
    EXPECT_GT(ledge.Position().y - ledgeBefore, 0.3f) << "it rides up the wall";
    EXPECT_NEAR(HumanBody(game).Position().y - bodyBefore, ledge.Position().y - ledgeBefore, 0.05f);
}

TEST(Climbing, PausedRootMotionLeavesTheBodyWhereItIs)
{
    ClimbingGround game;
    game.SetLeftStick({0, 1});
    game.RunFor(0.5f);
    // The stick is still held forward, so the body would walk on if the pause did not stop it.
    TimeScaleManager::ToZero();
    game.Step(2);
    const Vec3 held = HumanBody(game).Position();
    game.Step(30);
    EXPECT_THAT(HumanBody(game).Position(), IsNear(held, 1e-4f));
    // Dividing a distance by a frame time of zero gives infinity or NaN, and such a velocity must
    // not reach the rigidbody.
    EXPECT_TRUE(IsFinite(HumanBody(game).Get<Rigidbody>()->Velocity()));
    TimeScaleManager::ToOne();
}

} // namespace
} // namespace vorrel
