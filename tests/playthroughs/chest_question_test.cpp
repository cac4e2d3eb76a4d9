#include "content/phone/stand_in_phone_host.h"
#include "drive/screen_texts.h"
#include "engine/platform/screen.h"
#include "engine/scene/find.h"
#include "engine/storage/user_data.h"
#include "engine/ui/phrases.h"
#include "engine/ui/rect_transform.h"
#include "game/core/save_key_utility.h"
#include "game/core/time_scale_manager.h"
#include "game/player/combat/item_drop_manager.h"
#include "game/player/equipment/vequip_changer.h"
#include "game/player/equipment/vequip_checker.h"
#include "game/services/ad_manager.h"
#include "game/ui/menus/menu_manager.h"
#include "game/ui/touch/touch_button_manager.h"
#include "support/player_game.h"

#include <nlohmann/json.hpp>

namespace vorrel {
namespace {

/// The city with a chest dropped beside the deer.
class ChestGame : public PlayerGame {
public:
    explicit ChestGame(bool isPhone) : PlayerGame({.isPhone = isPhone})
    {
        RunFor(0.5f);
        // The half second before this lets the city start up, since dropping needs the
        // ItemDropManager instance and the player's position.
        DropChestHere();
    }

    void DropChestHere()
    {
        // Dropped 1.2 to the side and 0.5 up, then given a second to settle within the player's
        // reach.
        ItemDropManager::Instance()->DropTreasure(Position() + Vec3(1.2f, 0.5f, 0.0f));
        RunFor(1.0f);
    }

    static bool Asking() { return AdManager::Instance()->popup_Check->IsActive(); }

    /// What lies to be picked up; Other while nothing or more than one thing does.
    static VEquipType Lying()
    {
        // Objects already doomed are passed over, so a thing just picked up does not count beside
        // a new one. The 4 m limit leaves out equipment lying elsewhere in the city.
        std::vector<VEquipType> types;
        for (const VEquipChanger* changer : FindAll<VEquipChanger>()) {
            if (!changer->Object().IsDoomed() && Distance(changer->Object().Position(), Position()) < 4.0f)
                types.push_back(changer->EquipType);
        }
        return types.size() == 1 ? types.front() : VEquipType::Other;
    }

    static Vec3 Position() { return VorrelManager::Instance()->HeadControllerScript->Object().Position(); }

    static bool IsIn(const std::vector<VEquipType>& list, VEquipType type)
    {
        return std::ranges::count(list, type) > 0;
    }
};

TEST(ChestQuestion, AVideoAtAChestGivesTheBetterWeaponAndMountThenWearsIt)
{
    ChestGame game(true);
    const TouchButtonManager& touch = *TouchButtonManager::Instance();
    ASSERT_TRUE(touch.actionActive[TouchButtonManager::Treasure]);
    EXPECT_EQ(touch.currentActionIndex, TouchButtonManager::Treasure) << "the action button shows the chest";
    game.Click(ScreenRectOf(touch.Button_Action->Object()).Centre());
    game.Step(2);
    ASSERT_TRUE(ChestGame::Asking());
    EXPECT_TRUE(IsShown(Phrase("ad.chest.question")));
    EXPECT_EQ(TimeScaleManager::TimeScale(), 0.0f);
    EXPECT_EQ(ChestGame::Lying(), VEquipType::Other) << "the chest waits for the answer";

    // The question reuses the game's buttons: Jump watches, Mount takes and Menu leaves.
    game.Tap("Jump"); // Watch.
    game.Step(3);
    EXPECT_TRUE(IsShown(Phrase("phone.video")));
    // Both must be gone, the video and the question, before the prize is looked for. The half
    // second after it gives the chest time to put its content down.
    ASSERT_TRUE(game.RunUntil([] { return !IsShown(Phrase("phone.video")) && !ChestGame::Asking(); }, 15.0f));
    game.RunFor(0.5f);
    EXPECT_EQ(TimeScaleManager::TimeScale(), 1.0f);

    const VEquipType prize = ChestGame::Lying();
    const ItemDropManager& drops = *ItemDropManager::Instance();
    ASSERT_TRUE(ChestGame::IsIn(drops.DropEquipProList, prize)) << "a weapon of the better list";
    EXPECT_EQ(SaveStore().FindJson(SaveKeyUtility::UnlockedItemIndex)->size(), 1u) << "and it is remembered";
    // The flag must fall again after one chest, or the next chest taken plainly would draw from
    // the better list too.
    EXPECT_FALSE(drops.isEquipPro) << "only for that chest";
    EXPECT_FALSE(touch.actionActive[TouchButtonManager::Treasure]) << "the chest is gone";

    game.Tap("Mount");
    game.Step(2);
    EXPECT_TRUE(ChestGame::IsIn(game.Hub().VEquipCheckerScript->CurrentEquipTypes, prize));
}

TEST(ChestQuestion, OnTheDesktopTakingGivesThePlainContentAndTheVideoComesAtOnce)
{
    ChestGame game(false);
    game.Tap("Mount");
    game.Step(2);
    ASSERT_TRUE(ChestGame::Asking());
    // The same button does three jobs in turn: it opens the question, answers it with the plain
    // content, and then picks up what lies there.
    game.Tap("Mount"); // Just open it.
    game.RunFor(0.5f);
    EXPECT_FALSE(ChestGame::Asking());
    EXPECT_EQ(TimeScaleManager::TimeScale(), 1.0f);
    const VEquipType plain = ChestGame::Lying();
    EXPECT_TRUE(plain == VEquipType::Key || ChestGame::IsIn(ItemDropManager::Instance()->DropEquipList, plain));

    // The first prize has to go before the second chest is opened. With two things lying near,
    // Lying() would return Other and the last check could not tell which weapon came out.
    game.Tap("Mount"); // Picks it up.
    game.Step(2);
    game.DropChestHere();
    game.Tap("Mount");
    game.Step(2);
    ASSERT_TRUE(ChestGame::Asking());
    game.Tap("Jump");
    game.RunFor(0.5f);
    EXPECT_FALSE(ChestGame::Asking());
    EXPECT_TRUE(ChestGame::IsIn(ItemDropManager::Instance()->DropEquipProList, ChestGame::Lying()));
}

TEST(ChestQuestion, OnTheDesktopTheMouseAnswersItAndEscLeavesWithoutPausing)
{
    ChestGame game(false);
    // The wait gives the menu check at the end its worth: as long as Esc cannot open the menu at
    // all, a closed menu proves nothing.
    game.RunFor(2.0f); // The menu opens only some seconds into the city.
    game.TapKey(Key::E);
    game.RunFor(0.2f);
    ASSERT_TRUE(ChestGame::Asking());
    EXPECT_FALSE(Screen().isCursorLocked) << "the pointer is free for the pop-up's buttons";
    for (const auto& [key, answer] :
         {std::pair{"Space", "ad.chest.watch"}, {"E", "ad.chest.take"}, {"Esc", "ad.chest.leave"}}) {
        const std::optional<Vec2> cap = FindText(key);
        const std::optional<Vec2> words = FindText(Phrase(answer));
        ASSERT_TRUE(cap && words) << "the key that answers shows on its button: " << key;
        EXPECT_NEAR(cap->x, words->x, 4.0f) << key;
        // Screen y grows downwards here, so a key cap on the top edge has the smaller y. With the
        // words at y 400, the cap must be above 390.
        EXPECT_GT(words->y - cap->y, 10.0f) << key << " stands on the button's top edge";
    }
    // The value() call throws if the words are not on screen, so a missing button ends the test
    // here.
    game.Click(FindText(Phrase("ad.chest.take")).value());
    game.RunFor(0.5f);
    EXPECT_FALSE(ChestGame::Asking());
    EXPECT_TRUE(Screen().isCursorLocked) << "and held again for looking about";
    EXPECT_NE(ChestGame::Lying(), VEquipType::Other);

    game.Tap("Mount");
    game.Step(2);
    game.DropChestHere();
    game.Tap("Mount");
    game.Step(2);
    ASSERT_TRUE(ChestGame::Asking());
    game.TapKey(Key::Escape); // Leave it.
    game.RunFor(0.5f);
    EXPECT_FALSE(ChestGame::Asking());
    EXPECT_FALSE(MenuManager::IsOpen()) << "the press that left the chest opens no menu";
    EXPECT_EQ(TimeScaleManager::TimeScale(), 1.0f);
}

TEST(ChestQuestion, AFailedVideoLeavesTheChestToTakeOrToLeave)
{
    ChestGame game(true);
    // Set before the question is answered, so that the video asked for below is the one that
    // fails.
    StandInHost()->options.outcome = StandInHostOptions::AdOutcome::Fail;
    game.Tap("Mount");
    game.Step(2);
    game.Tap("Jump");
    game.Step(3);
    EXPECT_TRUE(IsShown(Phrase("ad.failed.title")));
    // The failure notice comes on top of the question and does not close it. The next Jump
    // therefore goes to the notice, and only the Menu press after it answers the question.
    EXPECT_TRUE(ChestGame::Asking());
    game.Tap("Jump"); // The notice's own button.
    game.Step(2);
    game.Tap("Menu"); // Leave it.
    game.RunFor(0.5f);
    EXPECT_FALSE(ChestGame::Asking());
    EXPECT_EQ(TimeScaleManager::TimeScale(), 1.0f);
    EXPECT_EQ(ChestGame::Lying(), VEquipType::Other);
    // A failed video must not leave the better list switched on for a later chest.
    EXPECT_FALSE(ItemDropManager::Instance()->isEquipPro);

    game.Tap("Mount"); // The chest is still there.
    game.Step(2);
    EXPECT_TRUE(ChestGame::Asking());
}

} // namespace
} // namespace vorrel
