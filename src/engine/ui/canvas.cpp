/*
 * Fits the reference size to the screen by its tighter side: 1920 by 1200 gives min(1.5, 1.67) =
 * 1.5.
 */
#include "engine/ui/canvas.h"

#include "engine/platform/screen.h"
#include "engine/ui/pointer_dispatcher.h"

namespace vorrel {

float Canvas::PixelsPerUnit()
{
    const Vec2 ratio = Screen().Size() / referenceSize;
    return std::min(ratio.x, ratio.y);
}

void Canvas::OnEnabled()
{
    World::Get<PointerDispatcher>();
}

} // namespace vorrel
