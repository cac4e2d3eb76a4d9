#pragma once

#include "game/core/update_from_ex.h"
#include "game/world/cutscenes/city_timeline_manager.h"
#include "game/world/enemy_arrivals.h"

namespace vorrel {

/// Plays a story cut-scene a moment after the last of the scene's enemies is beaten, once: the end of a stage that
/// has no waves.
class ClearedCutscene : public UpdateFromEx {
public:
    PlayableType cutscene = PlayableType::Other;
    float delay = 2.0f;          ///< Game seconds from the last enemy's fall.
    Ref<EnemyArrivals> arrivals; ///< When set, the stage is clear only once all of its groups have come.

    void UpdateMe() override;

private:
    Routine PlayLater();

    bool hasSeenEnemies = false;
    bool hasPlayed = false;
};

} // namespace vorrel
