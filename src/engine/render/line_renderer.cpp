/*
 * Rebuilds the band from the points at each Submit, running width and colour from start to end.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/scene/scene_object.h"

namespace vorrel {

void LineRenderer::Submit(DrawList& list)
{
    std::vector<RibbonPoint> ribbon;
    for (const Vec3& point : points) {
        // The ribbon's size is the index of the point being added: the third of 5 gets 2 / 4 =
        // 0.5.
        const float along = InverseLerp(0.0f, float(points.size() - 1), float(ribbon.size()));
        ribbon.push_back({usesWorldSpace ? point : Object().TransformPoint(point), Lerp(startWidth, endWidth, along),
                          Lerp(startColor, endColor, along)});
    }
    band.Begin();
    band.AddRibbon(ribbon, list.GetView());
    band.Submit(list, {blending});
}

} // namespace vorrel
