#include "engine/render/visibility_notifier.h"

#include "engine/render/camera.h"
#include "engine/render/view.h"

namespace vorrel {

void VisibilityNotifier::OnFirstFrame()
{
    if (!watched)
        watched = Object();
    for (MeshRenderer* renderer : watched->GetAllInChildren<MeshRenderer>(Inactive::Include))
        renderers.emplace_back(*renderer);
}

void VisibilityNotifier::OnLateFrame()
{
    const bool seen = SeenNow();
    if (seen == isVisible)
        return;
    isVisible = seen;
    if (seen)
        becameVisible();
    else
        becameInvisible();
}

bool VisibilityNotifier::SeenNow() const
{
    const Camera* camera = Camera::Main();
    if (!camera)
        return false;
    const Frustum frustum = View(*camera).frustum;
    // The mesh's own box, as the object holds it, is enough to tell: a bent skin seldom leaves it by much, and posing
    // the skin's bounds in every frame would cost more than the answer is worth.
    return std::ranges::any_of(renderers, [&](const Ref<MeshRenderer>& renderer) {
        return renderer && renderer->IsActiveAndEnabled() && renderer->mesh &&
               frustum.Touches(renderer->mesh->bounds.Transformed(renderer->Object().WorldMatrix()));
    });
}

} // namespace vorrel
