#pragma once

#include "game/world/enemies/enemy_controller.h"

namespace vorrel {

class MeshRenderer;
struct TVManData;

/// An enemy with a television for a head. Its screen changes channel every few seconds behind a moment of noise, and
/// a hit or a greeting makes it speak in the voice of the channel that it shows. Unlike other enemy bodies it is
/// ticked, in its bucket as set.
class TVMan : public EnemyController {
public:
    Ref<MeshRenderer> tvMeshRenderer; ///< The screen, whose material shows the channel.

    /// The channel's voice. Says nothing before its first tick or without channels.
    void PlayVoice() const;

    void GetDamage(float damage) override;
    using EnemyController::GetDamage;

    void UpdateMe() override;

    int CurrentChannel() const { return currentTVIndex; }
    bool ShowsNoise() const { return isShowingNoise; }

protected:
    void OnCreated() override;

private:
    enum class Change { Random, Next };
    Routine ChangeChannel(Change change);

    int currentTVIndex = 0;
    float lastChangedTime = 0.0f;
    const vorrel::TVManData* tVManData = nullptr;
    bool isInitialized = false;
    bool isShowingNoise = false;
};

} // namespace vorrel
