#pragma once

#include "game/core/singleton_behaviour.h"
#include "game/world/enemies/enemy_type.h"
#include "kits/health_bar/health_bar.h"

#include <map>

namespace vorrel {

/// The HUD's one boss bar, with the name of the boss that was hit last. Without one in the scene nothing happens.
class BossHPManager : public SingletonSerializedBehaviour<BossHPManager> {
public:
    Ref<SceneObject> BossHPObject;
    Ref<HealthBar> bossBar;
    std::map<EnemyType, Ref<SceneObject>> BossNameList; ///< Name plates, all inactive at first.

    /// The bar shows while `leftHP` is above 0.
    static void DisplayHealthBar(int leftHP, EnemyType bossType);
    static void HideHealthBar();

protected:
    void OnFirstFrame() override { BossHPObject->SetActive(false); }

private:
    EnemyType currentBoss = EnemyType::Other;
};

} // namespace vorrel
