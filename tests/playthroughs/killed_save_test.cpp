#include "engine/base/log.h"
#include "engine/math/random_source.h"
#include "engine/storage/user_data.h"
#include "game/core/save_key_utility.h"
#include "game/core/scene_name.h"
#include "game/framework/xplayer_prefs.h"
#include "support/player_game.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace vorrel {
namespace {

using com::pelidor::tolvane::XPlayerPrefs;
using com::pelidor::tolvane::XPlayerPrefsSaveModel;

constexpr const char* countKey = "APPSTART_TIMES";

/// Large enough that a kill often lands inside a write.
const std::string ballast(300'000, 'b');

/// What a run of the game finds in the folder: the save store's count and the preference file's, or -1 for a file
/// that is not whole.
std::pair<int, int> StoredCounts(const std::filesystem::path& folder)
{
    TestWorld world;
    World::Make<UserData>(folder);
    LogCapture log;
    const int saved = SaveStore().Load(SaveKeyUtility::RecordEasy, -1);
    XPlayerPrefsSaveModel prefs;
    prefs.LoadFromData(folder.string(), XPlayerPrefs::SaveFileName);
    const bool isWhole = log.Count("damaged") == 0 && SaveStore().Load("ballast", "") == ballast;
    return {isWhole ? saved : -1, prefs.IsLoaded() ? -1 : prefs.GetInt(countKey, 0)};
}

/// A saver's report: the count that one store holds now.
struct Saved {
    bool isPreference;
    int count;
};

/// Saves both stores, with one count more each time, as the game does, and reports each finished save on `done`.
[[noreturn]] void SaveForever(const std::filesystem::path& folder, int done)
{
    TestWorld world;
    World::Make<UserData>(folder);
    XPlayerPrefs::Init();
    const auto report = [done](Saved saved) {
        if (write(done, &saved, sizeof saved) != sizeof saved)
            _exit(1);
    };
    report({false, -1}); // Ready: the world is up and the files are loaded.
    for (int count = SaveStore().Load(SaveKeyUtility::RecordEasy, 0) + 1;; ++count) {
        SaveStore().Save(SaveKeyUtility::RecordEasy, count);
        report({false, count});
        XPlayerPrefs::SetInt(countKey, count);
        XPlayerPrefs::Save();
        report({true, count});
    }
}

/// The first save of a play, with count 0.
void SaveFirst(const std::filesystem::path& folder)
{
    TestWorld world;
    World::Make<UserData>(folder);
    SaveStore().Save("ballast", ballast.c_str());
    SaveStore().Save(SaveKeyUtility::RecordEasy, 0);
    XPlayerPrefs::SetString("ballast", ballast);
    XPlayerPrefs::SetInt(countKey, 0);
    XPlayerPrefs::Save();
}

TEST(KilledSave, AKillAtAnyMomentLeavesTheLastFinishedSaveOrTheOneInFlight)
{
    TemporaryFolder folder;
    SaveFirst(folder.Path());
    RandomSource random(11);
    int lastSaved = 0;
    int lastPreferred = 0;
    // Forty kills at least, and more where saving is slow (as under the sanitizers), until many saves have finished.
    constexpr int enoughSaves = 10;
    for (int round = 0; round < 40 || (lastSaved <= enoughSaves && round < 400); ++round) {
        int pipe[2];
        ASSERT_EQ(::pipe2(pipe, O_CLOEXEC), 0);
        const pid_t saver = fork();
        if (saver == 0) {
            close(pipe[0]);
            SaveForever(folder.Path(), pipe[1]);
        }
        close(pipe[1]);
        Saved report{};
        ASSERT_EQ(read(pipe[0], &report, sizeof report), sizeof report) << "the saver did not start";
        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 40'000)));
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        fcntl(pipe[0], F_SETFL, O_NONBLOCK);
        while (read(pipe[0], &report, sizeof report) == sizeof report)
            (report.isPreference ? lastPreferred : lastSaved) = report.count;
        close(pipe[0]);

        const auto [saved, preferred] = StoredCounts(folder.Path());
        SCOPED_TRACE(fmt::format("round {}: saved {} and {} after {} and {}", round, saved, preferred, lastSaved,
                                 lastPreferred));
        ASSERT_TRUE(saved == lastSaved || saved == lastSaved + 1);
        // A preference save in flight carries a count that the store already holds.
        ASSERT_TRUE(preferred == lastPreferred || (preferred > lastPreferred && preferred <= saved));
        lastSaved = saved;
        lastPreferred = preferred;
    }
    EXPECT_GT(lastSaved, enoughSaves) << "the saver should have saved many times";

    LogCapture log;
    PlayerGame game({.scene = SceneName::Title, .dataFolder = folder.Path()});
    game.RunFor(0.5f);
    EXPECT_EQ(SaveStore().Load(SaveKeyUtility::RecordEasy, -1), lastSaved);
    EXPECT_EQ(XPlayerPrefs::GetInt(countKey, -1), lastPreferred);
    EXPECT_FALSE(XPlayerPrefs::Model().IsLoaded()) << "the preference file was whole";
    EXPECT_EQ(log.Count("damaged"), 0);
}

} // namespace
} // namespace vorrel
