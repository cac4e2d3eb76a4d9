#pragma once

#include "game/core/update_from_ex.h"

namespace vorrel {

/// A robot arm on a moving base that keeps the player company once the player leaves its area: the base follows to
/// stand `distance` beyond the player, on the side away from the area, and the upper arm turns to face its look
/// target. The lower arm stays under the upper one at its own height.
///
/// The area is a circle round the object, half its local x scale across.
class DevelopingArea : public UpdateFromEx {
public:
    Ref<SceneObject> developper; ///< The moving base.
    Ref<SceneObject> topArm;
    Ref<SceneObject> buttomArm;
    Ref<SceneObject> lookTarget;
    float distance = 2.0f;    ///< Metres beyond the player.
    float speed = 1.0f;       ///< The share of the way that the base closes in a second.
    Ref<SceneObject> vHitBox; ///< The player's hit box, found when it starts.
    float r = 0.0f;           ///< The area's radius.
    float armY = 0.0f;        ///< The lower arm's height.

    void UpdateMe() override;

protected:
    void OnFirstFrame() override;
};

} // namespace vorrel
