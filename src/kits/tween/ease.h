#pragma once

namespace vorrel {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    OutBounce,
};

/// Bends a progress of 0..1. The ends stay exactly 0 and 1; the Back curves overshoot in between.
float Eased(Ease ease, float progress);

} // namespace vorrel
