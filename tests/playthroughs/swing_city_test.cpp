#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/time/clock.h"
#include "game/player/neck/ray_controller.h"
#include "support/player_game.h"

namespace vorrel {
namespace {

/// Turns the view with the right stick, as a player does, until the middle of the screen lies on the point.
[[nodiscard]] bool TurnViewTo(PlayerGame& game, const Vec3& point, float limit = 3.0f)
{
    constexpr float fullStickAt = 5.0f; ///< Degrees off at which the stick is pushed all the way.
    constexpr float closeEnough = 1.0f;
    const bool isThere = game.RunUntil(
        [&] {
            const SceneObject& eye = game.Eye();
            const Vec3 local = Inverse(eye.Rotation()) * (point - eye.Position());
            const float across = Degrees(std::atan2(local.x, local.z));
            const float up = Degrees(std::atan2(local.y, Length(Vec2(local.x, local.z))));
            if (std::abs(across) < closeEnough && std::abs(up) < closeEnough) {
                game.SetRightStick({});
                return true;
            }
            game.SetRightStick(glm::clamp(Vec2(across, up) / fullStickAt, Vec2(-1.0f), Vec2(1.0f)));
            return false;
        },
        limit);
    game.SetRightStick({});
    return isThere;
}

struct Neck {
    Vec3 held;                     ///< What the antlers hold.
    std::optional<Vec3> underMark; ///< What the middle of the view met as Neck went down.
};

/// The middle of the view on a point, Neck, and the antlers hold; nothing if they do not.
std::optional<Neck> NeckTo(PlayerGame& game, const Vec3& point)
{
    if (!TurnViewTo(game, point))
        return {};
    game.Release("Neck");
    game.Step();
    const SceneObject& eye = game.Eye();
    const auto seen = physics::Raycast({eye.Position(), eye.Forward()}, 100.0f, {Layer::Default});
    game.Press("Neck");
    game.Step();
    const Vec3 held = game.Head().RayCTRL->StickPosition();
    if (!game.RunUntil([&] { return game.Head().IsStuck(); }, 1.0f))
        return {};
    return Neck{held, seen ? std::optional(seen->point) : std::nullopt};
}

TEST(SwingCity, FiveNecksFromTheSquareToTheTopOfTheTowersWithoutTouchingTheGround)
{
    PlayerGame game;
    game.RunFor(0.5f);
    // From side to side of the avenue, up the round and the glass tower on the east and the spire on the west; the
    // last aims just past the glass tower's eaves, into the sky, and the neck finds its roof.
    const Vec3 holds[] = {{12.5f, 20, 44}, {-12, 30, 64}, {12.75f, 36, 66}, {-12, 46, 67}, {12.75f, 52.6f, 67}};
    constexpr float roof = 50.4f;
    float lowest = INFINITY;
    bool hasRisen = false;
    bool hasStood = false;
    for (const Vec3& hold : holds) {
        SCOPED_TRACE(testing::Message() << "the hold at " << hold.y << " m");
        const auto neck = NeckTo(game, hold);
        ASSERT_TRUE(neck);
        if (neck->underMark) {
            EXPECT_THAT(neck->held, IsNear(*neck->underMark, 1.0f)) << "not what the mark was on";
        }
        EXPECT_LT(Distance(neck->held, hold), 7.0f);
        // Hang on until it is nearly there, as a player waits to see the next hold.
        std::ignore = game.RunUntil(
            [&] {
                hasRisen = hasRisen || game.Position().y > 5.0f;
                if (hasRisen)
                    lowest = std::min(lowest, game.Position().y);
                hasStood = hasStood || game.State() == VSTATE::Normal;
                return Distance(game.Head().neckTransform->Position(), hold) < 3.0f && Length(game.Velocity()) < 4.0f;
            },
            5.0f);
    }
    EXPECT_FALSE(hasStood);
    EXPECT_GT(lowest, 5.0f);

    // It hangs under the eaves of the glass tower, fifty metres up, and climbs onto its roof.
    EXPECT_NEAR(game.Position().y, roof, 1.5f);
    ASSERT_TRUE(game.Head().IsStuck());
    game.Tap("Jump");
    game.RunFor(1.0f);
    EXPECT_EQ(game.State(), VSTATE::Normal);
    EXPECT_NEAR(game.Position().y, roof, 0.1f);
}

TEST(SwingCity, ANeckAimedPastAStreetTreeSticksToTheTowerBehindItOrNotAtAll)
{
    // Just beside the crown of a poplar on the kerb, onto the face of the tower behind it: within reach the antlers
    // hold the tower; beyond it the tree beside the mark is no target either.
    const struct {
        const char* name;
        Vec3 standing, crown, beside;
        float faceX, faceZ; ///< The face that the line of sight ends on, across the one or along the other.
        bool sticks;
    } cases[] = {{"within reach", {5, 0, 50}, {-7.8f, 5, 51.5f}, axis::back, -12.0f, NAN, true},
                 {"beyond reach", {0, 0, -22}, {-12.4f, 5.5f, 35.8f}, axis::left, NAN, 40.5f, false}};
    for (const auto& [name, standing, crown, beside, faceX, faceZ, sticks] : cases) {
        SCOPED_TRACE(name);
        PlayerGame game;
        game.RunFor(0.5f);
        game.Teleport(standing);
        game.RunFor(0.5f);
        const Vec3 eye = game.Eye().Position();
        const Vec3 past = Normalized(crown + beside * 2.4f - eye);
        const Vec3 wall = eye + past * (std::isnan(faceX) ? (faceZ - eye.z) / past.z : (faceX - eye.x) / past.x);
        const auto neck = NeckTo(game, wall);
        ASSERT_EQ(neck.has_value(), sticks);
        if (neck) {
            EXPECT_THAT(neck->held, IsNear(wall, 1.5f));
        } else {
            EXPECT_FALSE(game.Head().RayCTRL->IsStickable());
            EXPECT_EQ(game.State(), VSTATE::Normal);
        }
    }
}

} // namespace
} // namespace vorrel
