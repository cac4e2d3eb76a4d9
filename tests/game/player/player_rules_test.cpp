/*
 * Plays short scenes and reads the state they leave, to check the player's movement, beam, pause
 * and debug keys, and the cameras and screen setup around it. Tests that need a player build a
 * ProvingGround and feed it sticks and buttons; the others make do with a bare TestWorld. Input or
 * setup comes first, then frames run where the rule needs time, then the state is read.
 */
#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "game/core/time_scale_manager.h"
#include "game/player/attack/vattack.h"
#include "game/player/camera/camera_aspect_components.h"
#include "game/player/camera/tpv_camera.h"
#include "game/player/debug_object.h"
#include "game/player/slow_devices.h"
#include "game/player/vmesh.h"
#include "game/world/era_manager.h"
#include "support/player_game.h"

namespace vorrel {
namespace {

TEST(PlayerHub, ASceneWithoutAPlayerCanStillAskAndPause)
{
    TestWorld world;
    EXPECT_TRUE(VorrelManager::StateIsNormalOrHuman());
    EXPECT_EQ(VorrelManager::VPosition(), Vec3());
    TimeScaleManager::ToZero();
    EXPECT_EQ(Time().Scale(), 0.0f);
}

TEST(PlayerHub, PhotoModeIsEnteredOnlyFromTheFeetAndFreezesTheDeer)
{
    ProvingGround game;
    game.Hub().BecomePhoto();
    game.SetLeftStick({0, 1});
    game.RunFor(0.5f);
    // The stick is held forward for the whole half second, so staying within 0.05 of the origin
    // shows that the input was ignored.
    EXPECT_THAT(game.Position(), IsNear(Vec3(), 0.05f));
    // A second call leaves photo mode. The stick is still held, so the walk starts without new
    // input.
    game.Hub().BecomePhoto();
    game.RunFor(0.5f);
    EXPECT_GT(game.Position().z, 1.0f);

    // From the ragdoll state the request must be refused, which leaves the state as it was.
    game.Head().ActivateRagDoll(false);
    game.Hub().BecomePhoto();
    EXPECT_EQ(game.State(), VSTATE::Ragdoll);
}

TEST(PlayerInput, ButtonsAreIgnoredForAMomentAfterAResume)
{
    ProvingGround game;
    TimeScaleManager::ToOne();
    // The first tap falls right after ToOne and must do nothing. The 0.3 s that follow outlast the
    // pause in input, so the second tap lifts the player.
    for (const bool jumps : {false, true}) {
        game.Tap("Jump");
        game.RunFor(0.3f);
        EXPECT_EQ(game.Position().y > 0.5f, jumps);
    }
}

TEST(AntlerBeam, ChargesThroughAJumpAndEndsWithTheButton)
{
    ProvingGround game;
    NewObject("Era").Add<EraManager>()._CurrentEra = EraType::Space;
    const auto& beams = game.Hub().VAttackScript->BeamList;
    const VMesh& skins = *game.Hub().VMeshScript;
    game.Press("Attack");
    game.RunFor(0.5f);
    EXPECT_TRUE(beams[0].lightning->IsActive());
    EXPECT_FALSE(beams[1].lightning->IsActive());
    EXPECT_EQ(skins.Antlers[1]->material, skins.AntlersMaterialSet[1]);
    // The button stays down through the jump. The second beam is dark after 0.5 s and lit after
    // 0.6 s more, so the charge must go on in the air.
    game.Tap("Jump");
    game.RunFor(0.6f);
    EXPECT_TRUE(beams[1].lightning->IsActive());
    game.Release("Attack");
    game.Step();
    EXPECT_FALSE(beams[0].lightning->IsActive() || beams[1].lightning->IsActive());
}

TEST(DebugObject, AWrongKeyRestartsTheSequence)
{
    ProvingGround game;
    auto& debug = NewObject("Debug").Add<DebugObject>();
    debug.Weapons = NewObject("Weapons");
    debug.Weapons->SetActive(false);
    game.Step();
    // The fourth key, Down, is the wrong one. If it were merely skipped, the other eight would
    // complete the sequence and show the weapons.
    for (const char* key : {"Left", "Up", "Right", "Down", "Up", "Left", "Down", "Right", "Down"})
        game.Tap(key);
    EXPECT_FALSE(debug.Weapons->IsActive());
    for (const char* key : {"Left", "Up", "Right", "Up", "Left", "Down", "Right", "Down"})
        game.Tap(key);
    EXPECT_TRUE(debug.Weapons->IsActive());
}

TEST(SlowDevices, AreKnownByNameOrOnTallScreensByModel)
{
    // A matching name is enough at height 600, while a matching model counts only above 900: 900
    // keeps the scale 1, and 901 lowers it to 0.7.
    const std::tuple<const char*, const char*, int, float> cases[] = {
        {"My Hornor", "", 600, 0.7f}, {"", "HORNOR 9", 900, 1.0f}, {"", "HORNOR 9", 901, 0.7f}, {"", "", 2000, 1.0f}};
    for (const auto& [name, model, height, scale] : cases) {
        TestWorld world;
        Device().name = name;
        Device().model = model;
        Screen().height = height;
        HuaweiSpeedhackSpecial();
        EXPECT_EQ(Screen().dynamicScale, scale) << name << model << height;
    }
}

TEST(CameraAspect, BarsFillWhatTheDesignLeavesFree)
{
    // The viewport is x, y, width and height as shares of the screen. On the square screen 0.22 +
    // 0.56 leaves 0.22 on the right; on the narrow one 0.25 + 0.5 leaves 0.25 at the other end.
    for (const auto& [width, viewport] : {std::pair{1136, Vec4(0.22f, 0, 0.56f, 1)}, {320, Vec4(0, 0.25f, 1, 0.5f)}}) {
        TestWorld world;
        Screen().width = width;
        Screen().height = 1136;
        auto& camera = NewObject("Camera").Add<Camera>();
        camera.Object().Add<CameraAspectComponents>();
        EXPECT_EQ(camera.viewport, viewport);
    }
}

TEST(TPVCamera, SitsBehindItsTargetOrQuitsWithoutOne)
{
    for (const bool hasTarget : {true, false}) {
        // A new world for each case keeps the quit request of one from reaching the other.
        TestWorld world;
        const LogCapture log;
        auto& camera = NewObject("Camera").Add<TPVCamera>();
        camera.Target = hasTarget ? &NewObject("Target") : nullptr;
        world.RunFrames(3);
        EXPECT_EQ(world.IsQuitRequested(), !hasTarget);
        EXPECT_THAT(camera.Object().Position(), IsNear(hasTarget ? Vec3(0, 1.2f, -2) : Vec3(), 0.001f));
    }
}

} // namespace
} // namespace vorrel
