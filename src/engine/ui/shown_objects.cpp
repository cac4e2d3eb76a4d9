/*
 * Lists what the interface shows, with each object's rectangle, tint and clip. Collect walks down
 * from each outermost canvas, handing these on from parent to child. Every running canvas it meets
 * gets a list of its own, and the lists are sorted and joined at the end.
 */
#include "engine/ui/shown_objects.h"

#include "engine/scene/find.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widgets/widget.h"

#include <list>

namespace vorrel {
namespace {

struct CanvasContents {
    int sortOrder = 0;
    std::vector<ShownObject> objects;
};

Vec4 Overlap(const Vec4& a, const Vec4& b)
{
    const Vec2 from = glm::max(Vec2(a), Vec2(b));
    // Areas that do not meet give an empty one, not a reversed one: 0 to 10 and 20 to 30 give 20
    // to 20.
    return {from, glm::max(from, glm::min(Vec2(a.z, a.w), Vec2(b.z, b.w)))};
}

void Collect(ShownObject shown, CanvasContents* contents, std::list<CanvasContents>& canvases)
{
    if (const auto* canvas = shown.object->Get<Canvas>()) {
        if (!canvas->IsActiveAndEnabled())
            return;
        contents = &canvases.emplace_back(CanvasContents{canvas->sortOrder});
        // A nested canvas escapes the masks above it but keeps the inherited tint.
        shown.clip = ShownObject::unclipped;
    }
    if (const auto* group = shown.Running<CanvasGroup>())
        shown.tint.a *= group->alpha;
    if (shown.tint.a <= 0.0f || shown.rect.IsCollapsed())
        return;

    // Copied before the widget's tint is applied, so that tint colours this object and not its
    // children; a group's alpha is already in and does pass on.
    ShownObject inherited = shown;
    if (const auto* widget = shown.Running<Widget>())
        shown.tint = shown.tint * widget->Tint();
    contents->objects.push_back(shown);
    if (shown.Running<RectMask>())
        inherited.clip = Overlap(shown.rect.PixelBounds(), shown.clip);

    for (SceneObject* child : shown.object->Children()) {
        if (child->IsActive())
            Collect({child, shown.rect.Inner(*child), inherited.tint, inherited.clip}, contents, canvases);
    }
}

} // namespace

bool ShownObject::IsUnclipped(const Vec2& pixel) const
{
    return pixel.x >= clip.x && pixel.y >= clip.y && pixel.x <= clip.z && pixel.y <= clip.w;
}

std::vector<ShownObject> ShownObjects()
{
    // A list, because Collect holds pointers to its elements while nested canvases add more.
    std::list<CanvasContents> canvases;
    for (const Canvas* canvas : FindAll<Canvas>()) {
        const SceneObject* parent = canvas->Object().Parent();
        if (!parent || !parent->GetInParents<Canvas>())
            Collect({&canvas->Object(), ScreenRect::WholeScreen()}, nullptr, canvases);
    }
    // This sort is stable, so with equal orders a nested canvas stays in front of the one around
    // it.
    canvases.sort([](const auto& a, const auto& b) { return a.sortOrder < b.sortOrder; });

    std::vector<ShownObject> all;
    for (const CanvasContents& canvas : canvases)
        all.insert(all.end(), canvas.objects.begin(), canvas.objects.end());
    return all;
}

} // namespace vorrel
