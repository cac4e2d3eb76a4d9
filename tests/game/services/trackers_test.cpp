/*
 * Checks how events travel through one broadcast object to two trackers, and how both are started.
 * The tests reach the broadcast through TolvaneTrackerMgr, start it with
 * TolvaneSystem::InitAllSystem and read the outcome from captured log lines, marked [Analytics]
 * for one tracker and [Attribution] for the other. The last test covers the time scale that a game
 * pause sets and a resume restores.
 */
#include "game/services/tolvane_tracker_mgr.h"

#include "engine/base/log.h"
#include "game/framework/tolvane_system.h"
#include "game/services/q_config.h"
#include "game/services/tolvane_tracker_td.h"
#include "game/services/tolvane_tracker_tenjin.h"
#include "support/scripted_host.h"
#include "support/test_world.h"

namespace vorrel::com::pelidor::tolvane {
namespace {

TEST(Trackers, AreTheSessionTrackerThenTheAttributionTrackerOnce)
{
    TestWorld world;
    AddonBroadcast& trackers = TolvaneTrackerMgr::Instance().GetPlugin();
    // The tracker is there already, so registering its type again must leave the list at two.
    trackers.RegisterAddon<plugin::TolvaneTrackerTD>();
    ASSERT_EQ(trackers.Addons().size(), 2u);
    EXPECT_TRUE(dynamic_cast<plugin::TolvaneTrackerTD*>(trackers.Addons()[0].get()));
    EXPECT_TRUE(dynamic_cast<plugin::TolvaneTrackerTenjin*>(trackers.Addons()[1].get()));

    LogCapture log;
    TolvaneSystem::InitAllSystem();
    TolvaneSystem::InitAllSystem();
    EXPECT_EQ(TolvaneTrackerMgr::Instance().Object().name, "TolvaneTrackerMgr");
    EXPECT_EQ(log.Count("[Attribution] connect"), 1) << "a second start does nothing";
    EXPECT_EQ(log.Count("[Analytics] session"), 0) << "away from the phone";
    EXPECT_EQ(TolvaneTrackerMgr::Instance().GetChannelID(), "quenbyhub");
}

TEST(Trackers, StartASessionOnThePhoneWithTheConfiguredIds)
{
    TestWorld world;
    auto& host = InstallHost<ScriptedHost>();
    // File and device code must be in place before InitAllSystem, which uses them at the start of
    // the session: "c0ffee" becomes the account "androidc0ffee".
    host.HoldFile("TDConf.json", R"({"AnalyticsAppID":"app-1","AnalyticsChannelID":"store"})");
    host.utility["getDeviceCRC"] = [](const auto&) -> HostValue { return std::string("c0ffee"); };
    LogCapture log;
    TolvaneSystem::InitAllSystem();
    EXPECT_EQ(log.Count(R"([Analytics] session of app "app-1" in channel "store")"), 1);
    EXPECT_EQ(log.Count("[Analytics] account androidc0ffee (anonymous)"), 1);
    EXPECT_EQ(TolvaneTrackerMgr::Instance().GetChannelID(), "store");
}

TEST(Trackers, ReportAdvertisementsByKind)
{
    TestWorld world;
    struct Case {
        ADAnalyticsType kind;
        bool isSuccess;
        const char* line;
    };
    // A failed banner keeps its success key with the value 0, but a failed video has a key of its
    // own, ad_video_show_fail=1.
    for (const Case c : {Case{ADAnalyticsType::BANNER, false, "label banner ad_banner_show_success=0"},
                         {ADAnalyticsType::INST, true, "label inst ad_inst_show_success=1"},
                         {ADAnalyticsType::VIDEO, true, "label video ad_video_show_success=1"},
                         {ADAnalyticsType::VIDEO, false, "label video ad_video_show_fail=1"}}) {
        // A new capture for each case, so that a line from an earlier one cannot be counted here.
        LogCapture log;
        TolvaneTrackerMgr::Instance().GetPlugin().OnRecordAdEvent(c.kind, c.isSuccess);
        EXPECT_EQ(log.Count(c.line), 1) << c.line;
    }
    LogCapture log;
    TolvaneTrackerMgr::Instance().GetPlugin().OnRecordEvent("DiePolice_Sheep");
    EXPECT_EQ(log.Count("[Analytics] event DiePolice_Sheep"), 1);
    EXPECT_EQ(log.Count("[Attribution] event DiePolice_Sheep"), 1);
}

TEST(Trackers, ReadTheirConfigurationOrGoOnWithEmptyIds)
{
    // Three loads give one ok and two failures: text without JSON and a member without a value
    // both leave the id empty instead of throwing.
    LogCapture log;
    EXPECT_EQ(plugin::QTDConfig::Load(R"({"AnalyticsAppID":"a"})").AnalyticsAppID, "a");
    EXPECT_EQ(plugin::QTDConfig::Load("no braces").AnalyticsAppID, "");
    EXPECT_EQ(plugin::QTenjinConfig::Load(R"({"AnalyticsApiKey": })").AnalyticsApiKey, "");
    EXPECT_EQ(log.Count("Load QConfigFile... ok"), 1);
    EXPECT_EQ(log.Count("Load QConfigFile... failed"), 2);
}

TEST(TolvaneSystem, APauseOverAnotherStillResumesTheGame)
{
    TestWorld world;
    TolvaneSystem::SetGamePauseActive(true);
    // The second pause finds the scale at 0 already. Were it to remember that as the scale to
    // return to, the resume below would leave the game standing still.
    TolvaneSystem::SetGamePauseActive(true);
    EXPECT_EQ(Time().Scale(), 0.0f);
    EXPECT_TRUE(TolvaneSystem::IsGamePause());
    TolvaneSystem::SetGamePauseActive(false);
    EXPECT_EQ(Time().Scale(), 1.0f);
    TolvaneSystem::SetGamePauseActive(false);
    EXPECT_EQ(Time().Scale(), 1.0f) << "a resume without a pause";
}

} // namespace
} // namespace vorrel::com::pelidor::tolvane
