/*
 * Drives the enemy editor as a player would, with clicks, typed text and buttons, and reads the
 * results from the number fields and the enemy counter on the screen. The first test runs two
 * games one after the other on the same save folder, so what the first one stores is what the
 * second one opens with. The second test starts from a save holding an absurd count and looks at
 * how many enemies are really sent.
 */
#include "drive/game_fixture.h"
#include "engine/input/input_state.h"
#include "engine/platform/screen.h"
#include "engine/ui/phrases.h"
#include "engine/ui/widgets/number_field.h"
#include "game/core/data_asset_registry.h"
#include "game/core/save_key_utility.h"
#include "game/world/enemies/enemy_data.h"
#include "game/world/enemy_count_changer.h"
#include "game/world/enemy_editor_manager.h"
#include "game/world/enemy_manager.h"
#include "game/world/zones/zone_manager.h"
#include "drive/screen_texts.h"

#include <gmock/gmock.h>

namespace vorrel {
namespace {

/// The kind's row in the lowest level that sends it.
EnemyCountChanger& RowOf(EnemyType kind)
{
    for (EnemyCountChanger* row : FindAll<EnemyCountChanger>()) {
        if (row->enemyType == kind)
            return *row;
    }
    // Throwing here lets callers use the row without a null check, and a missing row fails the
    // test by name.
    throw std::invalid_argument("the editor shows no such row");
}

std::string ShownFor(EnemyType kind)
{
    return RowOf(kind).Object().Get<NumberField>()->Contents();
}

void TypeInto(GameFixture& game, EnemyType kind, std::string_view text)
{
    game.Click(ScreenRectOf(RowOf(kind).Object()).Centre());
    Input().FeedText(text);
    game.Step();
}

void OpenFromZone(GameFixture& game)
{
    ZoneManager::SetCurrentZoneType(ZoneType::EnemyEditor);
    game.Tap("Mount");
    game.RunFor(0.2f); // A pause deafens the player for a moment.
}

TEST(EnemyEditor, OpensAfterLevelBCapsWhatIsTypedAndKeepsItOverARestart)
{
    // The folder is declared outside the inner block, so it outlives the first game and still
    // holds its save for the second.
    const TemporaryFolder saves;
    {
        GameFixture game({.dataFolder = saves.Path()});
        game.RunFor(0.2f);
        // The same attempt is made before and after the level flag is set, so the flag alone
        // explains why the second one opens the editor.
        OpenFromZone(game);
        EXPECT_FALSE(EnemyEditorManager::IsOpen());
        SaveKeyUtility::SetIsReachedLV_B(true);
        OpenFromZone(game);
        ASSERT_TRUE(EnemyEditorManager::IsOpen());
        EXPECT_EQ(Time().Scale(), 0.0f);
        EXPECT_FALSE(Screen().isCursorLocked);

        using enum EnemyType;
        // Signs and letters do not get through as numbers: "x7" keeps its 7, while "-5" and "1-2"
        // both end as 0. The cap depends on the kind, so 150 becomes 50 for one and 20 for
        // another.
        for (const auto& [kind, typed, stored] : {std::tuple{Sheep, "-5", "0"},
                                                  {Sheep, "x7", "7"},
                                                  {Sheep, "1-2", "0"},
                                                  {Car_Panda, "150", "50"},
                                                  {Rabbit, "150", "20"}}) {
            TypeInto(game, kind, typed);
            game.TapKey(Key::Return);
            EXPECT_EQ(ShownFor(kind), stored) << typed;
        }

        // Return is not pressed this time, so closing the editor must itself store the text, which
        // comes back capped at 99 after the restart.
        TypeInto(game, Sheep, "150");
        game.Tap("Menu");
        EXPECT_FALSE(EnemyEditorManager::IsOpen());
        EXPECT_EQ(Time().Scale(), 1.0f);
    }

    GameFixture game({.dataFolder = saves.Path(), .isPhone = true});
    game.RunFor(0.2f);
    OpenFromZone(game);
    EXPECT_EQ(ShownFor(EnemyType::Sheep), "99");
    game.Click(ScreenRectOf(*RowOf(EnemyType::Sheep).Object().Parent()->FindChild("Fewer")).Centre());
    const DisasterLevel level = RowOf(EnemyType::Sheep).disasterLevel;
    EnemyManager::Instance()->EnemySpawn(level);
    game.RunFor(2.0f);
    EXPECT_TRUE(IsShown("ENEMY:98"));

    game.Click(FindText(Phrase("editor.reset")).value());
    const int designed = DataAssetRegistry::EnemyData().EnemySpawnList[int(level)].EnemySpawnCount(EnemyType::Sheep);
    EXPECT_EQ(ShownFor(EnemyType::Sheep), std::to_string(designed));
}

TEST(EnemyEditor, ADamagedSavedCountSendsNoMoreThanTheCap)
{
    GameFixture game(
        {.saved = {{SaveKeyUtility::EnemyCountDictionary, R"([[{"disasterLevel": 1, "enemyType": 1}, 2000000000]])"}}});
    game.RunFor(0.2f);
    EnemyManager::Instance()->EnemySpawn(DisasterLevel::D);
    game.RunFor(3.0f);
    EXPECT_TRUE(IsShown("ENEMY:99"));
}

} // namespace
} // namespace vorrel
