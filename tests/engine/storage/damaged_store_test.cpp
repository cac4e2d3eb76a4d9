/*
 * Feeds 3000 mutated save files to KeyValueFile and accepts just two outcomes. Either the file is
 * moved aside unchanged with one log line and the store starts empty, or it loads and each value
 * read is exact or the caller's default. For some of the seeds that load, a save and a reload must
 * then give the same reads. Whether the file still exists at its path after loading tells the two
 * outcomes apart.
 */
#include "engine/storage/stored_records.h"

#include "drive/temporary_folder.h"
#include "engine/base/log.h"
#include "engine/storage/files.h"
#include "support/byte_mutations.h"

#include <gmock/gmock.h>

#include <cmath>
#include <fstream>

namespace vorrel {
namespace {

// The defaults differ from the sample's record in every field (3 against 4, 0.5 against 0.8, {1}
// against {5, 6}), so a fallback can be told from a real read.
struct Look {
    int hat = 3;
    float tint = 0.5f;
    std::vector<int> worn{1};

    bool operator==(const Look&) const = default;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(Look, hat, tint, worn)
};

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

// The keys of both samples together. A key that the loaded sample lacks simply reads as its
// default.
constexpr std::array intKeys{"CurrentZoneType", "KeyCount", "RecordEasy", "VersionKey"};
constexpr std::array textKeys{"LoadScene", "name", "CharacterCustom", "player-uuid", "xplayerprefs.sav_bkdata"};

void WriteQuickly(const std::filesystem::path& path, const std::string& bytes)
{
    // The temporary stream closes at the end of the statement, so the bytes are written out before
    // a store opens the file.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

/// Every read that a caller may make, as one text, so that two loads can be compared.
std::string Reads(const KeyValueFile& store)
{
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
        // Every third seed mutates the preferences, which gives 1000 files of that shape and 2000
        // of the other.
        const auto [kind, bytes] = Mutate(seed % 3 == 0 ? samplePreferences : sampleStore, seed);
        SCOPED_TRACE(fmt::format("seed {}, {}", seed, MutationName(kind)));
        WriteQuickly(path, bytes);
        // Made anew for each seed and before the store, so that it counts just the lines of this
        // load.
        LogCapture log;
        KeyValueFile store(path);
        if (!std::filesystem::exists(path)) {
            ++setAside;
            ASSERT_EQ(log.Count("set aside"), 1);
            EXPECT_EQ(ReadFile(aside), bytes);
            EXPECT_FALSE(store.HasKey("VersionKey") || store.HasKey("LoadScene"));
            // Frees the name, so that the next damaged file is again found under the same one.
            std::filesystem::remove(aside);
            continue;
        }
        ASSERT_EQ(log.Count("damaged"), 0);
        const Look look = LoadRecord(store, "look", Look());
        // A number such as 1e60 fits a double but not a float and must not come out as infinity.
        ASSERT_TRUE(std::isfinite(look.tint)) << look.tint;
        for (const char* key : intKeys) {
            const nlohmann::json* stored = store.FindJson(key);
            const int read = store.Load(key, -7);
            // An integer too large for int must give the default and not a wrapped value:
            // 4294967299 cut to 32 bits would read as 3, and the comparison as doubles would catch
            // it.
            const bool isExact = stored && stored->is_number_integer() && stored->get<double>() == double(read);
            ASSERT_TRUE(read == -7 || isExact) << key << " read as " << read;
        }
        if (seed % 4 == 0) {
            // What was read survives a save and the next start.
            const std::string before = Reads(store);
            ASSERT_TRUE(store.Save("probe", 1));
            EXPECT_EQ(Reads(KeyValueFile(path)), before);
        }
    }
    EXPECT_GT(setAside, 1000) << "the mutations should break most files";
    EXPECT_LT(setAside, 2900) << "and leave some readable";
}

} // namespace
} // namespace vorrel
