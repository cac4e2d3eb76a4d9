#pragma once

#include "game/world/enemies/enemy_controller.h"

namespace vorrel {

/// Marks the part of a civilian that the player aims at to greet or recruit it.
class EnemyCivil : public UpdateFromEx {
public:
    /// Null when there is no enemy above it.
    EnemyController* EnemyControllerScript()
    {
        if (!enemyController)
            enemyController = Object().GetInParents<EnemyController>();
        return enemyController.Get();
    }

protected:
    void OnCreated() override
    {
        order = ApplicationUpdateOrder::EnemyCivil;
        Object().SetLayer(Layer::CivilMarker);
    }

private:
    Ref<EnemyController> enemyController;
};

} // namespace vorrel
