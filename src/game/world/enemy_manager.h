#pragma once

#include "engine/animation/animator.h"
#include "game/core/singleton_behaviour.h"
#include "game/world/enemies/enemy_data.h"

namespace vorrel {

class Text;

/// Sends the police waves, counts the enemies that are alive, and celebrates the end of the last one.
class EnemyManager : public SingletonSerializedBehaviour<EnemyManager> {
public:
    std::vector<Ref<SceneObject>> EnemySpawnPositionList;
    int EnemyCount = 0; ///< Every enemy made here counts up, but only the police count down.

    Ref<Animator> ExtinctionAnimator; ///< Plays the extinction display on its trigger "Start".
    Ref<Text> ExtinctTime;

    /// Starts the level's wave: one enemy a frame, each kind from the first spawn point on. Waves may overlap.
    void EnemySpawn(DisasterLevel level);

    /// Makes them all at once, at that object's pose.
    void EnemySpawn(const SceneObject& spawnTransform, EnemyType enemyType, int count);

    /// Empty for a kind that has no template.
    static Template EnemyPrefabFromType(EnemyType enemyType);
    static bool IsPolice(EnemyType enemyType);

    void DiePoliceCheck(EnemyType enemyType);

    /// The real time since the scene began: three minutes and seven seconds read "0:03:7".
    std::string ExtinctTimeText() const;

    /// Keeps the body among the newest few, and clears away the oldest.
    static void EnemyDied(SceneObject& body);

protected:
    void OnFirstFrame() override;

private:
    Routine SendWave(DisasterLevel level);

    double extinctStartTime = 0.0;
};

} // namespace vorrel
