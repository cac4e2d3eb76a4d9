/*
 * Runs the start-up component in a fresh world and reads its effects mostly from the log: a
 * duplicate steps aside, the banner waits, and returns to the foreground are counted.
 */
#include "game/framework/quenby_rec.h"

#include "drive/temporary_folder.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/framework/tl_app_state.h"
#include "game/framework/xplayer_prefs.h"
#include "game/services/game_ad_manager.h"
#include "support/scripted_host.h"
#include "support/test_world.h"

namespace vorrel {
namespace {

TEST(QuenbyRec, StartsTheFrameworkOnceAndShowsTheBannerEightSecondsLater)
{
    TestWorld world;
    LogCapture log;
    Scenes().Active().Add("QuenbyRec").Add<QuenbyRec>();
    SceneObject& duplicate = Scenes().Active().Add("Another QuenbyRec");
    duplicate.Add<QuenbyRec>();
    // A Ref can still be asked about the object once it may have been destroyed, which the plain
    // reference could not.
    const Ref<SceneObject> second = &duplicate;
    world.RunFrames();
    EXPECT_EQ(log.Count("GameAdManager init"), 1);
    EXPECT_TRUE(!second || second->IsDoomed() || !second->IsActive()) << "the second one goes";
    EXPECT_TRUE(com::pelidor::tolvane::XPlayerPrefs::Model().IsChanged()) << "the store was loaded";

    // 7.9 and then 0.2 seconds put the two checks just before and just after the eight-second
    // mark. The final count of one also shows that the duplicate started no banner of its own.
    world.RunFor(7.9f);
    EXPECT_EQ(log.Count("[GameAdManager]Show Banner ad"), 0);
    world.RunFor(0.2f);
    EXPECT_EQ(log.Count("[GameAdManager]Show Banner ad"), 1);
}

TEST(QuenbyRec, LogsOnlyTheSecondReturnToTheForeground)
{
    TemporaryFolder folder;
    TestWorld world;
    auto& host = InstallHost<ScriptedHost>();
    // The store asks the host for its folder in two steps, the files directory and then its path,
    // so both answers are in place before the component starts.
    host.utility["getFilesDir"] = [](const auto&) -> HostValue { return HostObject{"java.io.File", 3}; };
    host.utility["getCanonicalPath"] = [&](const auto&) -> HostValue { return folder.Path().string(); };
    QuenbyRec& rec = Scenes().Active().Add("QuenbyRec").Add<QuenbyRec>();
    world.RunFrames();
    LogCapture log;
    for (int i = 0; i < 3; ++i) {
        world.applicationPaused(true);
        world.applicationFocused(false);
        // Focus comes back while the game is still paused; after applicationPaused(false) the
        // change would not count as a return.
        world.applicationFocused(true);
        world.applicationPaused(false);
    }
    EXPECT_EQ(rec.count, 3);
    EXPECT_EQ(log.Count("OnGameRefocused"), 1);
}

} // namespace
} // namespace vorrel
