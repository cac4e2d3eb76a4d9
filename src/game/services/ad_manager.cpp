#include "game/services/ad_manager.h"

#include "game/audio/bgm_manager.h"
#include "game/core/scene_changer.h"
#include "game/core/scene_name.h"
#include "game/core/time_scale_manager.h"
#include "game/player/checkers/vtreasure_checker.h"
#include "game/player/combat/item_drop_manager.h"
#include "game/player/equipment/vequip_checker.h"
#include "game/player/vorrel_manager.h"
#include "game/services/game_ad_manager.h"

namespace vorrel {
namespace {

using com::pelidor::tolvane::GameAdManager;

void Show(const Ref<UIAnimation>& popup, bool isShown)
{
    if (popup)
        popup->SetActive(isShown);
}

/// The chest that the player stands at, through the player's chest checker.
void OpenTreasure()
{
    if (const VorrelManager* player = VorrelManager::Instance(); player && player->VTreasureChecker)
        player->VTreasureChecker->TreasureOpen();
}

} // namespace

void AdManager::ShowInterstitial()
{
    GameAdManager::Instance().ShowInterstitial();
}

void AdManager::ShowReward(RewardType type)
{
    currentRewardType = type;
    BGMManager::StopBGM();
    Ref<AdManager> self = this;
    GameAdManager::Instance().ShowVideo(
        [self] {
            if (self)
                self->SucceededReward();
            BGMManager::ResumeBGM();
        },
        [self] {
            if (self)
                self->FailedReward();
            BGMManager::ResumeBGM();
        });
}

void AdManager::SucceededReward()
{
    TimeScaleManager::ToOne();
    switch (currentRewardType) {
    case RewardType::Equip:
        if (const VorrelManager* player = VorrelManager::Instance(); player && player->VEquipCheckerScript)
            player->VEquipCheckerScript->SaveEquip();
        SceneChanger::Load(SceneName::City);
        break;
    case RewardType::Treasure:
        if (VorrelManager::Instance()) {
            if (ItemDropManager* drops = ItemDropManager::Instance())
                drops->isEquipPro = true;
            OpenTreasure();
        }
        Show(popup_Check, false);
        break;
    }
}

void AdManager::FailedReward()
{
    Show(popup_Failed, true);
}

bool AdManager::IsOpen()
{
    const AdManager* ads = Instance();
    return ads &&
           ((ads->popup_Check && ads->popup_Check->IsActive()) || (ads->popup_Failed && ads->popup_Failed->IsActive()));
}

void AdManager::ShowPopupCheck()
{
    TimeScaleManager::ToZero();
    Show(popup_Check, true);
}

void AdManager::Get_Treasure()
{
    TimeScaleManager::ToOne();
    OpenTreasure();
    Show(popup_Check, false);
}

void AdManager::CancelPopupCheck()
{
    TimeScaleManager::ToOne();
    Show(popup_Check, false);
}

} // namespace vorrel
