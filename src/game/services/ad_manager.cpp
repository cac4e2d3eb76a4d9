#include "game/services/ad_manager.h"

#include "game/audio/bgm_manager.h"
#include "game/core/scene_changer.h"
#include "game/core/scene_name.h"
#include "game/core/time_scale_manager.h"
#include "game/services/game_ad_manager.h"

namespace vorrel {
namespace {

using com::pelidor::tolvane::GameAdManager;

void Show(const Ref<UIAnimation>& popup, bool isShown)
{
    if (popup)
        popup->SetActive(isShown);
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
        SceneChanger::Load(SceneName::City);
        break;
    case RewardType::Treasure:
        Show(popup_Check, false);
        break;
    }
}

void AdManager::FailedReward()
{
    Show(popup_Failed, true);
}

void AdManager::ShowPopupCheck()
{
    TimeScaleManager::ToZero();
    Show(popup_Check, true);
}

void AdManager::Get_Treasure()
{
    TimeScaleManager::ToOne();
    Show(popup_Check, false);
}

void AdManager::CancelPopupCheck()
{
    TimeScaleManager::ToOne();
    Show(popup_Check, false);
}

} // namespace vorrel
