/*
 * Exercises the questions that the game puts to its host and the fallback answers it gets when the
 * host is absent, throws or replies with the wrong type. Without a host the calls answer with
 * fixed defaults, while a ScriptedHost lets a test put its own function or file behind a name. A
 * broadcast passes the host's failure on to its caller, where the questions for device and app
 * name turn it into "unknown".
 */
#include "game/services/tl_core_utils.h"

#include "engine/base/log.h"
#include "support/scripted_host.h"
#include "support/test_world.h"

namespace vorrel {
namespace {

TEST(TLCoreUtils, WithoutAHostAnswersAsAFailedCall)
{
    TestWorld world;
    LogCapture log;
    EXPECT_EQ(TLCoreUtils::GetDeviceCRC(), "unknown");
    EXPECT_EQ(TLCoreUtils::GetAppName(), "unknown");
    EXPECT_EQ(TLCoreUtils::ReadTextFileFromAssets("GameConf.json"), "");
    EXPECT_FALSE(TLCoreUtils::isValidPositionID());
    EXPECT_FALSE(TLCoreUtils::IsAppOnDevice("some.app"));
    EXPECT_NO_THROW(TLCoreUtils::BroadcastCommand(1000, "Show_Video"));
    // With no host to show a dialog, title and text end up in the log as one line.
    TLCoreUtils::ShowAlertDialog("提示", "read it");
    EXPECT_EQ(log.Count("[提示]read it"), 1);
}

TEST(TLCoreUtils, ReadsTheAppSwitchesAtEveryCall)
{
    struct Case {
        const char* what;
        std::optional<std::string> file;
        TLCoreUtils::GameConf expected;
    };
    // The defaults are {true, false, false, true}: a missing, broken or null file gives them
    // whole, and so does a member of the wrong type. A file that names one member changes that one
    // alone, here the third value.
    const Case cases[] = {
        {"no file", std::nullopt, {true, false, false, true}},
        {"one member", R"({"ShowContact": true})", {true, false, true, true}},
        {"all members",
         R"({"ShowQuenbyAd":false,"ShowExternalLinks":true,"ShowContact":true,"ShowFcm":false})",
         {false, true, true, false}},
        {"broken", R"({"ShowContact": tru)", {true, false, false, true}},
        {"the wrong kind", R"({"ShowContact": "yes"})", {true, false, false, true}},
        {"null", "null", {true, false, false, true}},
    };
    for (const Case& c : cases) {
        // A fresh world and host keep the file of one case from answering the next.
        TestWorld world;
        auto& host = InstallHost<ScriptedHost>();
        // An unrelated file makes the first case one of a missing GameConf.json, not of a host
        // without files.
        host.HoldFile("other.json", "{}");
        if (c.file)
            host.HoldFile("GameConf.json", *c.file);
        const TLCoreUtils::GameConf conf = TLCoreUtils::GetGameConf();
        EXPECT_EQ(conf.ShowQuenbyAd, c.expected.ShowQuenbyAd) << c.what;
        EXPECT_EQ(conf.ShowExternalLinks, c.expected.ShowExternalLinks) << c.what;
        EXPECT_EQ(conf.ShowContact, c.expected.ShowContact) << c.what;
        EXPECT_EQ(conf.ShowFcm, c.expected.ShowFcm) << c.what;
    }
}

TEST(TLCoreUtils, BroadcastFailuresReachTheCallerButOtherQuestionsFallBack)
{
    TestWorld world;
    auto& host = InstallHost<ScriptedHost>();
    host.utility["getDeviceCRC"] = [](const auto&) -> HostValue { throw HostCallError("broken"); };
    host.utility["getAppName"] = [](const auto&) -> HostValue { return 7; };
    EXPECT_EQ(TLCoreUtils::GetDeviceCRC(), "unknown");
    EXPECT_EQ(TLCoreUtils::GetAppName(), "unknown") << "an answer of the wrong kind";
    // No broadcastCommand is scripted yet, so the call fails in the host and the exception must
    // come through.
    EXPECT_THROW(TLCoreUtils::BroadcastCommand(1000, "Show_Video"), HostCallError);

    std::vector<HostValue> sent;
    host.utility["broadcastCommand"] = [&](const std::vector<HostValue>& arguments) -> HostValue {
        sent = arguments;
        return {};
    };
    TLCoreUtils::BroadcastCommand(1000, "DiePolice_Sheep");
    // The caller's number and text follow one leading argument, so they sit at 1 and 2. The size
    // is asserted first because indexing a shorter vector would be undefined.
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(std::get<int>(sent[1]), 1000);
    EXPECT_EQ(std::get<std::string>(sent[2]), "DiePolice_Sheep");
}

TEST(TLCoreUtils, SharesTheTitleInBracketsOnALineOfItsOwn)
{
    EXPECT_EQ(TLCoreUtils::ShareText("", "A", "B"), "A B");
    EXPECT_EQ(TLCoreUtils::ShareText("T", "A", "B"), "【T】\nA B");
    EXPECT_EQ(TLCoreUtils::GetMD5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

} // namespace
} // namespace vorrel
