#include "content/equipment/equipment_templates.h"
#include "content/phone/stand_in_phone_host.h"
#include "engine/ui/phrases.h"
#include "game/core/time_scale_manager.h"
#include "game/player/equipment/vequip_checker.h"
#include "game/player/health/vhitbox.h"
#include "game/player/health/vstatus.h"
#include "game/services/ad_manager.h"
#include "game/ui/menus/settings_gui_manager.h"
#include "game/ui/ui_manager.h"
#include "support/player_game.h"
#include "drive/screen_texts.h"

namespace vorrel {
namespace {

TEST(PhoneServices, TheBannerComesAfterEightSecondsAndTheStartShowsAnInterstitial)
{
    GameFixture game({.scene = SceneName::Title, .isPhone = true});
    ASSERT_TRUE(StandInHost());
    // Checks at 7.5 s and 8.5 s bracket the eight seconds, so a banner that comes too early fails
    // as surely as one that comes too late.
    game.RunFor(7.5f);
    EXPECT_FALSE(IsShown(Phrase("phone.banner")));
    game.RunFor(1.0f);
    EXPECT_TRUE(IsShown(Phrase("phone.banner")));

    game.Click(FindText(Phrase("title.start")).value());
    game.Step(3);
    EXPECT_TRUE(IsShown(Phrase("phone.advertisement")));
    EXPECT_EQ(TimeScaleManager::TimeScale(), 0.0f) << "the advertisement holds the game";
    ASSERT_TRUE(game.RunUntil([] { return Scenes().Active().Name() == SceneName::City; }));
    ASSERT_TRUE(game.RunUntil([] { return !IsShown(Phrase("phone.advertisement")); }));
    // The time scale is read a second after the advertisement has gone, which leaves room for the
    // game to take it back.
    game.RunFor(1.0f);
    EXPECT_EQ(TimeScaleManager::TimeScale(), 1.0f) << "and gives it back";
}

TEST(PhoneServices, TheBannerMakesRoomForTheSettingsWhileTheyAreOpen)
{
    PlayerGame game({.isPhone = true});
    game.RunFor(8.5f);
    ASSERT_TRUE(IsShown(Phrase("phone.banner")));
    game.Tap("Menu");
    game.Tap("Down");
    game.Tap("Jump"); // Settings.
    game.Step(3);
    ASSERT_TRUE(SettingsGUIManager::IsOpen());
    EXPECT_FALSE(IsShown(Phrase("phone.banner")));

    game.Click(FindText(Phrase("settings.close")).value());
    game.Step(3);
    EXPECT_FALSE(SettingsGUIManager::IsOpen());
    EXPECT_TRUE(IsShown(Phrase("phone.banner")));
}

TEST(PhoneServices, TheKeepWeaponsRetryPlaysAVideoAndStartsTheCityAgain)
{
    PlayerGame game({.isPhone = true});
    // The damage is multiplied by Durability, so the blow grows with the deer's toughness.
    game.Hub().VHitboxScript->GetDamage(100 * game.Hub().VStatusScript->Durability, false);
    game.RunFor(1.0f);
    const Ref<VorrelManager> deadPlayer = game.Hub();
    game.Click(FindText(Phrase("death.retry_keep")).value());
    game.Step(3);
    EXPECT_TRUE(IsShown(Phrase("phone.video")));
    // Both halves are needed: Instance() alone would already hold for the dead player's manager,
    // and the lost reference alone would hold before the new city has one.
    ASSERT_TRUE(game.RunUntil([&] { return !deadPlayer && VorrelManager::Instance(); }, 15.0f));
}

TEST(PhoneServices, TheWeaponsKeptForAVideoAreWornAgainAndAreKeptOnlyOnce)
{
    PlayerGame game({.isPhone = true});
    const auto die = [&game] {
        game.Hub().VHitboxScript->GetDamage(100 * game.Hub().VStatusScript->Durability, false);
        game.RunFor(1.0f);
    };
    // The weapon is laid at the deer's own feet, within reach of the Mount tap without any
    // walking.
    Instantiate(PickUpTemplate(VEquipType::AK47), {.position = Horizontal(game.Position())});
    game.RunFor(0.1f);
    game.Tap("Mount");
    game.Step(2);
    die();
    const Ref<VorrelManager> deadPlayer = game.Hub();
    game.Click(FindText(Phrase("death.retry_keep")).value());
    ASSERT_TRUE(game.RunUntil([&] { return !deadPlayer && VorrelManager::Instance(); }, 15.0f));
    game.RunFor(1.0f);
    // The whole list is compared, so a weapon handed back twice would fail as well as one that is
    // lost.
    EXPECT_EQ(game.Hub().VEquipCheckerScript->CurrentEquipTypes, std::vector{VEquipType::AK47});

    // Nothing is picked up or paid for between the two deaths, so the weapon worn now is the one
    // already kept once, and the plain retry alone may be offered.
    die();
    EXPECT_TRUE(IsShown(Phrase("death.retry")));
    EXPECT_FALSE(IsShown(Phrase("death.retry_keep")));
}

TEST(PhoneServices, AFailedVideoSaysSoAndItsButtonTakesTheNoticeAway)
{
    PlayerGame game({.isPhone = true});
    // The outcome is set before the click that asks for the video, so that this request is the one
    // to fail.
    StandInHost()->options.outcome = StandInHostOptions::AdOutcome::Fail;
    game.Hub().VHitboxScript->GetDamage(100 * game.Hub().VStatusScript->Durability, false);
    game.RunFor(1.0f);
    game.Click(FindText(Phrase("death.retry_keep")).value());
    game.Step(3);
    EXPECT_TRUE(IsShown(Phrase("ad.failed.title")));
    game.Click(FindText(Phrase("ad.failed.ok")).value());
    game.RunFor(1.0f);
    EXPECT_FALSE(IsShown(Phrase("ad.failed.title")));
    EXPECT_TRUE(UIManager::Instance()->DiedPanel->IsActive()) << "the player can still retry";
}

} // namespace
} // namespace vorrel
