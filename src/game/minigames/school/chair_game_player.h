#pragma once

#include "engine/animation/animator.h"
#include "game/core/update_from_ex.h"

namespace vorrel {

class Puppet;

/// A player of the chair game: walks round the chair until `start`, then runs for it. While its ragdoll is knocked
/// over, getting up or dead it stands still.
class ChairGamePlayer : public UpdateFromEx {
public:
    float speed = -1.0f; ///< Degrees a tick round the chair; once running, a third of the metres a second.
    Ref<SceneObject> chair;
    bool start = false;
    Ref<Animator> animator;
    Ref<Puppet> ragdollRig; ///< Found among the children of the object's parent when it starts.

    void UpdateMe() override;

protected:
    void OnFirstFrame() override;
};

} // namespace vorrel
