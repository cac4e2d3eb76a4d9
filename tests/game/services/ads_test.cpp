#include "game/services/game_ad_manager.h"

#include "content/phone/stand_in_ad_screen.h"
#include "content/phone/stand_in_phone_host.h"
#include "engine/base/log.h"
#include "engine/scene/catalog.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/framework/sound_pause_components.h"
#include "game/services/tladsdk.h"
#include "game/services/tolvane_ad_mgr.h"
#include "game/services/tolvane_ad_pc_stub.h"
#include "game/services/tolvane_tladsdk_android.h"
#include "support/scripted_host.h"
#include "support/test_world.h"

namespace vorrel::com::pelidor::tolvane {
namespace {

using plugin::E_AndroidAdPlatform;
using plugin::ScriptableTLADConfig;

/// The game on the phone profile, with the stand-in host and a sound that advertisements hold.
class PhoneAds : public testing::Test {
protected:
    // Host and configuration are put in place before Init, so the manager finds the phone setup
    // from its first call. The short durations let an interstitial end after 1 s and a video after
    // 2 s of world time.
    explicit PhoneAds(StandInHostOptions options = {})
    {
        options.interstitialSeconds = 1.0f;
        options.videoSeconds = 2.0f;
        host = &InstallHost<StandInPhoneHost>(options);
        // The loader hands out the fixture's own object, so a test can change config later and the
        // advertisement code sees the change.
        Resources().AddResource<std::shared_ptr<ScriptableTLADConfig>>(ScriptableTLADConfig::resourcePath,
                                                                       [this] { return config; });
        SceneObject& speaker = Scenes().Active().Add("Speaker");
        music = speaker.Add<AudioSource>();
        speaker.Add<SoundPauseComponents>().CAudiosources = {music};
        GameAdManager::Instance().Init();
    }

    /// Runs the video and says which of its actions ran.
    std::string Video(float seconds = 3.0f)
    {
        // Each action appends its own word, so the exact text "success " also proves that it ran
        // once and that the failure did not run.
        std::string ran;
        GameAdManager::Instance().ShowVideo([&] { ran += "success "; }, [&] { ran += "failure "; });
        world.RunFor(seconds);
        return ran;
    }

    // The world is declared first, so it exists before the members below and before the
    // constructor body, and it is destroyed after them.
    TestWorld world;
    std::shared_ptr<ScriptableTLADConfig> config = std::make_shared<ScriptableTLADConfig>();
    StandInPhoneHost* host = nullptr;
    Ref<AudioSource> music;
};

TEST_F(PhoneAds, AnInterstitialPausesTheGameAndItsSoundsAndGivesThemBack)
{
    LogCapture log;
    world.RunFrames();
    // Starting at 50 makes the later check meaningful: without a restart the timer could not be
    // below 1.
    GameAdManager::Instance().m_time = 50.0f;
    GameAdManager::Instance().ShowInterstitial();
    world.RunFrames(2);
    EXPECT_EQ(Time().Scale(), 0.0f);
    EXPECT_EQ(music->pitch, 0.0f);
    EXPECT_TRUE(FindFirst<StandInAdScreen>()->IsShowingFullScreen());

    // The interstitial lasts 1 s, so this run covers its end and about half a second of resumed
    // play. That is why m_time may be above zero but must stay below 1.
    world.RunFor(1.5f);
    EXPECT_EQ(Time().Scale(), 1.0f);
    EXPECT_EQ(music->pitch, 1.0f);
    EXPECT_FALSE(FindFirst<StandInAdScreen>()->IsShowingFullScreen());
    EXPECT_LT(GameAdManager::Instance().m_time, 1.0f) << "a shown interstitial restarts the timer";
    EXPECT_EQ(log.Count("label inst ad_inst_show_success=1"), 1);
}

TEST_F(PhoneAds, AVideoGrantsItsRewardOnceAndTellsTheTrackersAndTheHost)
{
    // The host reports the outcome twice, and the reward must still be granted once.
    host->options.reportCount = 2;
    LogCapture log;
    EXPECT_EQ(Video(), "success ");
    EXPECT_EQ(log.Count("[Analytics] event Show_Video"), 1);
    EXPECT_EQ(std::ranges::count(host->calls, std::string("broadcastCommand com.vorrel.engine.PlayerActivity 1000 "
                                                          "Show_Video")),
              1);
    EXPECT_EQ(Time().Scale(), 1.0f);
}

TEST_F(PhoneAds, AFailedVideoRunsOnlyItsFailure)
{
    host->options.outcome = StandInHostOptions::AdOutcome::Fail;
    EXPECT_EQ(Video(), "failure ");
    // With no answer from the host neither action may run, so silence counts neither as a success
    // nor as a failure.
    host->options.outcome = StandInHostOptions::AdOutcome::Silent;
    EXPECT_EQ(Video(), "") << "a host that never answers grants nothing";
}

TEST_F(PhoneAds, TheLastRequestWins)
{
    std::string ran;
    // No frame runs between the two requests, so the video replaces an interstitial that has just
    // been asked for. Its own success must arrive, without the failure action.
    GameAdManager::Instance().ShowInterstitial();
    GameAdManager::Instance().ShowVideo([&] { ran += "video "; }, [&] { ran += "failed "; });
    world.RunFor(3.0f);
    EXPECT_EQ(ran, "video ");
}

TEST_F(PhoneAds, WithoutAValidPlacementTheRewardComesAtOnce)
{
    host->options.isPlacementValid = false;
    std::string ran;
    GameAdManager::Instance().ShowVideo([&] { ran += "success"; }, [&] { ran += "failure"; });
    // No frame has run since ShowVideo, so the success action must have been called inside it.
    EXPECT_EQ(ran, "success");
}

TEST_F(PhoneAds, TheBannerShowsWhereItIsAskedFor)
{
    GameAdManager::Instance().ShowBanner();
    EXPECT_TRUE(FindFirst<StandInAdScreen>()->IsShowingBanner());
    GameAdManager::Instance().RemoveBanner();
    EXPECT_FALSE(FindFirst<StandInAdScreen>()->IsShowingBanner());

    GameAdManager::Instance().ShowBanner();
    // The banner stays away for the seconds asked plus one: 2 + 1 = 3. The checks at about 2.5 s
    // and 3.5 s lie on either side of that.
    GameAdManager::Instance().HideBannerForSeconds(2);
    world.RunFrames(2);
    EXPECT_FALSE(FindFirst<StandInAdScreen>()->IsShowingBanner());
    world.RunFor(2.5f);
    EXPECT_FALSE(FindFirst<StandInAdScreen>()->IsShowingBanner()) << "a second more than asked";
    world.RunFor(1.0f);
    EXPECT_TRUE(FindFirst<StandInAdScreen>()->IsShowingBanner());
}

TEST_F(PhoneAds, EachKindGoesToThePluginThatTheConfigurationNames)
{
    TolvaneAdMgr& ads = TolvaneAdMgr::Instance();
    EXPECT_EQ(ads.Object().name, "TolvaneAdMgr");
    EXPECT_TRUE(dynamic_cast<plugin::TolvaneTLADSDKAndroid*>(&ads.GetBannerPlugin()));
    // Comparing addresses shows that both kinds share one component, and the single initialize
    // call shows that asking again does not set up the host a second time.
    EXPECT_EQ(&ads.GetBannerPlugin(), &ads.GetRewardPlugin()) << "one component serves every kind";
    EXPECT_EQ(std::ranges::count(host->calls, std::string("initialize")), 1);

    // Only the banner's platform changes, so the banner moves to the stub while interstitials stay
    // with the Android plugin.
    config->AndroidBannerPlatform = E_AndroidAdPlatform::NONE;
    EXPECT_TRUE(dynamic_cast<plugin::TolvaneAdPCStub*>(&ads.GetBannerPlugin()));
    EXPECT_TRUE(dynamic_cast<plugin::TolvaneTLADSDKAndroid*>(&ads.GetInstPlugin()));
}

TEST(DesktopAds, GoToTheStubSoRewardsComeAtOnce)
{
    // No host is installed here, which leaves the desktop profile and its stub.
    TestWorld world;
    GameAdManager::Instance().Init();
    EXPECT_TRUE(dynamic_cast<plugin::TolvaneAdPCStub*>(&TolvaneAdMgr::Instance().GetRewardPlugin()));
    std::string ran;
    GameAdManager::Instance().ShowVideo([&] { ran += "success"; }, [&] { ran += "failure"; });
    EXPECT_EQ(ran, "success");
}

TEST(DesktopAds, TheTimerAsksForAnInterstitialEveryTwoMinutesOfPlay)
{
    TestWorld world;
    LogCapture log;
    GameAdManager& ads = GameAdManager::Instance();
    world.RunFor(1.0f);
    EXPECT_EQ(log.Count("GameAdManager is not init, return"), 0);
    // The timer is put at its limit of 120 s instead of playing two minutes. It starts over even
    // though the request is turned down before Init, so the line is logged once and not again on
    // the next frame.
    ads.m_time = 120.0f;
    world.RunFrames(2);
    EXPECT_EQ(log.Count("GameAdManager is not init, return"), 1) << "before Init it only logs";
    EXPECT_LT(ads.m_time, 0.1f);

    ads.Init();
    // Only 0.01 s is missing. Five seconds at time scale 0 must not use it up, while three frames
    // at normal scale do.
    ads.m_time = 119.99f;
    Time().SetScale(0.0f);
    world.RunFor(5.0f);
    EXPECT_EQ(ads.m_time, 119.99f) << "a paused game stops the timer";
    Time().SetScale(1.0f);
    world.RunFrames(3);
    EXPECT_EQ(log.Count("Show Interstitial ad"), 1);
    EXPECT_LT(ads.m_time, 0.1f);

    ads.m_time = 100.0f;
    ads.ShowVideo([] {}, [] {});
    EXPECT_EQ(ads.m_time, 0.0f) << "a video restarts the count";
}

TEST(AdBridge, ReportsThatComeTwiceRunTheirActionOnce)
{
    TestWorld world;
    // The bridge asks the host for its object, so this answer has to be ready before the first
    // Instance call.
    InstallHost<ScriptedHost>().utility["GetInstance"] = [](const auto&) -> HostValue { return HostObject{"b", 1}; };
    auto& bridge = plugin::TLADSDK::Instance();
    EXPECT_EQ(bridge.Object().name, "TLADHostMgr");
    int granted = 0;
    ScriptedHost& host = static_cast<ScriptedHost&>(*World::Get<PhoneHostLink>().Host());
    host.utility["showVideoAd"] = [](const auto&) -> HostValue { return {}; };
    bridge.ShowVideoAd([&] { ++granted; }, [] {});
    LogCapture log;
    // One video gets a completion, two closes and a failure. The first reports use up the actions,
    // so the reward is counted once and the late failure finds no action and only logs that.
    World::Get<PhoneHostLink>().Send("TLADHostMgr", "onADCompleteCallback", "");
    World::Get<PhoneHostLink>().Send("TLADHostMgr", "onADCloseCallback", "");
    World::Get<PhoneHostLink>().Send("TLADHostMgr", "onADCloseCallback", "");
    World::Get<PhoneHostLink>().Send("TLADHostMgr", "onShowFailedCallback", "");
    world.RunFrames();
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(log.Count("onShowFailedCallback - failAction is null"), 1);
    EXPECT_EQ(log.Count("onADCompleteCallback"), 1);
}

} // namespace
} // namespace vorrel::com::pelidor::tolvane
