#pragma once

#include "game/world/cutscenes/city_timeline_manager.h"
#include "kits/behaviour_graph/state_behaviour.h"

namespace vorrel {

class EnemyController;

/// Leaves its state once the enemy is down to that much health: the turn of a boss fight.
class HealthTransition : public StateBehaviour {
public:
    HealthTransition(Ref<EnemyController> body, float below, StateLink next)
        : enemyController(body), belowHP(below), link(std::move(next))
    {
    }

protected:
    void OnStateUpdate() override;

private:
    Ref<EnemyController> enemyController;
    float belowHP;
    StateLink link;
};

/// Plays a story cut-scene as its state begins.
class PlayStoryCutscene : public StateBehaviour {
public:
    explicit PlayStoryCutscene(PlayableType cutscene) : type(cutscene) {}

protected:
    void OnStateBegin() override;

private:
    PlayableType type;
};

} // namespace vorrel
