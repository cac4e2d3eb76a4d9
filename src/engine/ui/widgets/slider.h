#pragma once

#include "engine/base/event.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/widget.h"

namespace vorrel {

/// A number set by dragging along its rectangle. Disabled, it is a progress bar.
class Slider : public Widget {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    Ref<RectTransform> fill;   ///< Optional. Its right anchor follows the value.
    Ref<RectTransform> handle; ///< Optional. Both its anchors do.
    Event<float> changed;

    float Value() const { return value; }
    void SetValue(float newValue);

protected:
    void OnCreated() override { SetValue(value); }
    void OnPointerHeld(const Vec2& position, const Vec2& movement) override;
    bool KeepsDrags() const override { return true; }

private:
    float value = 0.0f;
};

} // namespace vorrel
