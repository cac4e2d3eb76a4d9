#include "engine/base/log.h"
#include "engine/storage/files.h"
#include "game/core/save_key_utility.h"
#include "game/core/scene_name.h"
#include "game/framework/base64.h"
#include "game/framework/xplayer_prefs_save_model.h"
#include "game/player/human/character_customization_setup.h"
#include "support/byte_mutations.h"
#include "support/player_game.h"

#include <cmath>

namespace vorrel {
namespace {

/// Every key that the game keeps, with values from well into a play.
std::string SampleSave()
{
    nlohmann::json save = nlohmann::json::parse(R"({
      "VersionKey": 1, "CurrentZoneType": 4, "TutorialDone": true, "FirstPlay": false, "TitleAfter": true,
      "ReachedLV_B": true, "ReachedLV_B_Future": false, "ReachedLV_A": true, "Robo": true,
      "TimeTravelOpened": true, "TimeTraveled": true, "RecordEasy": 81234, "RecordImpossible": 240000,
      "SpaceLoseCount": 3, "FutureDeerLoseCount": 2, "KeyCount": 2, "KeyFlight": true, "KeyBoots": false,
      "KeyLA": true, "KeyFish": false, "GunTimelinePlayed": true, "MenuOpened": true,
      "CharacterCustom_IsFemale": true, "DoneCharaEdit": true, "ReachedSpace": false,
      "UnlockedItemIndex": [1, 2, 3, 12, 22], "EquipedItemIndex": [2, 12],
      "EnemyCountDictionary": [[{"disasterLevel": 2, "enemyType": 1}, 12], [{"disasterLevel": 0, "enemyType": 3}, 4]],
      "SettingsKey": {"CameraDistance": 1.5, "CameraInverse_X": false, "CameraInverse_Y": true, "CameraSpeed": 5.0,
                      "FullScreen": true, "Inithialized": true, "Language": 1, "LowLoadMode": false, "ResoIndex": 1,
                      "Vibration": true, "Volume": 1.0, "Volume_BGM": 0.6, "Volume_SE": 0.8, "WaterReflection": true}
    })");
    save[SaveKeyUtility::CharacterCustom] = Vestiro::CharacterCustomizationSetup().SerializeToJson();
    return save.dump(2);
}

/// The engine preferences, with the copy of the maker's preference file, and that file, holding the agreement.
std::pair<std::string, std::string> SamplePreferences()
{
    const std::string chunk = com::pelidor::tolvane::XPlayerPrefsSaveModel::BuildChunk(
        R"({"strPool":{},"floatPool":{},"intPool":{"zlektoggle":{"Key":"zlektoggle","Value":1}},"boolPool":{},)"
        R"("vector2Pool":{},"vector3Pool":{},"IsLoaded":false})");
    const nlohmann::json preferences{{SaveKeyUtility::LoadScene, SceneName::City},
                                     {"xplayerprefs.sav_bkdata", com::pelidor::tolvane::EncodeBase64(chunk)}};
    return {preferences.dump(2), chunk};
}

bool IsFinite(const Vec3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

/// The game starts on damaged saves, in each of its first places, and plays on: the deer swings, turns human and opens
/// the menu. Most cases are saves that still read as JSON, whose damaged values reach the game's own readers.
TEST(DamagedSave, TheGameStartsAndPlaysOnAnyDamagedSave)
{
    const std::string sample = SampleSave();
    const auto [preferences, prefsFile] = SamplePreferences();
    constexpr std::array scenes{SceneName::City, SceneName::Title, SceneName::CityFuture, SceneName::CharacterEdit};
    int played = 0;
    for (std::uint64_t seed = 0; played < 100; ++seed) {
        const auto [kind, bytes] = Mutate(sample, seed);
        if (ParseShallow(bytes).is_discarded() && seed % 10 != 0)
            continue;
        const char* scene = scenes[std::size_t(played++) % scenes.size()];
        SCOPED_TRACE(fmt::format("seed {}, {}, {}", seed, MutationName(kind), scene));
        TemporaryFolder data;
        ASSERT_TRUE(ReplaceFile(data.Path() / "save.json", bytes));
        // Now and then the other two files are damaged as well.
        if (seed % 3 == 0) {
            ASSERT_TRUE(ReplaceFile(data.Path() / "preferences.json", Mutate(preferences, seed / 3).bytes));
            ASSERT_TRUE(ReplaceFile(data.Path() / "xplayerprefs.sav", Mutate(prefsFile, seed / 3 + 1).bytes));
        }
        LogCapture log;
        PlayerGame game({.scene = scene, .dataFolder = data.Path(), .seed = seed});
        game.RunFor(0.5f);
        const auto isSetAside = [&](const char* name) { return std::filesystem::exists(data.Path() / name) ? 1 : 0; };
        EXPECT_EQ(log.Count("set aside"), isSetAside("save.json.damaged") + isSetAside("preferences.json.damaged"));
        if (std::string_view(scene).starts_with("City")) {
            game.Tap("Neck");
            game.RunFor(0.5f);
            game.Tap("Human");
            game.RunFor(0.5f);
            ASSERT_TRUE(IsFinite(game.Position()));
        }
        game.Tap("Menu");
        game.RunFor(0.3f);
    }
}

} // namespace
} // namespace vorrel
