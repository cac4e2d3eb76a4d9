/*
 * Tweens an object to one scale when a state begins and to another when it ends, with the same
 * duration and ease both ways.
 */
#pragma once

#include "kits/behaviour_graph/state_behaviour.h"
#include "kits/tween/tweens.h"

namespace vorrel {

/// Swells or squashes an object for as long as its state lasts.
class DoChangeState : public StateBehaviour {
public:
    // The scale to return to at the end. It is not read from the object, so one that does not
    // normally stand at 1 needs it set.
    Vec3 originalScale{1.0f};
    Ease ease = Ease::OutQuad;

    DoChangeState(SceneObject& object, const Vec3& scale, float seconds)
        : target(object), toScale(scale), duration(seconds)
    {
    }

protected:
    void OnStateBegin() override { ScaleTo(toScale); }
    void OnStateEnd() override { ScaleTo(originalScale); }

private:
    void ScaleTo(const Vec3& scale)
    {
        if (target)
            tween::Scale(*target, scale, duration).SetEase(ease);
    }

    Ref<SceneObject> target;
    Vec3 toScale;
    float duration;
};

} // namespace vorrel
