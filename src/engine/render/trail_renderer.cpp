/*
 * Drops timed marks along the object's path and draws them as a ribbon. OnPresent expires old
 * marks and adds new ones; Submit only reads them, oldest first.
 */
#include "engine/render/trail_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/scene/scene_object.h"
#include "engine/time/clock.h"

namespace vorrel {

void TrailRenderer::OnPresent()
{
    const float now = Time().Now();
    std::erase_if(marks, [&](const Mark& mark) { return now - mark.madeAt > lifetime; });
    const Vec3 position = Object().Position();
    if (isEmitting && (marks.empty() || Distance(marks.back().position, position) >= spacing))
        marks.push_back({position, now});
}

void TrailRenderer::Submit(DrawList& list)
{
    if (marks.empty())
        return;
    std::vector<RibbonPoint> ribbon;
    for (const Mark& mark : marks) {
        // Halfway through its life a mark has age 0.5, so widths 0.2 and 0.0 give 0.1.
        const float age = InverseLerp(0.0f, lifetime, Time().Now() - mark.madeAt);
        ribbon.push_back({mark.position, Lerp(startWidth, endWidth, age), Lerp(startColor, endColor, age)});
    }
    // Marks lie `spacing` apart, so this point closes the gap up to the object.
    if (isEmitting && !Approximately(marks.back().position, Object().Position()))
        ribbon.push_back({Object().Position(), startWidth, startColor});
    band.Begin();
    band.AddRibbon(ribbon, list.GetView());
    band.Submit(list, {blending});
}

} // namespace vorrel
