#pragma once

#include "engine/input/input_state.h"
#include "engine/ui/widgets/widget.h"

namespace vorrel {

/// Hands the mouse and the fingers to the frontmost widget under each, before the frame hooks.
/// While the cursor is locked the mouse points at nothing.
class PointerDispatcher : public Service {
public:
    void BeforeFrameHooks() override;

    /// The widget that the pointer went down on, while it is held; null when it went down on anything else.
    Widget* HeldWidget(int pointerId) const;

private:
    void Hover(Widget* widget);
    void Press(const Pointer& pointer);
    void Drag(const Pointer& pointer);
    void Release(int pointerId, bool isClick);

    Ref<Widget> hovered;
    Ref<Widget> focused;
    std::map<int, Ref<Widget>> held; ///< By the pointer's id.
};

} // namespace vorrel
