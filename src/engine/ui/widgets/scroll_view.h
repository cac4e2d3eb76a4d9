#pragma once

#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/widget.h"

namespace vorrel {

/// Moves tall content up and down behind its rectangle, by dragging or with the wheel. Give its object a RectMask.
class ScrollView : public Widget {
public:
    Ref<RectTransform> content; ///< A child that hangs from the top edge.
    Ref<RectTransform> thumb;   ///< Optional. Its anchors show which part is in view.

    /// In canvas units from the top; kept within the content.
    float Offset() const { return content->AnchoredPosition().y; }
    void SetOffset(float offset);

    void TurnWheel(float notches);

    Color Tint() const override { return Color::White(); }

protected:
    void OnLateFrame() override { SetOffset(Offset()); }
    void OnPointerHeld(const Vec2& position, const Vec2& movement) override;
    bool KeepsDrags() const override { return true; }
};

} // namespace vorrel
