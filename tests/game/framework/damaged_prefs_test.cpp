/*
 * Feeds damaged save files and damaged backup copies to the preference model and checks what it
 * ends up holding. A save is a chunk made of a 16-byte header, with a checksum and a length, and
 * JSON data; the copy is such a chunk as Base64 text in the engine's preferences. The seeded tests
 * mutate one of these, load it into a fresh model and compare its values as one string from Reads.
 * The outcome has to be a complete set of values or an empty model, not a mixture.
 */
#include "game/framework/xplayer_prefs.h"

#include "drive/temporary_folder.h"
#include "engine/base/log.h"
#include "engine/storage/files.h"
#include "engine/storage/user_data.h"
#include "game/framework/base64.h"
#include "support/byte_mutations.h"
#include "support/test_world.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace vorrel::com::pelidor::tolvane {
namespace {

constexpr std::string_view sampleData =
    R"({"strPool":{"Name":{"Key":"Name","Value":"鹿"},"Gone":{"Key":"Gone","Value":null}},)"
    R"("floatPool":{"Volume":{"Key":"Volume","Value":0.75}},)"
    R"("intPool":{"zlektoggle":{"Key":"zlektoggle","Value":1},"inst_interval":{"Key":"inst_interval","Value":45}},)"
    R"("boolPool":{"Seen":{"Key":"Seen","Value":true}},"vector2Pool":{"Aim":{"Key":"Aim","ValueX":0.5,"ValueY":2.0}},)"
    R"("vector3Pool":{"Spawn":{"Key":"Spawn","ValueX":1.0,"ValueY":-2.5,"ValueZ":0.1}},"IsLoaded":false})";

/// The values of the sample, as the game reads them.
std::string Reads(const XPlayerPrefsSaveModel& model)
{
    // The fallbacks differ from the stored values, so a value that got lost changes the resulting
    // text.
    const Vec2 aim = model.GetVector2("Aim", {-1, -1});
    const Vec3 spawn = model.GetVector3("Spawn", {-1, -1, -1});
    return fmt::format("{} {} {} {} {} {} {},{} {},{},{}", model.GetString("Name", "?"), model.GetString("Gone", "?"),
                       model.GetFloat("Volume", -1), model.GetInt("zlektoggle", -1), model.GetInt("inst_interval", -1),
                       model.GetBool("Seen", false), aim.x, aim.y, spawn.x, spawn.y, spawn.z);
}

std::int32_t StatedLength(std::string_view chunk)
{
    std::uint32_t length = 0;
    // The length is little-endian in bytes 12 to 15, so the loop starts at the most significant
    // one: FB 00 00 00 gives 251. A set top bit in byte 15 makes the result negative.
    for (int i = 15; i >= 12; --i)
        length = length << 8 | std::uint8_t(chunk[std::size_t(i)]);
    return std::int32_t(length);
}

/// The chunk with only its length raised past the end of the file, which the reader reads as whole.
bool OverstatesItsLength(std::string_view bytes, std::string_view chunk)
{
    // Comparing the sizes first keeps substr(16) from throwing on bytes shorter than a header. A
    // length with its sign bit set counts as smaller, not as overstated.
    return bytes.size() == chunk.size() && bytes.substr(0, 12) == chunk.substr(0, 12) &&
           bytes.substr(16) == chunk.substr(16) && StatedLength(bytes) > StatedLength(chunk);
}

class DamagedPrefs : public testing::Test {
protected:
    DamagedPrefs() { World::Make<UserData>(folder.Path()); }

    std::filesystem::path File() const { return folder.Path() / XPlayerPrefs::SaveFileName; }

    XPlayerPrefsSaveModel Load()
    {
        XPlayerPrefsSaveModel model;
        model.LoadFromData(folder.Path().string(), XPlayerPrefs::SaveFileName);
        return model;
    }

    void SetBackup(const std::string& text)
    {
        // Callers encode the chunk as Base64 because c_str() would end the text at the zero bytes
        // of the raw length field. A failed assertion leaves this helper but not the test that
        // called it.
        ASSERT_TRUE(vorrel::Preferences().Save(std::string(XPlayerPrefs::SaveFileName) + "_bkdata", text.c_str()));
    }

    TemporaryFolder folder;
    TestWorld world;
    const std::string sampleChunk = XPlayerPrefsSaveModel::BuildChunk(sampleData);
    // Built with the setters instead of a parser, so a reading mistake cannot also slip into the
    // expected text.
    const std::string sampleReads = [] {
        XPlayerPrefsSaveModel model;
        model.SetString("Name", "鹿");
        model.SetString("Gone", std::nullopt);
        model.SetFloat("Volume", 0.75f);
        model.SetInt("zlektoggle", 1);
        model.SetInt("inst_interval", 45);
        model.SetBool("Seen", true);
        model.SetVector2("Aim", {0.5f, 2.0f});
        model.SetVector3("Spawn", {1.0f, -2.5f, 0.1f});
        return Reads(model);
    }();
};

TEST_F(DamagedPrefs, ADamagedFileAlwaysGivesBackItsCopy)
{
    SetBackup(EncodeBase64(sampleChunk));
    for (std::uint64_t seed = 0; seed < 3000; ++seed) {
        const auto [kind, bytes] = Mutate(sampleChunk, seed);
        SCOPED_TRACE(fmt::format("seed {}, {}", seed, MutationName(kind)));
        ASSERT_TRUE(ReplaceFile(File(), bytes));
        LogCapture log;
        const XPlayerPrefsSaveModel model = Load();
        // Bytes past the chunk are no part of it, and a length past the end reads what is there; every other change
        // is damage that the copy mends.
        const bool isWhole = bytes.starts_with(sampleChunk) || OverstatesItsLength(bytes, sampleChunk);
        // IsLoaded is true when the file was not accepted as it stood, here because the copy took
        // over.
        ASSERT_EQ(model.IsLoaded(), !isWhole);
        ASSERT_EQ(log.Count("xplayerprefs.sav is damaged"), isWhole ? 0 : 1);
        ASSERT_EQ(Reads(model), sampleReads);
    }
}

TEST_F(DamagedPrefs, ALengthPastTheEndOfWholeDataLosesNoPreference)
{
    // The last step brings the stated length to exactly 0x7FFFFFFF, the largest that a signed
    // 32-bit length can hold.
    for (const std::int32_t extra : {1, 4096, 0x7FFFFFFF - int(sampleData.size())}) {
        std::string bytes = sampleChunk;
        const std::uint32_t length = std::uint32_t(StatedLength(sampleChunk) + extra);
        for (int i = 0; i < 4; ++i)
            bytes[12 + std::size_t(i)] = char(length >> (8 * i) & 0xFF);
        ASSERT_TRUE(ReplaceFile(File(), bytes));
        for (const bool hasCopy : {false, true}) {
            SCOPED_TRACE(fmt::format("{} more bytes stated, {}", extra, hasCopy ? "with a copy" : "no copy"));
            // This copy is a sound chunk without the sample's values, so falling back on it would
            // show in Reads.
            SetBackup(hasCopy ? EncodeBase64(XPlayerPrefsSaveModel::BuildChunk(R"({"intPool":{}})")) : "");
            LogCapture log;
            const XPlayerPrefsSaveModel model = Load();
            EXPECT_FALSE(model.IsLoaded());
            EXPECT_EQ(log.Count("damaged"), 0);
            EXPECT_EQ(Reads(model), sampleReads) << "the copy must not stand in for a whole file";
        }
    }
    // Cut short, the same header is damage: the checksum no longer fits what is there.
    ASSERT_TRUE(ReplaceFile(File(), sampleChunk.substr(0, sampleChunk.size() - 1)));
    // The loop left a copy behind. With none to fall back on, the damaged file still sets
    // IsLoaded.
    SetBackup("");
    EXPECT_TRUE(Load().IsLoaded());
}

/// Data with a sound checksum whose JSON is damaged: what a bug or another version could write.
TEST_F(DamagedPrefs, DamagedDataReadsWhollyAndExactlyOrIsLoggedAndLeftEmpty)
{
    int unreadable = 0;
    for (std::uint64_t seed = 0; seed < 3000; ++seed) {
        const auto [kind, data] = Mutate(sampleData, seed);
        SCOPED_TRACE(fmt::format("seed {}, {}", seed, MutationName(kind)));
        // BuildChunk makes the header fit the mutated data, so the damage gets as far as the JSON
        // reader.
        ASSERT_TRUE(ReplaceFile(File(), XPlayerPrefsSaveModel::BuildChunk(data)));
        LogCapture log;
        const XPlayerPrefsSaveModel model = Load();
        if (model.IsLoaded()) {
            ++unreadable;
            ASSERT_EQ(Reads(model), Reads(XPlayerPrefsSaveModel())) << "nothing of a damaged read is kept";
            continue;
        }
        const nlohmann::json json = ParseShallow(data);
        ASSERT_FALSE(json.is_discarded()) << "unreadable JSON was taken as good";
        // Every number that was read is the stored one, not a neighbour that happens to fit.
        const nlohmann::json* toggle = json.is_object() ? &json : nullptr;
        // Walks to intPool, zlektoggle, Value and ends with null once a step is missing, as when
        // the mutation hit one of these names; then there is no number to compare.
        for (const char* step : {"intPool", "zlektoggle", "Value"})
            toggle = toggle && toggle->is_object() && toggle->contains(step) ? &(*toggle)[step] : nullptr;
        if (toggle) {
            ASSERT_TRUE(toggle->is_number()) << toggle->dump() << " was read as a number";
            // Compared as doubles, so a stored 1.5 or 4294967297 that was read as 1 would not
            // match.
            ASSERT_EQ(toggle->get<double>(), double(model.GetInt("zlektoggle", -1))) << toggle->dump();
        }
        // A number such as 0.75e99 fits a double but not a float, and must not come out as
        // infinity.
        for (float value :
             {model.GetFloat("Volume", 0), model.GetVector3("Spawn", {}).x, model.GetVector2("Aim", {}).y})
            ASSERT_TRUE(std::isfinite(value)) << value;
    }
    // More than a third of the rounds must have been refused, or the mutations would have tested
    // little.
    EXPECT_GT(unreadable, 1000);
}

TEST_F(DamagedPrefs, ADamagedCopyBehindADamagedFileLeavesTheStoreEmpty)
{
    const std::string copy = EncodeBase64(sampleChunk);
    // Fifteen bytes, one fewer than the header needs, so each load below turns to the copy.
    ASSERT_TRUE(ReplaceFile(File(), "SAVEDATA broken"));
    const std::string empty = Reads(XPlayerPrefsSaveModel());
    for (std::uint64_t seed = 0; seed < 1000; ++seed) {
        // Odd seeds damage the Base64 text itself; even seeds damage the chunk, encode it and then
        // damage that text as well.
        const auto [kind, text] = Mutate(seed % 2 ? copy : EncodeBase64(Mutate(sampleChunk, seed).bytes), seed);
        SCOPED_TRACE(fmt::format("seed {}, {}", seed, MutationName(kind)));
        SetBackup(text);
        const std::string reads = Reads(Load());
        ASSERT_TRUE(reads == sampleReads || reads == empty) << reads;
    }
}

TEST_F(DamagedPrefs, ANumberThatJsonCannotHoldIsRefusedAndTheFileStaysReadable)
{
    XPlayerPrefs::SetFloat("Volume", 0.5f);
    LogCapture log;
    EXPECT_FALSE(XPlayerPrefs::TrySetFloat("Volume", std::numeric_limits<float>::infinity()));
    // One component that is not finite refuses the whole vector, so the key is not created.
    EXPECT_FALSE(XPlayerPrefs::TrySetVector3("Spawn", {1.0f, std::nanf(""), 0.0f}));
    EXPECT_EQ(log.Count("cannot hold"), 2);
    XPlayerPrefs::Save();
    EXPECT_EQ(Load().GetFloat("Volume", -1), 0.5f);
    EXPECT_FALSE(Load().HasKey("Spawn"));
}

} // namespace
} // namespace vorrel::com::pelidor::tolvane
