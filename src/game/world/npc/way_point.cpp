/*
 * Hides the marker's mesh in play and picks a random successor for a walker, stepping past the
 * marker it came from.
 */
#include "game/world/npc/way_point.h"

#include "engine/base/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"

namespace vorrel {

void WayPoint::OnFirstFrame()
{
    if (auto* renderer = Object().Get<MeshRenderer>())
        renderer->SetEnabled(false);
    if (NextPoint.empty() || !NextPoint.front())
        LogError("Next Point Not Set {}", Object().name);
}

WayPoint* WayPoint::GetNext(const WayPoint* previous) const
{
    if (NextPoint.empty())
        return nullptr;
    const int count = int(NextPoint.size());
    int index = Random().Range(0, count);
    // With three entries, a draw of 2 wraps to 0; with one, it stays 0, so a dead end sends the
    // walker back.
    if (NextPoint[std::size_t(index)].Get() == previous)
        index = (index + 1) % count;
    return NextPoint[std::size_t(index)].Get();
}

} // namespace vorrel
