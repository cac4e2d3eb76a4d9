/*
 * Works the ad pop-ups through a virtual pad and reads the outcome from which pop-ups are active
 * and from the time scale, which is 0 while the game is paused. The fixture installs a host whose
 * videos fail, whereas the last test installs none and expects its rewards without a video.
 */
#include "content/screens/ad_popups.h"

#include "content/input_bindings.h"
#include "content/phone/stand_in_phone_host.h"
#include "engine/input/input_state.h"
#include "engine/scene/catalog.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/user_data.h"
#include "game/core/save_key_utility.h"
#include "game/services/ad_manager.h"
#include "game/services/game_ad_manager.h"
#include "game/services/scriptable_tlad_config.h"
#include "support/scripted_host.h"
#include "support/test_world.h"

namespace vorrel {
namespace {

using com::pelidor::tolvane::plugin::ScriptableTLADConfig;

/// The city's ad pop-ups, with the stand-in host failing its videos.
class AdPopups : public testing::Test {
protected:
    // The world is a member, so it is already built when this body starts to fill its scene. The
    // host and the config resource are in place before the ad manager's Init.
    AdPopups()
    {
        BindButtons();
        InstallHost<StandInPhoneHost>(StandInHostOptions{.outcome = StandInHostOptions::AdOutcome::Fail});
        Resources().AddResource<std::shared_ptr<ScriptableTLADConfig>>(
            ScriptableTLADConfig::resourcePath, [] { return std::make_shared<ScriptableTLADConfig>(); });
        AddAdPopups(Scenes().Active());
        world.RunFrames();
        com::pelidor::tolvane::GameAdManager::Instance().Init();
    }

    AdManager& Ads() { return *AdManager::Instance(); }
    bool Asking() { return Ads().popup_Check->IsActive(); }
    bool Failed() { return Ads().popup_Failed->IsActive(); }

    // Frames run after the press as well as after the release, so that the press is noticed and
    // the next Tap counts as a new one.
    void Tap(PadButton button)
    {
        Input().VirtualPad().SetButton(button, true);
        world.RunFrames();
        Input().VirtualPad().SetButton(button, false);
        world.RunFrames();
    }

    TestWorld world;
};

TEST_F(AdPopups, AFailedVideoAtAChestLeavesTheGamePausedWithBothPopupsUntilTheChestIsTaken)
{
    Ads().ShowPopupCheck();
    world.RunFrames();
    EXPECT_TRUE(Asking());
    EXPECT_EQ(Time().Scale(), 0.0f);

    Tap(PadButton::Bottom); // Jump: watch.
    world.RunFrames(2);
    EXPECT_TRUE(Failed());
    EXPECT_TRUE(Asking());
    EXPECT_EQ(Time().Scale(), 0.0f);

    Tap(PadButton::Bottom); // Jump again closes only the notice in front.
    EXPECT_FALSE(Failed());
    EXPECT_TRUE(Asking());
    // Both pop-ups answer to the same button. These frames give a video started by mistake the
    // time to fail and bring the notice back.
    world.RunFrames(3);
    EXPECT_FALSE(Failed()) << "the press that closed the notice did not start another video";

    Tap(PadButton::Top); // Mount: just open it.
    // The pop-up may take a moment to close, so its state and the time scale are read half a
    // second later.
    world.RunFor(0.5f);
    EXPECT_FALSE(Asking());
    EXPECT_EQ(Time().Scale(), 1.0f);
}

TEST_F(AdPopups, LeavingTheChestResumesTheGame)
{
    Ads().ShowPopupCheck();
    world.RunFrames();
    Tap(PadButton::Start); // Menu: leave it.
    world.RunFor(0.5f);
    EXPECT_FALSE(Asking());
    EXPECT_EQ(Time().Scale(), 1.0f);
}

TEST(AdRewards, AwayFromThePhoneComeAtOnce)
{
    TestWorld world;
    AddAdPopups(Scenes().Active());
    world.RunFrames();
    AdManager& ads = *AdManager::Instance();
    ads.ShowPopupCheck();
    ads.ShowReward_Treasure();
    world.RunFor(0.5f);
    EXPECT_FALSE(ads.popup_Check->IsActive());
    EXPECT_EQ(Time().Scale(), 1.0f);

    ads.ShowReward(RewardType::Equip);
    // The restart is read from the scene name saved in the preferences, not from a change of
    // scene.
    EXPECT_EQ(Preferences().Load(SaveKeyUtility::LoadScene, ""), "City") << "the city is started again";
    EXPECT_FALSE(ads.popup_Failed->IsActive());
}

} // namespace
} // namespace vorrel
