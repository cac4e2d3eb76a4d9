#pragma once

#include "game/player/equipment/vequip_gun.h"

#include <map>

namespace vorrel {

class HomingMissile;

/// Lock-on pods: while the attack is held, each destructible or enemy that the neck aims at takes a free HUD mark;
/// on release, after the cool-down, one missile flies at each marked target.
class VEquip_RocketPods : public VEquip_Gun {
public:
    std::vector<Ref<HomingMissile>> Missiles; ///< At least as many as there are marks.
    float coolTime = 2.0f;                    ///< Seconds between two volleys.

    /// The marks, in the HUD's order, and what each is locked on.
    std::vector<std::pair<Ref<SceneObject>, Ref<Collider>>> TargetDictionary;

    void Fire() override {}
    void UpdateMe() override;

    /// Lets go of every lock and hides the marks: a volley aimed while worn is not fired when the pods are taken again.
    void OnUnequip() override;
    int MarkedCount() const;

protected:
    void OnCreated() override;

private:
    void ResetTargets();
    void TargetTest();
    void Launch();
    void ShowMarks();

    bool isFired = true;
    float firedTime = -1000.0f;
};

} // namespace vorrel
