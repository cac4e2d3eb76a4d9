#pragma once

#include "game/core/update_from_ex.h"

namespace vorrel {

class BGMManager;

/// Keeps the disaster music loud while police are near its object, and lets it fall silent when
/// they stay away. At level A it never falls silent.
class VEnemyChecker : public UpdateFromEx {
public:
    float radius = 20.0f;
    float waitTime = 15.0f; ///< Seconds without police before the music falls silent.

    void EnemyIn();

    /// Until the music falls silent; negative afterwards.
    float RemainTime() const;

    void UpdateMe() override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    bool ArePoliceNear() const;
    void RestartWait();

    Ref<BGMManager> music;
    float lastEnemyInTime = 0.0f;
    float nextLookTime = 0.0f;
    bool canFadeBGM = true;
};

} // namespace vorrel
