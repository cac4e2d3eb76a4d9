/*
 * Averages the frame rate over at least half a second of real time, then starts over.
 */
#include "game/ui/fps_ui.h"

#include "engine/time/clock.h"
#include "engine/ui/text.h"

#include <fmt/core.h>

namespace vorrel {

void FPSUI::OnFirstFrame()
{
    // One delta back, so that the first counted frame brings its own duration.
    preTime = Time().RealNow() - Time().RealDelta();
}

void FPSUI::UpdateMe()
{
    constexpr float interval = 0.5f;
    ++frameCount;
    const float elapsed = Time().RealNow() - preTime;
    if (elapsed < interval)
        return;
    Object().Get<Text>()->text = fmt::format("FPS:{:.2f}", float(frameCount) / elapsed);
    frameCount = 0;
    preTime = Time().RealNow();
}

} // namespace vorrel
