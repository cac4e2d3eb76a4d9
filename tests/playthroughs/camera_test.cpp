/*
 * Tests the camera that follows the deer by its position, its heading and what lies within its
 * view. Many of the tests use a ProvingGround, where the deer starts near the origin and the
 * camera stands some 4.6 m behind it towards -Z, and put blocks at measured places. Input comes
 * first, then time for the camera to settle, then the view is read. IsCleared and IsWhole judge
 * the things in its way by tint and visibility, mostly after fadeWait.
 */
#include "content/city/city_plan.h"
#include "content/vehicles/vehicle_templates.h"
#include "engine/input/input_state.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/find.h"
#include "game/core/save_key_utility.h"
#include "game/core/scene_name.h"
#include "game/core/time_scale_manager.h"
#include "game/player/camera/cam_target_controller.h"
#include "game/player/camera/camera_shake.h"
#include "game/player/camera/speed_effect.h"
#include "game/player/camera/transparent_shader_controller.h"
#include "game/world/enemies/enemy_controller.h"
#include "kits/camera_rig/impulse_listener.h"
#include "kits/modelling/model_builder.h"
#include "playthroughs/story_player.h"

namespace vorrel {
namespace {

/// Faded or hidden, so that what stands behind it shows.
bool IsCleared(const MeshRenderer& cover)
{
    return !cover.IsEnabled() || cover.tint.a < 0.5f;
}

/// Drawn as it was before it stood in the way.
bool IsWhole(const MeshRenderer& cover)
{
    // Exactly 1, so a cover that comes back has to finish its fade and not just come close.
    return cover.IsEnabled() && cover.tint.a == 1.0f;
}

constexpr float fadeWait = 0.3f; ///< Seconds for a cover to fade, or to come back.

/// A creature of one hit box, drawn as a brown block of the same size.
EnemyController& AddCreature(PlayerGame& game, const Vec3& centre, const Vec3& size)
{
    SceneObject& body = game.AddBlock(centre, size, Layer::EnemyHitCollider);
    auto& skin = body.AddChild("Skin").Add<MeshRenderer>();
    skin.mesh = ModelBuilder().Use(Color::Hex(0x6B4A2E)).Box({}, size).Finish();
    return body.Add<EnemyController>();
}

TEST(PlayerCamera, StickAndMouseTurnItAlikeAtAnyFrameRate)
{
    std::vector<float> mouseTurns;
    // Each rate gets the same input over the same time, so the turns may differ only by how the
    // camera deals with frames.
    for (const int rate : {30, 60}) {
        ProvingGround game({.frameLength = 1.0 / rate});
        game.SetRightStick({1, 0});
        game.RunFor(0.6f);
        game.SetRightStick({});
        game.RunFor(0.5f);
        // Full stick for 0.6 s is a quarter turn; the half second after it lets the view come to
        // rest.
        EXPECT_NEAR(Heading(game.Eye().Forward()), 90.0f, 0.5f) << rate;

        for (int frame = 0; frame < rate; ++frame) {
            // The same 300 in one second at either rate: 10 a frame at 30 frames, 5 a frame at 60.
            Input().FeedMouseMove({}, {-300.0f / rate, 0});
            game.Step();
        }
        game.RunFor(0.5f);
        mouseTurns.push_back(DeltaAngle(90.0f, Heading(game.Eye().Forward())));
    }
    EXPECT_LT(mouseTurns[0], -10.0f);
    EXPECT_NEAR(mouseTurns[0], mouseTurns[1], 0.5f);
}

TEST(PlayerCamera, TiltsWithinItsLimitsAndNeverGoesUnderTheGround)
{
    ProvingGround game;
    // Angles from straight up: 45 looks halfway up to the sky, 165 looks down to 75 degrees below
    // the horizon.
    for (const auto& [stick, fromUp] : {std::pair{1.0f, 45.0f}, {-1.0f, 165.0f}}) {
        game.SetRightStick({0, stick});
        // Expected to time out, so this both watches each frame for a camera near the ground and
        // holds the stick for 1.5 s, long enough to reach the limit.
        EXPECT_FALSE(game.RunUntil([&] { return game.Eye().Position().y < 0.2f; }, 1.5f));
        EXPECT_NEAR(Angle(game.Eye().Forward(), axis::up), fromUp, 0.5f);
    }
}

TEST(PlayerCamera, BelowTheSeaTheViewTurnsMurkyAndClearsAbove)
{
    PlayerGame game;
    game.Teleport({0, 1, -168}); // Wading off the south beach, facing the island.
    game.Aim({0, -2, -100});
    game.RunFor(1.0f);
    const Camera& eye = *game.Hub().VorrelCamera;
    ASSERT_GT(game.Eye().Position().y, city::seaLevel);
    EXPECT_EQ(eye.screenEffect, nullptr);

    game.SetRightStick({0, 1}); // Looking up brings the camera down behind the deer.
    ASSERT_TRUE(game.RunUntil([&] { return eye.screenEffect != nullptr; }, 1.5f));
    EXPECT_LT(game.Eye().Position().y, city::seaLevel);
    game.SetRightStick({});
    game.Step();
    const Texture picture = game.Picture();
    // The pixel in row 150 and column 640, the middle of a picture 1280 wide, with four bytes to a
    // pixel.
    const std::uint8_t* sky = &picture.pixels.at(std::size_t(150 * picture.width + 640) * 4);
    EXPECT_LT(sky[0], 60) << "the sky is lost in the murk";
    EXPECT_GT(sky[1], sky[0] + 30);

    game.SetRightStick({0, -1});
    ASSERT_TRUE(game.RunUntil([&] { return eye.screenEffect == nullptr; }, 2.0f));
    EXPECT_GT(game.Eye().Position().y, city::seaLevel);
}

TEST(PlayerCamera, TheWheelZoomsWithinItsLimitsUnlessPaused)
{
    ProvingGround game;
    const float rest = game.Eye().Position().z;
    // Far more notches than the range has room for, so the camera ends at its limits: 5 m further
    // off than at rest, or 2.5 m nearer. Both are measured from the same rest, not from one
    // another.
    for (const auto& [notches, further] : {std::pair{100.0f, 5.0f}, {-100.0f, -2.5f}}) {
        Input().FeedWheel(notches);
        game.RunFor(1.0f);
        EXPECT_NEAR(rest - game.Eye().Position().z, further, 0.1f);
    }
    TimeScaleManager::ToZero();
    Input().FeedWheel(3.0f);
    game.Step(2);
    // Still at the near limit from the loop above: the notches turned in the pause have no effect.
    EXPECT_EQ(game.Hub().CameraShakeScript->cameraDistance, -2.5f);
}

TEST(PlayerCamera, AShakeSettlesAndAPauseHoldsItAndTheSpeedStill)
{
    ProvingGround game;
    const Vec3 rest = game.Eye().Position();
    game.Hub().CameraShakeScript->Shake();
    game.Step(5);
    EXPECT_GT(Distance(game.Eye().Position(), rest), 0.02f);

    TimeScaleManager::ToZero();
    // One frame for the pause to take hold; from then on the camera must stand where it is, even
    // in the middle of its swing.
    game.Step();
    const Vec3 paused = game.Eye().Position();
    game.Step(30);
    EXPECT_THAT(game.Eye().Position(), IsNear(paused, 0.001f));
    EXPECT_EQ(game.Hub().SpeedEffectScript->DeerSpeed(), Vec3());

    // The shake goes on from where it was held and dies away, back to the rest position.
    TimeScaleManager::ToOne();
    game.RunFor(1.0f);
    EXPECT_THAT(game.Eye().Position(), IsNear(rest, 0.02f));
}

TEST(PlayerCamera, AnImpulsePlaysInAPauseOnlyForAListenerThatIgnoresIt)
{
    for (const bool ignoresTimeScale : {false, true}) {
        ProvingGround game;
        FindFirst<ImpulseListener>()->ignoresTimeScale = ignoresTimeScale;
        const Vec3 rest = game.Eye().Position();
        // Time stands still before the impulse is made, so any movement comes from a listener that
        // does not go by the scaled clock.
        Time().SetScale(0.0f);
        NewObject("Stamp").Add<ImpulseSource>().GenerateImpulse();
        // The wait tells whether the camera moved at all within 0.3 s, which must be so only in
        // the second round.
        EXPECT_EQ(game.RunUntil([&] { return Distance(game.Eye().Position(), rest) > 0.1f; }, 0.3f), ignoresTimeScale);
    }
}

TEST(PlayerCamera, TurnsToABossOutOfViewOnlyWhileThePlayerNeitherLooksNorWalks)
{
    // A walk along the view has somewhere to go: turning the view would bend it.
    for (const auto& [isBoss, health, walks, turns] : {std::tuple{true, 100.0f, false, true},
                                                       {false, 100.0f, false, false},
                                                       {true, 0.0f, false, false},
                                                       {true, 100.0f, true, false}}) {
        ProvingGround game;
        EnemyController& foe = AddCreature(game, {0, 1, -10}, {1.5f, 2, 1.5f}); // Behind the camera.
        foe.isBoss = isBoss;
        foe.HP = health;
        game.SetRightStick({1, 0}); // A quarter turn to the right: the foe stays out of view.
        game.RunFor(0.6f);
        game.SetRightStick({});
        // In the walking case the stick stays pushed for the rest of the round.
        game.SetLeftStick({0, walks ? 1.0f : 0.0f});
        game.RunFor(0.5f);
        // The foe lies behind the start, at a heading of 180, a quarter turn away from here. Half
        // a second after the player let go, the view must not have begun to turn.
        EXPECT_NEAR(Heading(game.Eye().Forward()), 90.0f, 0.5f) << "the view goes where the player sent it";

        game.RunFor(2.5f);
        const Vec3 foeMiddle = foe.Object().Position();
        EXPECT_EQ(game.InView(foeMiddle), turns) << isBoss << " " << health << " " << walks;
        EXPECT_TRUE(game.InView(game.Position() + axis::up)) << "the deer stays in view";
        if (turns) {
            // 0.5 is the middle of the picture, so the foe has to stand between 0.2 and 0.8 of its
            // width.
            const Vec3 seen = game.Hub().VorrelCamera->WorldToViewport(foeMiddle);
            EXPECT_LT(std::abs(seen.x - 0.5f), 0.3f) << "well inside the picture, not at its edge";
        }
    }
}

TEST(PlayerCamera, KeepsTheFutureDeerInViewOfAPlayerWhoNeverTurnsIt)
{
    // Going only by the picture: it walks to the boss while it sees it, and kicks now and then.
    StoryPlayer game({.scene = SceneName::CityFutureBossDeer,
                      .saved = {{SaveKeyUtility::ReachedLV_A, "true"},
                                {SaveKeyUtility::TimeTravelOpened, "true"},
                                {SaveKeyUtility::TimeTraveled, "true"}}});
    int frames = 0;
    int seen = 0;
    (void)game.RunUntil(
        [&] {
            // Frames spent on getting up again are not counted, nor are those without a boss.
            if (game.Recover())
                return false;
            const EnemyController* boss = game.Nearest();
            // Ends the run once the scene has changed; a boss that is merely absent is waited for.
            if (game.SceneNow() != SceneName::CityFutureBossDeer || !boss)
                return game.SceneNow() != SceneName::CityFutureBossDeer;
            const Vec3 at = boss->Object().Position();
            const bool isSeen = game.InView(at + axis::up);
            seen += isSeen;
            // Stops at 1.8 m, and stands still while the boss is out of view. The right stick is
            // never touched, so the camera alone has to bring the boss back.
            if (isSeen && Distance(Horizontal(at), Horizontal(game.Position())) > 1.8f)
                game.SteerAlong(at - game.Position());
            else
                game.SetLeftStick({});
            // Holds Attack for 3 frames out of 40, those with the remainders 0, 1 and 2.
            ++frames % 40 < 3 ? game.Press("Attack") : game.Release("Attack");
            return false;
        },
        40.0f);
    // The share below would mean little over a short run.
    ASSERT_GT(frames, 600);
    EXPECT_GT(float(seen) / float(frames), 0.9f) << seen << " of " << frames << " frames";
}

TEST(PlayerCamera, KeepsTheDeerInViewAtSixtyMetresASecond)
{
    ProvingGround game({.frameLength = 1.0 / 30});
    for (const Vec3& way : {axis::right, axis::back, axis::up, axis::down}) {
        // High enough for the way down: a second at 60 m/s and the fall on top of it still end far
        // above the ground.
        game.Teleport({0, 300, 0});
        game.Head().ActivateRagDoll(false);
        // A change of velocity does not depend on the body's mass. At 30 frames a second it makes
        // the body move about 2 m a frame.
        game.Hub().VorrelPuppetPelvisRigidbody->AddForce(way * 60.0f, ForceMode::VelocityChange);
        game.RunFor(1.0f);
        const Vec3 seen = game.Hub().VorrelCamera->WorldToScreen(game.Head().pelvisTransform->Position());
        // Within 300 pixels of the middle of a 1280 by 720 picture; the third coordinate, checked
        // next, is the distance from the camera.
        EXPECT_THAT(Vec2(seen), IsNear(Vec2(640, 360), 300.0f)) << testing::PrintToString(way);
        EXPECT_NEAR(seen.z, 4.5f, 2.0f);
        EXPECT_TRUE(game.Hub().SpeedEffectScript->camEffect->IsActive());
    }
}

TEST(PlayerCamera, BacksOffBeforeAGiantUntilItsHeadIsInViewButNotForSmallFoes)
{
    for (const auto& [height, backsOff] : {std::pair{9.0f, true}, {1.5f, false}}) {
        ProvingGround game;
        const Vec3 rest = game.Eye().Position();
        // Stands on the ground at any height. It is 3 m deep around z = 3.5, so its front is at z
        // = 2, where the top edge is looked for below.
        game.AddBlock({0, height / 2, 3.5f}, {3, height, 3}, Layer::EnemyHitCollider);
        game.RunFor(2.5f);
        EXPECT_EQ(Distance(game.Eye().Position(), rest) > 1.0f, backsOff) << height;
        EXPECT_TRUE(game.InView({0, height, 2})) << "the top of a foe " << height << " m tall";
        EXPECT_TRUE(game.InView(game.Position() + axis::up)) << height;
    }
}

TEST(PlayerCamera, BanksIntoAFlightAndWidensWithItsSpeedThenLevelsOut)
{
    // Both sides are flown, and multiplying by side makes a lean towards the flight positive in
    // either case.
    for (const float side : {1.0f, -1.0f}) {
        ProvingGround game;
        game.Head().ActivateRagDoll(false);
        game.Hub().VorrelPuppetPelvisRigidbody->AddForce(axis::right * (25.0f * side) + axis::up * 8.0f,
                                                         ForceMode::VelocityChange);
        game.RunFor(0.6f);
        EXPECT_GT(Dot(game.Eye().Up(), axis::right) * side, std::sin(Radians(3.0f))) << "leans the way it flies";
        // The limp deer has a field of view of its own, so the widening is measured from that and
        // not from the walking view.
        const float limpView = game.Hub().CamTargetCTRL->FOV_Ragdoll;
        EXPECT_GT(game.Hub().VorrelCamera->fieldOfView, limpView + 3.0f);

        game.RunFor(4.0f);
        EXPECT_NEAR(Dot(game.Eye().Up(), axis::right), 0.0f, 0.02f) << "level once it lies still";
        EXPECT_NEAR(game.Hub().VorrelCamera->fieldOfView, limpView, 0.5f);
    }
}

TEST(PlayerCamera, FadesATreeInTheWayAndStopsShortOfAWall)
{
    ProvingGround game;
    // 1 m thick, from z = -2.3 to -1.3, so it covers the line from the camera to the deer.
    auto& tree = game.AddBlock({0, 2, -1.8f}, {1, 4, 1}).Add<MeshRenderer>(); // Over 2 m from the camera.
    // Reaches from x = -13 to -3, out of the way until the view turns and the camera swings to the
    // -X side.
    auto& house = game.AddBlock({-8, 5, 0}, {10, 10, 10}).Add<MeshRenderer>();
    game.Step();
    EXPECT_TRUE(tree.IsEnabled());
    EXPECT_GT(tree.tint.a, 0.5f) << "fades, rather than vanishing at once";
    game.RunFor(fadeWait);
    EXPECT_TRUE(tree.IsEnabled());
    EXPECT_LT(tree.tint.a, 0.5f);
    EXPECT_GT(tree.tint.a, 0.0f) << "faded, not hidden";
    // The tree has not pushed the camera in; it fades instead.
    EXPECT_LT(game.Eye().Position().z, -4.0f);

    game.Aim({100, 2, 0});
    game.Step();
    EXPECT_LT(tree.tint.a, 1.0f) << "comes back gradually";
    game.RunFor(fadeWait);
    EXPECT_TRUE(IsWhole(tree));
    EXPECT_TRUE(IsWhole(house));
    // The house is not faded, so the camera has to stay in front of its face at x = -3.
    EXPECT_GT(game.Eye().Position().x, -3.0f);
}

TEST(PlayerCamera, FadesAVehicleOrAFallenPieceThatStandsBetweenItAndTheDeer)
{
    ProvingGround game;
    // Turned by 90 degrees, so that it stands lengthwise across the view.
    SceneObject& tram = Instantiate(Resources().FindTemplate(ParkedTemplatePath(CityVehicleType::Tram)),
                                    {Vec3(0, 0, -3), Euler(0, 90, 0)});
    std::vector<MeshRenderer*> parts = tram.GetAllInChildren<MeshRenderer>();
    // An empty list would leave the tram untested while the loops below still passed.
    ASSERT_FALSE(parts.empty());
    parts.push_back(&game.AddBlock({0, 1.2f, -1.2f}, {1.5f, 0.6f, 0.3f}, Layer::Debris).Add<MeshRenderer>());
    game.RunFor(fadeWait);
    for (const MeshRenderer* part : parts)
        EXPECT_TRUE(IsCleared(*part)) << part->Object().name;

    game.Aim({100, 2, 0});
    game.RunFor(fadeWait);
    for (const MeshRenderer* part : parts)
        EXPECT_TRUE(IsWhole(*part)) << part->Object().name;
}

TEST(PlayerCamera, FadesPostsAndTreesBesideTheSightButNotAWallBesideIt)
{
    ProvingGround game;
    game.Aim({100, 2, 0}); // The camera stands about 4.6 m behind the deer, on the -X side.
    game.Step(2);
    const Vec3 eye = game.Eye().Position();
    const Vec3 besideTheSight = Horizontal(Lerp(eye, game.Position(), 0.6f)) + Vec3(0, 2, -0.4f); // 2.8 m off.
    auto& farPost = game.AddBlock(besideTheSight, {0.3f, 4, 0.3f}).Add<MeshRenderer>();
    auto& crown = game.AddBlock({eye.x, 3.4f, eye.z + 1.6f}, {2, 2.5f, 2}).Add<MeshRenderer>();
    // Its near face is 1 m from the camera, 6 less half of 10. It is close by like the post and
    // the crown but too big to give way, so it must stay whole.
    auto& wall = game.AddBlock({eye.x, 3, eye.z - 6.0f}, {10, 6, 10}).Add<MeshRenderer>();
    game.RunFor(fadeWait);
    EXPECT_TRUE(IsCleared(farPost)) << "just beside the line of sight";
    EXPECT_TRUE(IsCleared(crown)) << "beside the camera";
    EXPECT_TRUE(IsWhole(wall));
    EXPECT_TRUE(farPost.IsEnabled()) << "faded, not hidden, while it stands well clear of the lens";
    // It shows the more the further off it stands, so that a camera that backs away sees no step.
    const Vec3 byTheDeer = Horizontal(Lerp(eye, game.Position(), 0.85f)) + Vec3(0, 2, 0.4f); // 3.9 m off.
    auto& farthestPost = game.AddBlock(byTheDeer, {0.3f, 4, 0.3f}).Add<MeshRenderer>();
    game.RunFor(fadeWait);
    // The fade has a floor that depends on distance: 0.25 out here, and at least 0.05 less for the
    // post that stands 2.8 m off.
    EXPECT_NEAR(farthestPost.tint.a, 0.25f, 0.01f);
    EXPECT_LT(farPost.tint.a, farthestPost.tint.a - 0.05f);

    // Within about 2 m even a faint post would stand as a pale band across the picture, so it fades out altogether;
    // gradually, as the camera comes to it, or it would pop.
    auto& nearPost = game.AddBlock({-2.5f, 2, eye.z - 0.5f}, {0.3f, 4, 0.3f}).Add<MeshRenderer>();
    game.Step();
    EXPECT_TRUE(nearPost.IsEnabled());
    EXPECT_GT(nearPost.tint.a, 0.5f);
    game.RunFor(fadeWait);
    // Either way of vanishing will do: switched off, or drawn with no opacity left.
    EXPECT_FALSE(nearPost.IsEnabled() && nearPost.tint.a > 0.0f);
    // Right by the lens, even the moment of a fade would cross the whole picture.
    auto& lensPost = game.AddBlock({eye.x + 0.3f, 2, eye.z + 0.6f}, {0.3f, 4, 0.3f}).Add<MeshRenderer>();
    game.Step();
    EXPECT_FALSE(lensPost.IsEnabled());
}

/// Turns the view round to the deer's front, looking at its face.
void FaceTheDeer(PlayerGame& game)
{
    game.SetRightStick({1, 0});
    // Twice the 0.6 s of a quarter turn, so half a turn.
    game.RunFor(1.2f);
    game.SetRightStick({});
    game.RunFor(0.5f);
}

TEST(PlayerCamera, BackingTheDeerIntoAWallBehindItRaisesItOverTheDeerAndLetsItDownAfter)
{
    ProvingGround game;
    FaceTheDeer(game);
    const Vec3 aim = game.Eye().Forward();
    const Vec3 eye = game.Eye().Position();
    const SceneObject& head = *game.Head().headTransform;
    // 4 m deep around a point 1.5 m behind the camera, so its face is half a metre in front of
    // where the camera stands and forces it to move.
    game.AddBlock({eye.x, 2, eye.z + 1.5f}, {10, 4, 4});
    game.SetLeftStick({0, -1}); // Toward the camera and the wall.
    game.RunFor(1.5f);
    EXPECT_GT(game.Eye().Position().y, eye.y + 0.5f);
    // Rising must not bring it up against the head, which would fill the picture.
    EXPECT_GT(Distance(game.Eye().Position(), head.Position()), 1.0f);
    EXPECT_TRUE(game.InView(head.Position()));
    EXPECT_TRUE(game.InView(game.Position() + axis::up));
    // The stick goes by the view's heading, so a rise that also turned the view would bend the
    // walk. The tilt may change.
    EXPECT_NEAR(DeltaAngle(Heading(aim), Heading(game.Eye().Forward())), 0.0f, 1.0f) << "the stick walks the same way";

    // Standing, the player may aim the neck along the view, so it looks where it did.
    game.SetLeftStick({});
    game.RunFor(1.0f);
    EXPECT_LT(Angle(game.Eye().Forward(), aim), 1.0f);
}

TEST(PlayerCamera, SeesThroughTheDeersHeadAndAntlersWhenAWallPressesItPastThem)
{
    ProvingGround game;
    FaceTheDeer(game);
    game.SetRightStick({0, 1}); // Looking up at it, so that the camera comes in at the height of its head.
    game.RunFor(1.5f);
    game.SetRightStick({});
    game.RunFor(0.5f);
    ASSERT_GT(game.Eye().Position().z, 1.5f);
    const SceneObject& head = *game.Head().headTransform;
    const Material& skin = *FindFirst<TransparentShaderController>()->smeshRenderer->material;
    bool hasPassedTheHead = false;
    // The wall's face moves from 3 m off towards the deer in steps of 0.1 m, pushing the camera
    // past its head. A new block stands in for each step.
    for (float wall = 3.0f; wall > 0.5f; wall -= 0.1f) {
        SceneObject& block = game.AddBlock({0, 2, wall + 2.0f}, {10, 4, 4});
        game.Step(); // The camera is pulled in at once, and must not show the head's inside for a frame.
        if (Distance(game.Eye().Position(), head.Position()) < 0.5f) {
            hasPassedTheHead = true;
            // The body fades by its material's colour and the antlers by the tint of their own
            // renderers, so both are checked.
            EXPECT_LT(skin.color.a, 0.35f) << wall;
            for (const MeshRenderer* antlers : head.GetAllInChildren<MeshRenderer>())
                EXPECT_LT(antlers->tint.a, 0.35f) << antlers->Object().name << " with the wall " << wall << " m off";
        }
        block.DestroyLater();
    }
    // Without this the test would pass even if the camera never came near the head.
    EXPECT_TRUE(hasPassedTheHead);
}

TEST(PlayerCamera, SeesTheDeerThroughACreatureInTheWayAndNeverFromInsideOne)
{
    ProvingGround game;
    game.Aim({100, 2, 0}); // The camera stands about 4.6 m behind the deer, on the -X side.
    game.Step(2);
    const Vec3 eye = game.Eye().Position();
    const auto skin = [](EnemyController& creature) -> MeshRenderer& {
        return *creature.Object().GetInChildren<MeshRenderer>();
    };
    MeshRenderer& between = skin(AddCreature(game, {eye.x + 2.8f, 1.2f, eye.z}, {1.0f, 2.4f, 1.0f}));
    // Beside the camera, its near side 3.5 m from the line of sight: a creature nearby is no
    // reason to fade it.
    MeshRenderer& aside = skin(AddCreature(game, {eye.x + 1, 1.2f, eye.z + 4}, {1.0f, 2.4f, 1.0f}));
    game.RunFor(fadeWait);
    EXPECT_TRUE(IsCleared(between));
    EXPECT_TRUE(between.IsEnabled()) << "faded, not hidden, while it stands clear of the lens";
    EXPECT_TRUE(IsWhole(aside));

    // Right before the lens, even a faded body would fill the picture with one colour.
    MeshRenderer& atTheLens = skin(AddCreature(game, eye + Vec3(1.4f, 0, 0), {2.4f, 2.8f, 4}));
    // A single frame, because there must be no fade to watch here.
    game.Step();
    EXPECT_FALSE(atTheLens.IsEnabled());
    EXPECT_TRUE(IsCleared(between)) << "the one further off still gives way";
}

TEST(PlayerCamera, StaysOnTheDeersSideOfAWallThatItsPivotIsInside)
{
    // Limp against a wall, or under a low overhang, the point that the camera swings round can sink into the wall
    // while the deer stays out of it.
    ProvingGround game;
    game.RunFor(0.5f);
    // 3 m high around y = 2.9, so its underside is at 1.4, the height checked below.
    const Collider& overhang = *game.AddBlock({0, 2.9f, 0}, {10, 3, 10}).Get<BoxCollider>();
    game.Step();
    const Vec3 eye = game.Eye().Position();
    // For a point inside the collider the closest point is the point itself, so a distance above
    // zero means outside.
    EXPECT_GT(Distance(overhang.ClosestPoint(eye), eye), 0.1f) << "not inside it";
    EXPECT_LT(eye.y, 1.4f) << "below it, with the deer";
}

TEST(PlayerCamera, HidesAFallenPieceThatHoldsBothItAndTheDeer)
{
    ProvingGround game;
    // Reaches from z = -5.5 to 1.5, around both the camera and the deer, so the line between them
    // crosses none of its sides.
    const MeshRenderer& piece = game.AddBlock({0, 1.5f, -2}, {4, 3, 7}, Layer::Debris).Add<MeshRenderer>();
    game.Step(2);
    EXPECT_FALSE(piece.IsEnabled());
}

TEST(PlayerCamera, HidesAShedThatItIsInsideThoughItsWallsAreObjectsOfTheirOwn)
{
    ProvingGround game;
    game.Step(2);
    // One mesh for the whole shed; a collider for each wall and the roof.
    SceneObject& shed = NewObject("Shed");
    // Puts the roof, 1.5 m up, at the camera's own height, so that the camera is inside the roof's
    // collider.
    shed.SetPosition(game.Eye().Position() + axis::down * 1.5f);
    const MeshRenderer& drawn = shed.Add<MeshRenderer>();
    const MeshRenderer& door = shed.AddChild("Door").Add<MeshRenderer>(); // Drawn apart, with no collider.
    shed.AddChild("Roof", axis::up * 1.5f).Add<BoxCollider>().size = {2.4f, 0.2f, 2.4f};
    game.Step(2);
    EXPECT_FALSE(drawn.IsEnabled());
    // It has no collider to be found by, so it has to go together with the shed that it belongs
    // to.
    EXPECT_FALSE(door.IsEnabled()) << "a door standing alone";
}

TEST(PlayerCamera, FadesAToyBesideTheSightThoughItStandsOnAWideLowBase)
{
    ProvingGround game;
    game.Aim({100, 2, 0});
    game.Step(2);
    SceneObject& toy = game.AddBlock({-2.5f, 2, game.Eye().Position().z - 0.5f}, {0.3f, 4, 0.3f});
    auto& base = toy.Add<BoxCollider>();
    base.centre = axis::down * 1.85f;
    // A slab 0.3 m high on the ground and 3.6 m wide. Judged by the extent of both colliders
    // together, the thin post would pass for something as broad as a wall.
    base.size = {3.6f, 0.3f, 3.6f};
    const MeshRenderer& drawn = toy.Add<MeshRenderer>();
    game.RunFor(fadeWait);
    EXPECT_TRUE(IsCleared(drawn));
}

TEST(PlayerCamera, StopsShortOfAColumnOfAHallRatherThanFadingTheWholeHall)
{
    PlayerGame game;
    game.Teleport({-33.5f, 0, -2.3f}); // Before the town hall's portico, a column behind.
    game.Aim({0, 1.5f, -2.3f});
    // Unhindered, the camera would come to stand about 4.6 m behind the deer, near x = -38.1, with
    // the column between them.
    game.RunFor(1.0f);
    const MeshRenderer& hall = *FindObject("Town Hall")->Get<MeshRenderer>();
    // The hall is drawn by one renderer, so fading for the sake of a column would take the whole
    // building away.
    EXPECT_TRUE(IsWhole(hall));
    EXPECT_GT(game.Eye().Position().x, -37.7f + 0.35f) << "behind the column";
}

} // namespace
} // namespace vorrel
