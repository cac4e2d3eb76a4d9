#pragma once

#include "engine/base/event.h"
#include "engine/input/input_state.h"
#include "engine/ui/widgets/widget.h"

namespace vorrel {

class Button : public Widget {
public:
    std::vector<std::string> shortcuts; ///< Named buttons that click it while it is running.
    Event<> clicked;

protected:
    void OnClick() override { clicked(); }

    void OnFrame() override
    {
        if (std::ranges::any_of(shortcuts, [](const std::string& name) { return Input().Button(name).wentDown; }))
            clicked();
    }
};

} // namespace vorrel
