/*
 * Keeps lines until their time is up, and on each Submit rebuilds them as ribbons in two meshes,
 * one that the scene can hide and one drawn over it.
 */
#include "engine/render/debug_lines.h"

#include "engine/render/draw_list.h"

namespace vorrel {
namespace {

constexpr float widthInPixels = 2.0f;

} // namespace

void DebugLines::Add(const Vec3& from, const Vec3& to, const Color& color, float seconds, bool testsDepth)
{
    if (isOn)
        lines.push_back({from, to, color, Time().Now() + seconds, testsDepth});
}

void DebugLines::BeginFrame()
{
    // An equal time counts as over, so a line of 0 seconds goes at the next BeginFrame even if
    // game time has stood still.
    std::erase_if(lines, [this](const Line& line) { return !isOn || line.endsAt <= Time().Now(); });
}

void DebugLines::Submit(DrawList& list)
{
    const View& view = list.GetView();
    const auto end = [&](const Vec3& position, const Color& color) {
        // Worked out for each end by its own distance: at 100 pixels per metre, 2 pixels are 0.02
        // metres.
        return RibbonPoint{position, widthInPixels / view.PixelsPerMetre(Distance(position, view.position)), color};
    };
    hidable.Begin();
    onTop.Begin();
    for (const Line& line : lines) {
        ScratchMesh& target = line.testsDepth ? hidable : onTop;
        target.AddRibbon(std::array{end(line.from, line.color), end(line.to, line.color)}, view);
    }
    hidable.Submit(list, {});
    onTop.Submit(list, {.ignoresDepth = true});
}

} // namespace vorrel
