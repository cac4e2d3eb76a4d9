#pragma once

#include "game/core/update_from_ex.h"

#include <optional>

namespace vorrel::strida {

class CharInfo;
class MoveControl3;

/// Walks a sample character about at random: it stands a while or walks to a spot within 10 m, looks about, and
/// flees from any other character that comes within 5 m.
class StridaNpc1 : public UpdateFromEx {
public:
    static constexpr float fleeDistance = 5;

    Ref<MoveControl3> mc3; ///< The own one when empty.
    Ref<CharInfo> ci;
    float thinkPause = 0; ///< Seconds until the next decision.
    float idlePause = 0;
    float lookPause = 0;
    std::optional<Vec3> placeToGo;
    Vec3 lookPos;
    Ref<SceneObject> aimTarget; ///< Optional: placed at lookPos.

    void UpdateMe() override;
    void chooseAction();

protected:
    void OnEnabled() override;
};

} // namespace vorrel::strida
