#pragma once

#include "game/core/update_from_ex.h"

#include <limits>

namespace vorrel {

class EnemyController;
class VFreeLookCamera;

/// On the camera rig: when a boss near the player has left the picture and the player has neither turned the view nor
/// walked for a moment, the view turns until the boss is well inside it again, and then lets go. Any look from the
/// player takes over at once.
class BossInView : public UpdateFromEx {
public:
    struct Tuning {
        float reach = 0.0f;         ///< Metres from the deer within which a boss is looked for.
        float waitAfterLook = 0.0f; ///< Seconds of still sticks and mouse before the view turns by itself.
        /// Parts of the half of the picture, from its middle: beyond `lostBeyond` a boss is out of sight, and the turn
        /// ends once it is within `foundWithin`.
        float lostBeyond = 0.0f;
        float foundWithin = 0.0f;
        float easing = 0.0f;  ///< Per second, of the way that is left.
        float fastest = 0.0f; ///< Degrees a second.
    };

    Ref<VFreeLookCamera> look;
    Tuning tuning;

    /// Whether the view is turning toward a boss now.
    bool IsFinding() const { return isFinding; }

    void UpdateMe() override;

private:
    const EnemyController* NearestBoss() const;

    bool isFinding = false;
    float lastWalkTime = std::numeric_limits<float>::lowest(); ///< Game time.
};

/// The point of an enemy that the camera keeps in view: its middle, where its health bar and its limp body are.
Vec3 SeenPoint(const EnemyController& enemy);

} // namespace vorrel
