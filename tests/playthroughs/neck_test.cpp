/*
 * Plays the neck as a grapple: aim at something, press, stick, be reeled in, let go, and get up or
 * fly on. A frame must pass between aiming and pressing so that the target search sees the new
 * view. The state tells limp (Ragdoll) from standing (Normal), and the distance from head to neck
 * tells whether the head is back. The first tests pin down single rules on a bare ground with
 * towers; the last one makes random swings through the city while SwingWatch checks each frame.
 */
#include "engine/input/input_state.h"
#include "engine/physics/joint.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "game/core/time_scale_manager.h"
#include "game/player/health/vstatus.h"
#include "game/player/neck/ray_controller.h"
#include "kits/puppet/spring_joint.h"
#include "support/player_game.h"

namespace vorrel {
namespace {

// A point on the default tower's front: the tower is 12 deep around z = 46, so that face lies at z
// = 40, and 25 is well below its top at 40.
constexpr Vec3 hold{0, 25, 40};

// `place` is the middle of the tower's foot; the block is placed by its centre, hence the 20 up
// for a height of 40.
SceneObject& AddTower(ProvingGround& game, const Vec3& place = {0, 0, 46})
{
    return game.AddBlock(place + Vec3(0, 20, 0), {12, 40, 12});
}

float NeckLength(PlayerGame& game)
{
    return Distance(game.Head().headTransform->Position(), game.Head().neckTransform->Position());
}

TEST(Neck, SticksReelsInLetsGoSticksAgainAndGetsUp)
{
    for (const bool byMouse : {false, true}) {
        SCOPED_TRACE(byMouse ? "keyboard and mouse" : "pad");
        ProvingGround game;
        const auto setNeck = [&](bool isHeld) {
            if (byMouse)
                Input().FeedMouseButton(MouseButton::Right, isHeld);
            else
                isHeld ? game.Press("Neck") : game.Release("Neck");
        };
        AddTower(game);
        // Its near side is at x = 35 - 6 = 29, which is where the second shot aims.
        AddTower(game, {35, 0, 40});
        game.Aim(hold);
        game.Step();
        setNeck(true);
        ASSERT_TRUE(game.RunUntil([&] { return game.Head().IsStuck(); }, 1.0f));
        EXPECT_EQ(game.State(), VSTATE::Ragdoll);
        // From the origin the hold is about 47 away, so a length over 40 shows that hardly any
        // neck has been reeled in yet.
        EXPECT_GT(NeckLength(game), 40.0f);
        EXPECT_THAT(game.Head().headTransform->Position(), IsNear(hold, 0.6f));

        ASSERT_TRUE(game.RunUntil([&] { return NeckLength(game) < 30.0f; }, 1.0f));
        setNeck(false);
        game.Step(2);
        EXPECT_LT(NeckLength(game), 1.0f);
        EXPECT_GT(game.Velocity().z, 15.0f);
        EXPECT_EQ(game.State(), VSTATE::Ragdoll);

        game.Aim({29, 30, 38});
        game.Step();
        setNeck(true);
        ASSERT_TRUE(game.RunUntil([&] { return game.Head().IsStuck(); }, 1.0f));
        ASSERT_TRUE(game.RunUntil([&] { return game.Velocity().x > 16.0f; }, 1.0f));
        // The neck's button is still held: Jump alone must let go and put the deer on its feet,
        // with most of its speed kept.
        byMouse ? game.TapKey(Key::Space) : game.Tap("Jump");
        EXPECT_EQ(game.State(), VSTATE::Normal);
        EXPECT_FALSE(game.Head().IsStuck());
        EXPECT_GT(game.Velocity().x, 12.0f);
    }
}

TEST(Neck, LetGoOnTheSwingItFliesOnFasterAndLandsOnItsFeet)
{
    ProvingGround game;
    AddTower(game);
    ASSERT_TRUE(game.StickTo(hold));
    ASSERT_TRUE(game.RunUntil([&] { return Length(game.Velocity()) > 15.0f; }, 2.0f));
    const Vec3 swing = game.Velocity();
    game.Release("Neck");
    game.Step(2);
    // More than the speed held before the release, so letting go must add a push, and an upward
    // one.
    EXPECT_GT(Length(game.Velocity()), Length(swing));
    EXPECT_GT(game.Velocity().y, swing.y);
    EXPECT_EQ(game.State(), VSTATE::Ragdoll) << "it was to fly on";

    // No button: it comes down on its legs, not in a heap that waits for Jump.
    ASSERT_TRUE(game.RunUntil([&] { return game.State() == VSTATE::Normal; }, 5.0f));
    EXPECT_LT(game.Position().y, 2.5f) << "it stood up in the air";
    game.RunFor(1.0f);
    EXPECT_EQ(game.State(), VSTATE::Normal);
    EXPECT_NEAR(game.Position().y, 0.0f, 0.05f);
}

TEST(Neck, ABlowAwayStillLeavesTheDeerLyingUntilJump)
{
    ProvingGround game;
    // Limp without ever having stuck to anything: unlike after a swing, the deer must not get up
    // by itself.
    game.Head().ActivateRagDoll(false);
    game.RunFor(3.0f);
    EXPECT_EQ(game.State(), VSTATE::Ragdoll);
    game.Tap("Jump");
    EXPECT_EQ(game.State(), VSTATE::Normal);
}

TEST(Neck, TheStickSteersALimpDeerAcrossAndDownButNeverHoldsItUp)
{
    constexpr float second = 0.8f;
    // Returns how far a limp deer falls in the given time. Each drop has a game of its own, so no
    // speed or view carries over, and 40 up leaves room to fall without landing.
    const auto drop = [](float tilt, const Vec2& stick) {
        ProvingGround game;
        game.SetRightStick({0, tilt}); // The view tilts all the way up or down.
        game.RunFor(1.0f);
        game.SetRightStick({});
        game.Teleport({0, 40, 0});
        game.Head().ActivateRagDoll(false);
        game.SetLeftStick(stick);
        const float from = game.Position().y;
        game.RunFor(second);
        return from - game.Position().y;
    };
    // The fall without any stick is the measure. A stick may make the fall longer, but may shorten
    // it by 0.3 at most.
    const float bare = drop(0.0f, {});
    for (const float tilt : {1.0f, -1.0f})
        for (const Vec2& stick : {Vec2(0, 1), Vec2(0, -1), Vec2(1, 0)})
            EXPECT_GT(drop(tilt, stick), bare - 0.3f) << "tilt " << tilt << ", stick " << stick.x << " " << stick.y;
}

TEST(Neck, AimsOnlyAtWhatIsNearTheMarkWithinReachAndNotGround)
{
    // Each case changes one thing about the first. The near miss reaches from x = 2 to 8, the one
    // well aside starts at 17. The one too far lies on the same line from the origin (20/40 =
    // 35/70), but about 78 away instead of 45. The ground block differs in its layer alone.
    const struct {
        const char* name;
        Vec3 centre;
        Layer layer;
        bool isTarget;
    } cases[] = {{"dead ahead", {0, 20, 40}, Layer::Default, true},
                 {"a near miss", {5, 20, 40}, Layer::Default, true},
                 {"well aside", {20, 20, 40}, Layer::Default, false},
                 {"too far", {0, 35, 70}, Layer::Default, false},
                 {"ground", {0, 20, 40}, Layer::Ground, false}};
    ProvingGround game;
    game.Aim({0, 20, 40});
    for (const auto& [name, centre, layer, isTarget] : cases) {
        SceneObject& block = game.AddBlock(centre, Vec3(6), layer);
        game.Step();
        EXPECT_EQ(game.Head().RayCTRL->IsStickable(), isTarget) << name;
        // The block must be gone before the next case, or it would stay a target.
        block.DestroyLater();
        game.Step();
    }
}

TEST(Neck, RemembersATargetForAMoment)
{
    ProvingGround game;
    AddTower(game);
    game.Aim(hold);
    game.Step();
    // Turns the view to where no tower stands. Five frames later the old target still counts;
    // after another second it is forgotten, and a tap does nothing.
    game.Aim({40, 25, 0});
    game.Step(5);
    EXPECT_TRUE(game.Head().RayCTRL->IsStickable());
    game.RunFor(1.0f);
    game.Tap("Neck");
    EXPECT_EQ(game.State(), VSTATE::Normal);
}

TEST(Neck, EveryWayOfLettingGoBringsTheHeadBackAndLeavesNoMarker)
{
    using Ending = void (*)(ProvingGround&, SceneObject & tower);
    // The number is how many seconds after the press the ending comes. Apart from the two
    // releases, the button stays held, so the event itself must bring the head back.
    const std::tuple<const char*, float, Ending> cases[] = {
        {"release in the wind-up", 0.1f, [](ProvingGround& game, SceneObject&) { game.Release("Neck"); }},
        {"release in flight", 0.35f, [](ProvingGround& game, SceneObject&) { game.Release("Neck"); }},
        {"pause", 1.0f, [](ProvingGround&, SceneObject&) { TimeScaleManager::ToZero(); }},
        {"tower off", 1.0f, [](ProvingGround&, SceneObject& tower) { tower.SetActive(false); }},
        {"death", 1.0f, [](ProvingGround& game, SceneObject&) { game.Hub().VStatusScript->KillDeer(); }},
        {"teleport", 1.0f, [](ProvingGround& game, SceneObject&) { game.Teleport({}); }},
    };
    for (const auto& [name, after, end] : cases) {
        SCOPED_TRACE(name);
        ProvingGround game;
        SceneObject& tower = AddTower(game);
        game.Aim(hold);
        game.Step();
        game.Press("Neck");
        game.RunFor(after);
        // Something must hang on the tower by now, even in the wind-up, or finding it bare at the
        // end would prove nothing.
        ASSERT_FALSE(tower.Children().empty());
        end(game, tower);
        game.RunFor(1.0f);
        EXPECT_FALSE(game.Head().IsStuck());
        EXPECT_LT(NeckLength(game), 1.0f);
        EXPECT_TRUE(tower.Children().empty());
    }
}

TEST(Neck, FollowsAMovingBodyAndLetsGoWhenThatIsDestroyed)
{
    ProvingGround game;
    Rigidbody& balloon = game.AddCrate({0, 15, 20}, 4.0f, 500.0f);
    balloon.SetUseGravity(false);
    // Three seconds at 5 make 15; the check asks for 10, as the deer's weight may slow the body
    // down.
    balloon.SetVelocity({5, 0, 0});
    game.Head().neckSpeed = 0.0f; // A flight that takes no time arrives at once.
    ASSERT_TRUE(game.StickTo(balloon.Object().Position()));
    game.RunFor(3.0f);
    EXPECT_GT(balloon.Object().Position().x, 10.0f);
    EXPECT_THAT(game.Head().headTransform->Position(), IsNear(balloon.Object().Position(), 4.0f));

    balloon.Object().DestroyLater();
    game.Step(4);
    EXPECT_FALSE(game.Head().IsStuck());
    EXPECT_LT(NeckLength(game), 1.0f);
}

TEST(Neck, GetsUpClearOfTheWallAndFallsByItsOwnGravityAlone)
{
    ProvingGround game;
    AddTower(game);
    ASSERT_TRUE(game.StickTo(hold));
    // Long enough for the swing to die down, so that the deer hangs close to the hold.
    game.RunFor(5.0f);
    EXPECT_NEAR(game.Head().spring->spring, 4600.0f, 50.0f);
    EXPECT_THAT(game.Position(), IsNear(hold, 5.0f));

    game.Release("Neck");
    game.Step();
    game.Tap("Jump");
    // The wall's face is at hold.z, so standing up must set the deer more than 0.3 in front of it.
    EXPECT_LT(game.Position().z, hold.z - 0.3f);
    const float rise = game.Velocity().y;
    game.RunFor(0.5f);
    // Losing 11 in half a second is a gravity of 22. A second gravity acting on top would go past
    // the tolerance of 0.6.
    EXPECT_NEAR(rise - game.Velocity().y, 11.0f, 0.6f);
    game.RunFor(2.0f);
    EXPECT_NEAR(game.Position().y, 0.0f, 0.02f);
}

TEST(Neck, AJumpFromUnderTheEavesLandsOnTheRoof)
{
    ProvingGround game;
    AddTower(game);
    // One below the roof's edge at 40, so the jump has to clear the edge while the stick steers
    // over it.
    ASSERT_TRUE(game.StickTo({0, 39, 40}));
    game.RunFor(4.0f);
    game.Tap("Jump");
    game.SetLeftStick({0, 1});
    game.RunFor(1.5f);
    EXPECT_NEAR(game.Position().y, 40.0f, 0.05f);
}

/// Runs the game and fails the test as soon as the deer is torn, lost, inside something or out of the picture.
class SwingWatch {
public:
    explicit SwingWatch(PlayerGame& watched) : game(watched), last(Middle()) {}

    void RunFor(float seconds)
    {
        // The check runs first and the comma yields whether the test has failed, so the run stops
        // at the first bad frame instead of repeating the failure.
        std::ignore = game.RunUntil([&] { return Check(), testing::Test::HasFailure(); }, seconds);
    }

private:
    Vec3 Middle() const { return game.Head().neckTransform->Parent()->Position(); }

    void Check()
    {
        const Vec3 middle = Middle();
        ASSERT_TRUE(IsFinite(middle));
        // The joints are measured only while physics moves the puppet.
        if (game.Hub().VorrelPuppet->IsSimulated()) {
            for (const Joint* joint : game.Hub().VorrelPuppet->Object().GetAllInChildren<Joint>())
                EXPECT_LT(joint->Separation(), 0.25f) << joint->Object().name;
        }
        // The straight line between two frames may shave a corner, but never by more than the chest is thick.
        const auto hit =
            physics::Raycast({last, middle - last}, Distance(last, middle), {Layer::Default | Layer::Ground});
        // Things with a body of their own can be pushed and are passed over; only fixed ones
        // count.
        if (hit && !hit->collider->Body()) {
            // The product is the depth behind the surface: with a floor at 0 and its normal up, a
            // middle at -0.2 gives 0.2 and passes, one at -0.5 fails.
            EXPECT_LT(Dot(hit->point - middle, hit->normal), 0.35f) << "into " << hit->collider->Object().name;
            // The closest point equals the middle only when that lies inside the collider. Sinking
            // 0.1 a frame, it then measures 0.4 on the fourth and fails.
            if (hit->collider->ClosestPoint(middle) == middle)
                return; // Still measured from outside, so that slow sinking adds up.
        }
        last = middle;
    }

    PlayerGame& game;
    // The last middle that was not inside something fixed; the next ray starts there.
    Vec3 last;
};

TEST(Neck, FiftySwingsThroughTheCityNeverTearTheDeerOrPutItThroughAnything)
{
    PlayerGame game;
    // A fixed seed, so each run draws the same numbers.
    RandomSource dice(7);
    game.RunFor(0.5f);
    int swings = 0;
    // Tries without a target cost an attempt but no swing; the cap ends the loop if targets stay
    // out of reach.
    for (int attempt = 0; swings < 50 && attempt < 2000 && !HasFailure(); ++attempt) {
        if (game.Position().y < -2.0f || game.Position().y > 200.0f)
            game.Teleport({0, 20, 0});
        game.Aim(game.Position() + Euler(dice.Range(-40.0f, 20.0f), dice.Range(0.0f, 360.0f), 0) * Vec3(0, 0, 40));
        game.Step();
        if (!game.Head().RayCTRL->IsStickable())
            continue;
        SCOPED_TRACE(swings);
        // A new watch for each swing starts from the present place, so a teleport between swings
        // is not taken for a flight through walls.
        SwingWatch watch(game);
        game.Press("Neck");
        watch.RunFor(0.7f);
        // Adds one only if the head has stuck; a miss is still watched but not counted.
        swings += game.Head().IsStuck();
        // One long hang of 30 seconds among the short ones shows up slow sinking or stretching.
        watch.RunFor(swings == 25 ? 30.0f : dice.Range(0.0f, 1.0f));
        game.Release("Neck");
        watch.RunFor(dice.Range(0.05f, 0.4f));
        if (dice.Chance(0.3f)) {
            game.Press("Jump");
            watch.RunFor(0.3f);
            game.Release("Jump");
        }
    }
    EXPECT_EQ(swings, 50);
}

} // namespace
} // namespace vorrel
