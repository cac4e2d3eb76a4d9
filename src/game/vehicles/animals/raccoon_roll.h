#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"

namespace vorrel {

/// The raccoon's rider turns human a second after mounting, and walks along with the raccoon's pace.
class RaccoonRoll : public Component {
public:
    Ref<SceneObject> humanTransform; ///< Its children are the human rider's meshes.
    Ref<Animator> humanAnimator;

    void Mounted();
    void DisMounted();

protected:
    void OnFrame() override;

private:
    Routine BecomeHuman();

    RoutineHandle becoming;
};

} // namespace vorrel
