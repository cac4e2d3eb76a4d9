#pragma once

#include "game/core/singleton_behaviour.h"
#include "game/ui/ui_animation.h"

namespace vorrel {

/// What a rewarded video gives.
enum class RewardType {
    Treasure = 0, ///< Opens the chest at hand with a better weapon.
    Equip = 1,    ///< Starts the city again with the weapons one has.
};

/// The game's rewards for watching a video, and the two pop-ups that go with them: the chest's question and the
/// notice that a video failed. The pop-ups' buttons call the public actions here.
class AdManager : public SingletonSerializedBehaviour<AdManager> {
public:
    Ref<UIAnimation> popup_Check;
    Ref<UIAnimation> popup_Failed;
    RewardType currentRewardType = RewardType::Treasure;

    void ShowInterstitial();
    /// The music stops for the video and goes on after it, whichever way it ends.
    void ShowReward(RewardType type);
    void SucceededReward();
    void FailedReward();

    /// The chest's question or the failed notice is up, and waits for its buttons.
    static bool IsOpen();

    /// Pauses the game and asks whether to watch a video for a better weapon.
    void ShowPopupCheck();
    void ShowReward_Treasure() { ShowReward(RewardType::Treasure); }
    void Get_Treasure();
    void CancelPopupCheck();
    void CancelledReward() { CancelPopupCheck(); }
};

} // namespace vorrel
