/*
 * Checks that KeyValueFile keeps values across restarts, falls back to the caller's default on a
 * wrong type, and survives damaged files, failed writes and a kill in the middle of a save. Most
 * tests share a fixture with a temporary folder, a path and a log capture, and open a second store
 * on the same path to see what really reached the disk. The last test takes a folder of its own
 * and runs through 3000 mutated files.
 */
#include "engine/storage/stored_records.h"

#include "drive/temporary_folder.h"
#include "engine/base/log.h"
#include "engine/storage/files.h"
#include "support/byte_mutations.h"

#include <gmock/gmock.h>

#include <sys/wait.h>

#include <cmath>
#include <csignal>
#include <fstream>
#include <thread>

namespace vorrel {
namespace {

// Its defaults are unlike any record stored below, so a field that fell back shows in the
// comparison.
struct Look {
    int hat = 3;
    float tint = 0.5f;
    std::vector<int> worn{1};

    bool operator==(const Look&) const = default;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(Look, hat, tint, worn)
};

class StoredValues : public testing::Test {
protected:
    TemporaryFolder folder;
    // The nested folder does not exist at first, so saving has to create it. The member must stay
    // below the folder, which its initialiser uses.
    std::filesystem::path path = folder.Path() / "nested" / "save.json";
    LogCapture log;
};

TEST_F(StoredValues, SurviveARestartAndReadAsDefaultsWhenOfAnotherType)
{
    {
        // Lives in its own scope, so that the store opened afterwards can know the values from the
        // file alone.
        KeyValueFile store(path);
        store.Save("count", 7);
        store.Save("name", "鹿");
        store.Save("gone", true);
        store.DeleteKey("gone");
        // 2 to the power of 40 is 1099511627776, beyond int, so the read further down must give -1
        // and not a cut-off number.
        store.SaveJson("huge", 1LL << 40);
        SaveRecord(store, "look", Look{4, 1.0f, {5, 6}});
    }
    const KeyValueFile store(path);
    EXPECT_EQ(store.Load("count", 0), 7);
    EXPECT_EQ(store.Load("name", ""), "鹿");
    EXPECT_FALSE(store.HasKey("gone"));
    EXPECT_EQ(LoadRecord(store, "look", Look()), (Look{4, 1.0f, {5, 6}}));
    EXPECT_EQ(store.Load("name", -1), -1);
    EXPECT_EQ(store.Load("huge", -1), -1);
    // There is no conversion between types: a 7 taken as a truth value would give true.
    EXPECT_FALSE(store.Load("count", false));
    EXPECT_EQ(LoadRecord(store, "count", Look()), Look());
}

TEST_F(StoredValues, ARecordsMissingAndMistypedFieldsKeepTheirDefaults)
{
    // A text cannot be a hat, so 3 stays; the whole number 1 is accepted as tint 1.0; the missing
    // list keeps {1}. In the second record one wrong element makes the entire list fall back.
    ReplaceFile(path, R"({"look": {"hat": "tall", "tint": 1}, "bad": {"worn": ["x"]}})");
    const KeyValueFile store(path);
    EXPECT_EQ(LoadRecord(store, "look", Look()), (Look{3, 1.0f, {1}}));
    EXPECT_EQ(LoadRecord(store, "bad", Look()), Look());
}

TEST_F(StoredValues, EveryDamagedFileIsSetAsideAndKept)
{
    // In turn: cut short, empty, not text, valid JSON that is no object, and lists nested 100,000
    // deep, which could exhaust the stack of a recursive reader.
    const std::vector<std::string> damaged{R"({"count": 7, "na)", "", "\xFF\xFE\x01", "[1]",
                                           "{\"deep\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}"};
    for (const std::string& bytes : damaged) {
        ReplaceFile(path, bytes);
        KeyValueFile store(path);
        // The first file still shows a readable count of 7, but nothing is salvaged from a damaged
        // file, so the default 1 comes back.
        EXPECT_EQ(store.Load("count", 1), 1);
        EXPECT_TRUE(store.Save("count", 2));
    }
    EXPECT_EQ(log.Count("set aside"), std::ssize(damaged));
    EXPECT_EQ(ReadFile(path.string() + ".damaged"), damaged[0]);
    // Later files get a number instead of replacing earlier ones: the first has the bare suffix,
    // and the fourth, damaged[3], ends in 4.
    EXPECT_EQ(ReadFile(path.string() + ".damaged4"), damaged[3]);
}

TEST_F(StoredValues, AFailedWriteIsReportedUntilOneSucceeds)
{
    // A plain file in the folder's place makes it impossible to create the folder, so each write
    // fails.
    ReplaceFile(path.parent_path(), "a file where the folder should be");
    KeyValueFile store(path);
    EXPECT_FALSE(store.Save("count", 1));
    // The same value again must still be tried and reported, not passed over as unchanged, since
    // it never reached the disk.
    EXPECT_FALSE(store.Save("count", 1));
    EXPECT_EQ(log.Count("cannot write"), 2);

    std::filesystem::remove(path.parent_path());
    EXPECT_TRUE(store.Save("count", 1));
    EXPECT_EQ(KeyValueFile(path).Load("count", 0), 1);
}

TEST_F(StoredValues, AKillDuringASaveLeavesAWholeFile)
{
    // Makes each save write 200,000 bytes, so that a kill has a fair chance to land in the middle
    // of one.
    const std::string ballast(200'000, 'x');
    KeyValueFile(path).Save("ballast", ballast.c_str());
    // Fifteen rounds, from 5 to 47 milliseconds in steps of 3, spread the kill over different
    // moments of a save.
    for (int milliseconds = 5; milliseconds < 50; milliseconds += 3) {
        const pid_t saver = fork();
        if (saver == 0) {
            KeyValueFile store(path);
            // Has no end on purpose: the child process must not return into the test runner, and
            // leaves the loop only by being killed.
            for (int count = 0;; ++count)
                store.Save("count", count);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        // SIGKILL cannot be caught, so no destructor or flush in the child can finish the file.
        kill(saver, SIGKILL);
        // Waits until the child is really gone, so that nothing writes while the file is read.
        waitpid(saver, nullptr, 0);
        ASSERT_EQ(KeyValueFile(path).Load("ballast", "").size(), ballast.size());
    }
}

/// Shaped like the game's save and preferences: flags, counts, texts, lists and records.
constexpr std::string_view sampleStore = R"({
  "CurrentZoneType": 3,
  "EquipedItemIndex": [2, 12],
  "FirstPlay": false,
  "KeyCount": 2,
  "LoadScene": "City",
  "RecordEasy": 81234,
  "look": {"hat": 4, "tint": 0.800000011920929, "worn": [5, 6]},
  "name": "鹿 der Hirsch",
  "CharacterCustom": "{\"Hair\":2,\"Height\":1.02,\"SkinColor\":{\"r\":0.9,\"g\":0.7,\"b\":0.6,\"a\":1.0}}",
  "VersionKey": 1
})";

/// Shaped like the engine preferences.
constexpr std::string_view samplePreferences = R"({
  "LoadScene": "City Future",
  "player-uuid": "3f2a9c1e7b5d4a08",
  "xplayerprefs.sav_bkdata": "U0FWRURBVEFzCXyqawAAAHsic3RyUG9vbCI6e30sImZsb2F0UG9vbCI6e319"
})";

constexpr std::array intKeys{"CurrentZoneType", "KeyCount", "RecordEasy", "VersionKey"};
constexpr std::array textKeys{"LoadScene", "name", "CharacterCustom", "player-uuid", "xplayerprefs.sav_bkdata"};

void WriteQuickly(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

/// Every read that a caller may make, as one text, so that two loads can be compared.
std::string Reads(const KeyValueFile& store)
{
    // Defaults are part of the text, so a key that gets lost or changes its type between two loads
    // shows up as a difference.
    std::string reads;
    for (const char* key : intKeys)
        reads += fmt::format("{}={} ", key, store.Load(key, -1));
    for (const char* key : textKeys)
        reads += fmt::format("{}={} ", key, store.Load(key, "?"));
    const Look look = LoadRecord(store, "look", Look());
    reads += fmt::format("FirstPlay={} look={}", store.Load("FirstPlay", true), nlohmann::json(look).dump());
    return reads;
}

TEST(DamagedStore, EveryMutationLoadsWhatIsThereOrIsSetAsideWithALogLine)
{
    TemporaryFolder folder;
    const std::filesystem::path path = folder.Path() / "save.json";
    const std::filesystem::path aside = folder.Path() / "save.json.damaged";
    int setAside = 0;
    for (std::uint64_t seed = 0; seed < 3000; ++seed) {
        const auto [kind, bytes] = Mutate(seed % 3 == 0 ? samplePreferences : sampleStore, seed);
        SCOPED_TRACE(fmt::format("seed {}, {}", seed, MutationName(kind)));
        WriteQuickly(path, bytes);
        LogCapture log;
        KeyValueFile store(path);
        // The constructor moves a file that it cannot use, so a missing path means that it was set
        // aside.
        if (!std::filesystem::exists(path)) {
            ++setAside;
            ASSERT_EQ(log.Count("set aside"), 1);
            EXPECT_EQ(ReadFile(aside), bytes);
            EXPECT_FALSE(store.HasKey("VersionKey") || store.HasKey("LoadScene"));
            std::filesystem::remove(aside);
            continue;
        }
        ASSERT_EQ(log.Count("damaged"), 0);
        const Look look = LoadRecord(store, "look", Look());
        ASSERT_TRUE(std::isfinite(look.tint)) << look.tint;
        for (const char* key : intKeys) {
            const nlohmann::json* stored = store.FindJson(key);
            const int read = store.Load(key, -7);
            const bool isExact = stored && stored->is_number_integer() && stored->get<double>() == double(read);
            ASSERT_TRUE(read == -7 || isExact) << key << " read as " << read;
        }
        // Saving one more key makes the store write its contents again. The probe is not among the
        // keys compared, so the reads must match.
        if (seed % 4 == 0) {
            // What was read survives a save and the next start.
            const std::string before = Reads(store);
            ASSERT_TRUE(store.Save("probe", 1));
            EXPECT_EQ(Reads(KeyValueFile(path)), before);
        }
    }
    // Together the bounds make sure that both branches get real use: at least 1001 files are set
    // aside and at least 101 load.
    EXPECT_GT(setAside, 1000) << "the mutations should break most files";
    EXPECT_LT(setAside, 2900) << "and leave some readable";
}

} // namespace
} // namespace vorrel
