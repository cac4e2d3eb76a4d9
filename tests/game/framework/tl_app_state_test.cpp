/*
 * Drives the pause and focus signals of a world by hand and checks which callbacks and sounds
 * react. TLAppState turns a focus change into a background or foreground event, but only while the
 * application is paused. SoundPauseComponents reacts to the pause and resume events that the tests
 * send on the audio layer of the event bus.
 */
#include "game/framework/tl_app_state.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/framework/sound_pause_components.h"
#include "support/test_world.h"

namespace vorrel::com::pelidor::tolvane {
namespace {

TEST(TLAppState, SendsAnEventOnlyForAFocusChangeWhilePaused)
{
    struct Case {
        bool paused;
        bool focused;
        const char* runs;
    };
    for (const Case c :
         {Case{true, false, "background"}, {true, true, "foreground"}, {false, true, ""}, {false, false, ""}}) {
        TestWorld world;
        std::string ran;
        TLAppState& state = TLAppState::Instance();
        state.BindEvent_OnGameInBackgroud([&] { ran += "background"; }, "test");
        state.BindEvent_OnGameIsFocused([&] { ran += "wrong"; }, "test");
        // Takes the place of the callback bound just before under the same name, so "wrong" must
        // not appear. The background callback shares that name but belongs to another event and
        // stays.
        state.BindEvent_OnGameIsFocused([&] { ran += "foreground"; }, "test");
        // The pause has to come first, since the focus change is judged by the state at that
        // moment.
        world.applicationPaused(c.paused);
        world.applicationFocused(c.focused);
        EXPECT_EQ(ran, c.runs) << "paused " << c.paused << ", focused " << c.focused;
        EXPECT_EQ(state.Object().name, "[Singleton]TLAppState");
    }
}

TEST(TLAppState, ForgetsItsCallbacksWhenDestroyed)
{
    TestWorld world;
    int runs = 0;
    TLAppState::Instance().BindEvent_OnGameIsFocused([&] { ++runs; }, "count");
    TLAppState::Instance().Object().DestroyLater();
    world.RunFrames();
    world.applicationPaused(true);
    world.applicationFocused(true);
    EXPECT_EQ(runs, 0);
    // False means that the bus has no list for this key and layer, not just an empty one.
    EXPECT_FALSE(GameEventMgr::Instance().Send(TGlobalEvents::APP_ISFOCUS, TEventLayer::LayerEnum::UI_EVT));
}

TEST(SoundPauseComponents, HoldsItsSoundsAndGivesThemNormalSpeedBack)
{
    TestWorld world;
    SceneObject& speakers = Scenes().Active().Add("Speakers");
    AudioSource& slow = speakers.Add<AudioSource>();
    AudioSource& normal = speakers.Add<AudioSource>();
    slow.pitch = 0.5f;
    auto& pause = speakers.Add<SoundPauseComponents>();
    // The null entry sits between the two sounds, so stopping at it would leave the second one
    // unpaused.
    pause.CAudiosources = {slow, nullptr, normal};
    const auto send = [](TGlobalEvents key) { GameEventMgr::Instance().Send(key, TEventLayer::LayerEnum::AUDIO_EVT); };
    send(TGlobalEvents::PAUSE_GAME);
    EXPECT_EQ(slow.pitch, 0.0f);
    EXPECT_EQ(normal.pitch, 0.0f);
    send(TGlobalEvents::LIVE_GAME);
    // Resuming sets the pitch to 1 and does not bring back the 0.5 from before the pause.
    EXPECT_EQ(slow.pitch, 1.0f);
    EXPECT_EQ(normal.pitch, 1.0f);
}

} // namespace
} // namespace vorrel::com::pelidor::tolvane
