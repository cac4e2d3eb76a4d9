/*
 * Damages each data table in many ways and checks that the game either reads the result or refuses
 * it with a message that starts with the table's path. A linked copy of the assets takes the
 * damaged bytes, a forked child reads the table from that copy, and the child's exit code carries
 * the outcome back to the test.
 */
#include "content/data/camera_tuning.h"
#include "content/data/data_assets.h"
#include "content/data/player_tuning.h"

#include "drive/temporary_folder.h"
#include "engine/base/fatal_error.h"
#include "engine/storage/assets.h"
#include "engine/storage/files.h"
#include "engine/ui/phrases.h"
#include "support/byte_mutations.h"
#include "support/test_world.h"

#include <sys/wait.h>
#include <unistd.h>

namespace vorrel {
namespace {

/// How a reading of a table in a process of its own ended.
enum Outcome { Read = 0, RefusedNamingTheFile = 3, RefusedWithoutTheName = 4, OtherError = 5 };

// The path has two uses: it finds the file, and it is what a refusal must begin with.
struct Table {
    const char* path;
    void (*read)();
};

const Table tables[] = {
    {"config/developer_switches.json", [] { data::DeveloperSwitches(); }},
    {"tables/constants.json", [] { data::Constants(); }},
    {"tables/attacks.json", [] { data::Attacks(); }},
    {"tables/enemies.json", [] { data::Enemies(); }},
    {"tables/guns.json", [] { data::Effects(); }},
    {"tables/player.json", [] { data::Player(); }},
    {"tables/camera.json", [] { data::Camera(); }},
    {"text/en.json", [] { Phrase("key.mount"); }},
};

/// A copy of the assets made of links to the real files, in which one file at a time can be replaced.
class AssetCopy {
public:
    AssetCopy()
    {
        // The links take their targets from the walk, so its root must be absolute; a relative
        // target would be looked up from the folder of the link.
        const std::filesystem::path real = std::filesystem::canonical(AssetFolder());
        // A folder is visited before what it holds, so the parent of a link is already there.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(real)) {
            const std::filesystem::path copy = Root() / std::filesystem::relative(entry.path(), real);
            if (entry.is_directory())
                std::filesystem::create_directories(copy);
            else
                std::filesystem::create_symlink(entry.path(), copy);
        }
    }

    std::filesystem::path Root() const { return folder.Path() / "assets"; }

    void Replace(const char* path, const std::string& bytes)
    {
        // Removes the link alone and leaves the real file as it was.
        std::filesystem::remove(Root() / path);
        ASSERT_TRUE(ReplaceFile(Root() / path, bytes));
    }

private:
    TemporaryFolder folder;
};

/// The game reads its tables once in each run, so each reading runs in a fork of its own.
int ReadInOwnProcess(const Table& table, const std::filesystem::path& assets)
{
    const pid_t reader = fork();
    if (reader == 0) {
        alarm(30); // A hang ends as a signal.
        // Set in the child only, so the parent goes on finding the real assets.
        setenv("VORREL_ASSETS", assets.c_str(), 1);
        try {
            TestWorld world;
            table.read();
            // Leaves at once, without running the parent's exit handlers or writing out its
            // buffered output a second time.
            _exit(Read);
        } catch (const FatalError& error) {
            _exit(std::string_view(error.what()).starts_with(table.path) ? RefusedNamingTheFile
                                                                         : RefusedWithoutTheName);
        } catch (...) {
            _exit(OtherError);
        }
    }
    int status = 0;
    waitpid(reader, &status, 0);
    // Exit codes end at 255, so adding 1000 keeps signals apart from them: the alarm, signal 14 on
    // Linux, comes back as 1014.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1000 + WTERMSIG(status);
}

TEST(DamagedTables, EachIsReadOrRefusedWithALineThatNamesIt)
{
    AssetCopy assets;
    for (const Table& table : tables) {
        const std::string sample = ReadAsset(table.path);
        int refused = 0;
        for (std::uint64_t seed = 0; seed < 60; ++seed) {
            const auto [kind, bytes] = Mutate(sample, seed);
            SCOPED_TRACE(fmt::format("{}, seed {}, {}", table.path, seed, MutationName(kind)));
            assets.Replace(table.path, bytes);
            const int outcome = ReadInOwnProcess(table, assets.Root());
            ASSERT_TRUE(outcome == Read || outcome == RefusedNamingTheFile) << "outcome " << outcome;
            refused += outcome == RefusedNamingTheFile;
        }
        // More than a third of the 60 must be refused; otherwise the damage hardly touches what
        // the reader checks.
        EXPECT_GT(refused, 20) << table.path;
        // Restores the table, so that a refusal in the next round can only come from the next
        // table.
        assets.Replace(table.path, sample);
    }
}

} // namespace
} // namespace vorrel
