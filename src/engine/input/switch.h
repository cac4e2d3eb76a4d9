#pragma once

#include "engine/input/controls.h"

namespace vorrel {

/// Turns presses and releases that arrive between frames into one ButtonState a frame, losing no tap.
class Switch {
public:
    void Set(bool isDown)
    {
        tapped = tapped || (isDown && !down);
        down = isDown;
    }

    void BeginFrame()
    {
        // Let go and pressed again within one frame: show the release now and the press next time.
        const bool repeats = tapped && state.isHeld;
        const bool isHeld = !repeats && (down || tapped);
        state = {isHeld, isHeld && !state.isHeld, !isHeld && state.isHeld};
        tapped = repeats;
    }

    const ButtonState& State() const { return state; }

private:
    ButtonState state;
    bool down = false;
    bool tapped = false;
};

} // namespace vorrel
