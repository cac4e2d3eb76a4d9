#pragma once

#include "game/world/enemies/enemy_controller.h"

#include <vector>

namespace vorrel {

/// Follows the enemies of a riot through a run, to tell a crowd that fights from one that stands idle or lies dead.
class CrowdCensus {
public:
    struct Count {
        int enrolled = 0;
        int alive = 0;
        int moving = 0; ///< Alive, and walked, drove or was thrown further than `movingPath` in the run.
        int struck = 0; ///< Lost health, or died.
    };

    /// Every enemy in the scene now, except those in `earlier`.
    void Enrol(const std::vector<EnemyController*>& earlier);

    /// Adds up how far each one has gone since the last sample. Every half second is often enough.
    void Sample();

    /// Forgets how far they have gone, so that the run can begin after their arrival.
    void ResetPaths();

    Count Take() const;

    /// Where the living stand, on average; the origin when none lives.
    Vec3 Middle() const;

private:
    static constexpr float movingPath = 2.0f; ///< Metres; fidgeting in place stays below it.

    struct Member {
        Ref<EnemyController> enemy;
        Vec3 last;
        float path = 0.0f;
        float startingHealth = 0.0f;
    };

    std::vector<Member> members;
};

} // namespace vorrel
