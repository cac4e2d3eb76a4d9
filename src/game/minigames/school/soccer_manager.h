#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/template.h"
#include "game/core/update_from_ex.h"

#include <vector>

namespace vorrel {

/// The ball game's opposing team arriving: after 3 s each opponent's warp opens at its mark, and a second later the
/// opponent rises out of it over 4 s and, on its mark, shows a question over its head; a longer pause comes before
/// the last one. Its timing runs from its start, so
/// the scene starts it by enabling its object.
class SoccerManager : public UpdateFromEx {
public:
    struct EnemyPlayer {
        Template playerTemplate;
        float scale = 1.0f;
        float effectScale = 1.0f; ///< The warp's size, and how deep the opponent rises from: 3 m at 1.
    };

    Ref<SceneObject> ball;
    Template effectTemplate; ///< The warp; its particles loop until it is told to stop.
    std::vector<Ref<SceneObject>> enemyPosition;
    std::vector<EnemyPlayer> enemyPlayers; ///< One for each mark, in the same order.
    AudioClipPtr warpSound;

    /// The opponents that have come so far.
    const std::vector<Ref<SceneObject>>& Arrivals() const { return arrivals; }

    void createEnemy(int) {}

protected:
    void OnFirstFrame() override;

private:
    Routine Arrive();

    std::vector<Ref<SceneObject>> arrivals;
};

} // namespace vorrel
