/*
 * Turns the widget's click hook into an event for others to handle.
 */
#pragma once

#include "engine/base/event.h"
#include "engine/ui/widgets/widget.h"

namespace vorrel {

class Button : public Widget {
public:
    Event<> clicked;

protected:
    void OnClick() override { clicked(); }
};

} // namespace vorrel
