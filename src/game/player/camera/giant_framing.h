#pragma once

#include "game/core/update_from_ex.h"

namespace vorrel {

class CameraShake;

/// On the camera's mount: while a giant stands before the deer, the camera backs off and rises until the giant's head
/// is in the picture as well as the deer, rather than a wall of belly.
class GiantFraming : public UpdateFromEx {
public:
    struct Tuning {
        float reach = 0.0f;       ///< Metres from the deer within which an enemy is framed.
        float tallerThan = 0.0f;  ///< Metres: smaller enemies fit the picture as it is.
        float headRoom = 0.0f;    ///< Degrees above the middle of the view where the giant's top is kept.
        float longestPull = 0.0f; ///< Metres that the camera backs off at most.
        float risePerPull = 0.0f; ///< Metres up for each metre back, to look down on the fight.
        float easing = 0.0f;      ///< Per second.
    };

    Ref<CameraShake> shake;
    Tuning tuning;

    /// Metres that it has backed off now.
    float Pull() const { return pull; }

    void LateUpdateMe() override;

private:
    float NeededPull() const;

    float pull = 0.0f;
};

} // namespace vorrel
