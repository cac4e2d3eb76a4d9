/*
 * Tests the preference store from its setters to the bytes on disk and back. Values live in a
 * model in memory; Save writes them as a header plus JSON and keeps a Base64 copy in the engine's
 * preferences, which a later load uses when the file is damaged. The fixture gives each test a
 * temporary folder and a world, and swapping the world forces the next access to load from disk.
 * Window events sent through SDL show when the store saves without being asked.
 */
#include "game/framework/xplayer_prefs.h"

#include "drive/temporary_folder.h"
#include "engine/base/log.h"
#include "engine/platform/event_pump.h"
#include "engine/storage/files.h"
#include "engine/storage/user_data.h"
#include "game/framework/base64.h"
#include "game/framework/crc32.h"
#include "game/framework/tl_app_state.h"
#include "support/scripted_host.h"
#include "support/test_world.h"

#include <SDL2/SDL.h>

namespace vorrel::com::pelidor::tolvane {
namespace {

// Compact JSON with the pools in their fixed order, compared byte for byte. It is 251 bytes long,
// which is the FB 00 00 00 at the end of the header.
constexpr std::string_view sampleData =
    R"({"strPool":{},"floatPool":{"Volume":{"Key":"Volume","Value":0.75}},)"
    R"("intPool":{"zlektoggle":{"Key":"zlektoggle","Value":1}},"boolPool":{},"vector2Pool":{},)"
    R"("vector3Pool":{"Spawn":{"Key":"Spawn","ValueX":1.0,"ValueY":-2.5,"ValueZ":0.1}},"IsLoaded":false})";

/// "SAVE", "DATA", the CRC-32 of the data and its length, both little-endian.
constexpr unsigned char sampleHeader[] = {0x53, 0x41, 0x56, 0x45, 0x44, 0x41, 0x54, 0x41,
                                          0xF2, 0xFB, 0xAA, 0xAC, 0xFB, 0x00, 0x00, 0x00};

std::string SampleFile()
{
    // The size is passed along because the header contains zero bytes, at which a plain C string
    // would end.
    return std::string(reinterpret_cast<const char*>(sampleHeader), sizeof sampleHeader) + std::string(sampleData);
}

class PreferenceFile : public testing::Test {
protected:
    PreferenceFile() { World::Make<UserData>(folder.Path()); }

    std::filesystem::path File() const { return folder.Path() / XPlayerPrefs::SaveFileName; }
    std::string Stored() const { return ReadFile(File()).value_or(""); }

    void FillSample()
    {
        XPlayerPrefs::SetFloat("Volume", 0.75f);
        XPlayerPrefs::SetInt("zlektoggle", 1);
        XPlayerPrefs::SetVector3("Spawn", {1.0f, -2.5f, 0.1f});
    }

    /// A new run of the game on the same folder.
    void Restart()
    {
        // Dropping the world drops the loaded store with it. UserData belongs to the world as well
        // and has to be made again.
        world.reset();
        world.emplace();
        World::Make<UserData>(folder.Path());
    }

    // Declared before the world, so the folder is destroyed after it.
    TemporaryFolder folder;
    std::optional<TestWorld> world{std::in_place};
};

TEST(Crc32, IsTheChecksumOfZip)
{
    const std::string text = "123456789";
    // 0xCBF43926 is the well-known check value of CRC-32 for these nine digits.
    EXPECT_EQ(std::uint32_t(CRC32::GetCrc32({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()})),
              0xCBF43926u);
}

TEST_F(PreferenceFile, TheFileHoldsExactlyTheFixedBytes)
{
    FillSample();
    XPlayerPrefs::Save();
    EXPECT_EQ(Stored(), SampleFile());
    EXPECT_EQ(vorrel::Preferences().Load("xplayerprefs.sav_bkdata", ""), EncodeBase64(SampleFile()));

    Restart();
    EXPECT_EQ(XPlayerPrefs::GetInt("zlektoggle"), 1);
    EXPECT_EQ(XPlayerPrefs::GetFloat("volume"), 0.75f);
    EXPECT_EQ(XPlayerPrefs::GetVector3("Spawn"), Vec3(1.0f, -2.5f, 0.1f));
    EXPECT_FALSE(XPlayerPrefs::Model().IsLoaded());
}

TEST_F(PreferenceFile, ADamagedFileFallsBackToItsCopy)
{
    FillSample();
    XPlayerPrefs::Save();
    const auto damage = [](std::string bytes, std::size_t at, char value) {
        bytes[at] = value;
        return bytes;
    };
    const std::string sample = SampleFile();
    struct Case {
        const char* what;
        std::string bytes;
    };
    // 0x80 in byte 15 sets the sign bit of the length, and 0x40 in byte 13 raises it from 251 to
    // 16635. Fifteen bytes are one short of a header.
    const Case cases[] = {
        {"one data byte", damage(sample, 40, 'X')},
        {"the magic", damage(sample, 0, 'Z')},
        {"a negative length", damage(sample, 15, char(0x80))},
        // A length past the end of whole data reads as whole; cut short, the data no longer fits its checksum.
        {"a length past the end of data cut short", damage(sample, 13, 0x40).substr(0, sample.size() - 1)},
        {"fifteen bytes", sample.substr(0, 15)},
    };
    for (const Case& damaged : cases) {
        Restart();
        ASSERT_TRUE(ReplaceFile(File(), damaged.bytes));
        EXPECT_EQ(XPlayerPrefs::GetInt("zlektoggle"), 1) << damaged.what;
        EXPECT_EQ(XPlayerPrefs::GetVector3("spawn"), Vec3(1.0f, -2.5f, 0.1f)) << damaged.what;
        EXPECT_TRUE(XPlayerPrefs::Model().IsLoaded()) << damaged.what;
        XPlayerPrefs::Save();
        // IsLoaded is saved along with the pools, so the new file records that its values came
        // from the copy.
        EXPECT_NE(Stored().find(R"("IsLoaded":true)"), std::string::npos) << damaged.what;
        ASSERT_TRUE(ReplaceFile(File(), sample));
    }
}

TEST_F(PreferenceFile, UnreadableDataIsLoggedAndTheCopyIsNotTried)
{
    FillSample();
    XPlayerPrefs::Save();
    Restart();
    const std::string broken = R"({"intPool":{"zlektoggle":{"Key":"zlektoggle","Value":"yes"}}})";
    ASSERT_TRUE(ReplaceFile(File(), XPlayerPrefsSaveModel::BuildChunk(broken)));
    LogCapture log;
    // The copy holds 1, so getting the fallback 7 proves that it was not consulted: the checksum
    // fits, and what fails is the type of the value.
    EXPECT_EQ(XPlayerPrefs::GetInt("zlektoggle", 7), 7);
    EXPECT_EQ(log.Count("type must be number"), 1);
}

TEST_F(PreferenceFile, NullPoolsReadAsEmpty)
{
    ASSERT_TRUE(ReplaceFile(
        File(), XPlayerPrefsSaveModel::BuildChunk(R"({"strPool":null,"intPool":{"a":{"Key":"a","Value":3}}})")));
    // Neither the null pool nor the four absent ones keep intPool from being read.
    EXPECT_EQ(XPlayerPrefs::GetInt("a"), 3);
    EXPECT_FALSE(XPlayerPrefs::HasKey("b"));
    EXPECT_FALSE(XPlayerPrefs::Model().IsLoaded());
}

TEST_F(PreferenceFile, NoFileStartsEmptyAndIgnoresAStrayCopy)
{
    // The copy mends a damaged file; where there is no file at all it is not used.
    vorrel::Preferences().Save("xplayerprefs.sav_bkdata", EncodeBase64(SampleFile()).c_str());
    EXPECT_FALSE(XPlayerPrefs::HasKey("zlektoggle"));
    EXPECT_FALSE(XPlayerPrefs::Model().IsLoaded());
}

TEST_F(PreferenceFile, KeysIgnoreCaseAndKeepTheirFirstSpelling)
{
    XPlayerPrefs::SetInt("a", 1);
    XPlayerPrefs::SetInt("A", 2);
    XPlayerPrefs::SetVector2("v", {1, 2});
    XPlayerPrefs::SetVector2("V", {3, 4});
    XPlayerPrefs::SetString("Name", "deer");
    EXPECT_EQ(XPlayerPrefs::GetInt("A"), 2);
    EXPECT_EQ(XPlayerPrefs::GetVector2("v"), Vec2(3, 4));
    EXPECT_EQ(XPlayerPrefs::GetString("NAME"), "deer");
    const std::string json = XPlayerPrefs::Model().ToJson();
    EXPECT_NE(json.find(R"("a":{"Key":"a","Value":2})"), std::string::npos) << json;
    // Setting a number again keeps the whole first spelling, but a vector takes the new one into
    // Key, so V stands inside while the outer name stays v.
    EXPECT_NE(json.find(R"("v":{"Key":"V","ValueX":3.0,"ValueY":4.0})"), std::string::npos) << json;
    XPlayerPrefs::DeleteKey("NaMe");
    EXPECT_FALSE(XPlayerPrefs::HasKey("name"));
}

TEST_F(PreferenceFile, SavesWriteOnlyWhatChanged)
{
    LogCapture log;
    XPlayerPrefs::SetInt("zlektoggle", 1);
    XPlayerPrefs::Save();
    EXPECT_EQ(log.Count("XPlayerPref Data saved."), 1);
    EXPECT_TRUE(std::filesystem::exists(File()));

    XPlayerPrefs::Save();
    EXPECT_EQ(log.Count("XPlayerPref Data saved."), 1) << "nothing changed";

    // With the file gone, a write would show. The save compares with the text it last wrote, not
    // with the disk, so none happens.
    std::filesystem::remove(File());
    XPlayerPrefs::SetInt("zlektoggle", 1); // The same text as before: nothing to write, but the save completes.
    XPlayerPrefs::Save();
    EXPECT_EQ(log.Count("XPlayerPref Data saved."), 2);
    EXPECT_FALSE(std::filesystem::exists(File()));
}

TEST_F(PreferenceFile, ASaveThatFailedIsWrittenWhenRetried)
{
    XPlayerPrefsSaveModel model;
    model.SetInt("zlektoggle", 1);
    ASSERT_TRUE(ReplaceFile(folder.Path() / "blocked", "a file where a folder should be"));
    int completions = 0;
    LogCapture log;
    model.Save((folder.Path() / "blocked").string(), "prefs.sav", [&] { ++completions; });
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(model.IsChanged());

    // The text is the same as in the failed attempt, so a model that had remembered it there would
    // skip this write.
    model.Save(folder.Path().string(), "prefs.sav", [&] { ++completions; });
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(ReadFile(folder.Path() / "prefs.sav"), XPlayerPrefsSaveModel::BuildChunk(model.ToJson()));
}

TEST_F(PreferenceFile, TheFirstSaveAfterALoadAlwaysWrites)
{
    // Nothing was set, yet a store that has not been saved since its load counts as changed.
    XPlayerPrefs::Save();
    EXPECT_TRUE(std::filesystem::exists(File()));
}

TEST_F(PreferenceFile, DeleteAllWritesSixEmptyPools)
{
    FillSample();
    // No Save follows, because DeleteAll writes the file itself.
    XPlayerPrefs::DeleteAll();
    EXPECT_EQ(Stored(), XPlayerPrefsSaveModel::BuildChunk(
                            R"({"strPool":{},"floatPool":{},"intPool":{},"boolPool":{},"vector2Pool":{},)"
                            R"("vector3Pool":{},"IsLoaded":false})"));
}

TEST_F(PreferenceFile, OnThePhoneLivesInTheActivitysFilesAndRetriesAFailedLoad)
{
    auto& host = InstallHost<ScriptedHost>();
    // The host has no answers yet, so the load throws. The failure is not remembered: with the
    // answers in place, the next call loads again.
    EXPECT_THROW(XPlayerPrefs::GetInt("zlektoggle"), HostCallError);
    host.utility["getFilesDir"] = [](const auto&) -> HostValue { return HostObject{"java.io.File", 3}; };
    host.utility["getCanonicalPath"] = [this](const auto&) -> HostValue { return folder.Path().string(); };
    XPlayerPrefs::SetInt("zlektoggle", 1);
    XPlayerPrefs::Save();
    EXPECT_NE(Stored().find("zlektoggle"), std::string::npos);
}

class WindowEvents : public PreferenceFile {
protected:
    void Post(SDL_WindowEventID what)
    {
        SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = Uint8(what)}};
        SDL_PushEvent(&event);
        // The event waits in the SDL queue until it is pumped; the frames come after that, so its
        // effects can be checked once Post returns.
        pump.Pump();
        world->RunFrames();
    }

    EventPump pump;
};

TEST_F(WindowEvents, MinimisingAndQuittingSaveTheFile)
{
    XPlayerPrefs::Init();
    std::string heard;
    TLAppState::Instance().BindEvent_OnGameInBackgroud([&] { heard += "background "; }, "test");
    TLAppState::Instance().BindEvent_OnGameIsFocused([&] { heard += "foreground "; }, "test");
    world->RunFrames();
    XPlayerPrefs::SetInt("zlektoggle", 1);
    Post(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_FALSE(std::filesystem::exists(File())) << "losing focus alone saves nothing";

    Post(SDL_WINDOWEVENT_FOCUS_GAINED);
    // Minimising, unlike the bare focus changes above, counts as going to the background, so it
    // brings the event and a save.
    Post(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_EQ(XPlayerPrefsSaveModel::BuildChunk(XPlayerPrefs::Model().ToJson()), Stored());
    Post(SDL_WINDOWEVENT_RESTORED);
    EXPECT_EQ(heard, "background foreground ");

    XPlayerPrefs::SetInt("zlektoggle", 0);
    // No frame runs after this signal, so the save has to happen inside it.
    World::Current().applicationQuitting();
    EXPECT_NE(Stored().find(R"("Value":0)"), std::string::npos);
}

} // namespace
} // namespace vorrel::com::pelidor::tolvane
