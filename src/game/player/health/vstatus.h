#pragma once

#include "game/core/update_from_ex.h"

namespace vorrel {

/// The player's health, its bar on the HUD, and the death.
class VStatus : public UpdateFromEx {
public:
    float DeerHP = 100.0f;
    int MaxHP = 100;
    float Durability = 1.0f; ///< Divides every change of health.

    /// Negative hurts. Nothing changes after death.
    void ChangeHP(float changeValue);

    /// Takes 100, whatever the durability.
    void KillDeer();

    /// Named by the design; nothing in the game calls it yet.
    void ChangeHeartSize(int heartCount);
    void DeerDie();

    /// What the bar shows, 0..100.
    int Percentage() const;

protected:
    void OnFirstFrame() override;

private:
    void ShowHealth();
    Routine BlowBodyAway();

    Vec3 hpBarOriginalScale{1.0f};
};

} // namespace vorrel
