#pragma once

#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace vorrel {

/// Shows health from 0 to 100 as a bar. All its parts are optional.
class HealthBar : public Component {
public:
    static constexpr int full = 100;

    Ref<RectTransform> fill;  ///< Its right anchor follows the value.
    Ref<RectTransform> trail; ///< Behind the fill. It catches up slowly, which shows what has just been lost.
    Ref<Text> number;

    /// The fill's graphic turns from the first to the second as health runs low.
    Color healthyColor;
    Color criticalColor;

    int Value() const { return value; }
    void SetValue(int newValue);

protected:
    void OnEnabled() override;
    void OnLateFrame() override;

private:
    int value = full;
};

} // namespace vorrel
