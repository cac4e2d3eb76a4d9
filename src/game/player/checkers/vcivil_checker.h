#pragma once

#include "game/player/neck/raycast_draw.h"

namespace vorrel {

class EnemyCivil;
class EnemyController;

/// Looks for the civilian that the player faces: the left arrow greets it, the up arrow makes it a follower or lets
/// it go, the right arrow dances with it. Without one in sight, left and right lead every follower.
class VCivilChecker : public RaycastDraw {
public:
    LayerMask ignoreLayer; ///< Copied into the probe when it starts.
    std::vector<Ref<EnemyController>> Friends;

    VCivilChecker() { order = ApplicationUpdateOrder::VCivilChecker; }

    EnemyController* Aimed() const { return enemyController.Get(); }

    void UpdateMe() override;

protected:
    void OnFirstFrame() override;

private:
    void GroupCommands();
    void Forget();
    void Aim(SceneObject& target);
    void SingleCommands(EnemyController& civilian);
    void Recruit(EnemyController& civilian);

    Ref<EnemyCivil> currentEnemyCivil;
    Ref<EnemyController> enemyController;
};

} // namespace vorrel
