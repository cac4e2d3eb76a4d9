#pragma once

#include "game/world/cutscenes/base_time_control.h"

namespace vorrel {

/// Where a SampleTimeControl goes, and how.
class TweenTarget : public Component {
public:
    Vec3 ToMovePosision; ///< Relative to the parent.
    float ToMoveDuration = 1.0f;
    Ease EasingType = Ease::Linear;
};

/// Moves its object in step with a timeline.
class SampleTimeControl : public BaseTimeControl {
public:
    Ref<TweenTarget> tweenTarget;

    void SetupAction() override
    {
        Tween& sequence = InitSequence();
        sequence.Append(tween::LocalMove(Object(), tweenTarget->ToMovePosision, tweenTarget->ToMoveDuration)
                            .SetEase(tweenTarget->EasingType));
    }
};

} // namespace vorrel
