#pragma once

#include "game/world/enemies/enemy_controller.h"

namespace vorrel {

/// Tidies up after the enemy on its object has died as a ragdoll. It is no target from then on; once it has had time
/// to fall it is frozen, so that it costs nothing, and joins the dead bodies of which only the newest are kept.
class EnemyCorpse : public Component {
public:
    float fallingTime = 5.0f; ///< In seconds.

protected:
    void OnCreated() override;

private:
    Routine LayToRest();

    Ref<EnemyController> enemy;
};

} // namespace vorrel
