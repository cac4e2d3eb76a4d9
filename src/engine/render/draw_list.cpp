/*
 * Gathers what one frame may show. The constructor has the active drawables submit their items,
 * and `Add` measures each against the view and drops what cannot matter. The occlusion step waits
 * until all items are in, because a later one may hide an earlier one. It only clears `isInView`,
 * so what is hidden stays listed and can still cast a shadow.
 */
#include "engine/render/draw_list.h"

#include "engine/render/debug_lines.h"
#include "engine/render/drawable.h"
#include "engine/render/occlusion_map.h"
#include "engine/scene/find.h"

namespace vorrel {
namespace {

/// Things whose bounds are fewer pixels across than this are left out.
constexpr float smallestSize = 5.0f;

/// Meshes may lose features of up to this many pixels.
constexpr float smallestDetail = 5.0f;
constexpr float fullDetailDistance = 9.0f; ///< Takes in what the camera follows.

const Material plainMaterial;

} // namespace

DrawList::DrawList(const View& cameraView) : view(cameraView)
{
    const std::vector<Drawable*> drawables = FindAll<Drawable>();
    items.reserve(drawables.size());
    for (Drawable* drawable : drawables) {
        if (drawable->IsActiveAndEnabled())
            drawable->Submit(*this);
    }
    if (DebugLines* lines = World::Find<DebugLines>())
        lines->Submit(*this);
    LeaveOutWhatSolidsHide();
}

DrawItem* DrawList::Add(DrawItem item)
{
    if (item.bounds.IsEmpty() || item.tint.a <= 0.0f || (*item.mesh)->indices.empty())
        return nullptr;
    // At 100 pixels per metre a pixel spans 0.01 m, so `detail` becomes 0.05 m, and without a
    // `drawDistance` an item is dropped if its bounds measure less than that corner to corner.
    item.distance = Distance(view.position, item.bounds.ClosestPoint(view.position));
    const float pixelSize = 1.0f / view.PixelsPerMetre(item.distance);
    item.detail = smallestDetail * pixelSize;
    item.isNear = item.distance <= fullDetailDistance;
    const bool isNearEnough = item.drawDistance > 0.0f ? item.distance <= item.drawDistance
                                                       : Length(item.bounds.Size()) >= smallestSize * pixelSize;
    if (!isNearEnough || !std::isfinite(item.distance))
        return nullptr;

    // This must come before blending is read below. `IsSeeThrough` relies on it too, as it follows
    // the pointer unchecked.
    if (!item.material)
        item.material = &plainMaterial;
    item.castsShadow = item.castsShadow && item.material->blending == Blending::Opaque;
    item.isInView = view.frustum.Touches(item.bounds);
    if (!item.isInView && !item.castsShadow)
        return nullptr;
    return &items.emplace_back(item);
}

void DrawList::LeaveOutWhatSolidsHide()
{
    OcclusionMap solids(view);
    for (const DrawItem& item : items) {
        // A skinned item's pose is replaced by its bones, so its solids would land in the wrong
        // place.
        if (!item.isInView || item.firstBone >= 0 || item.IsSeeThrough())
            continue;
        for (const Bounds& solid : (*item.mesh)->solids)
            solids.AddSolid(solid, item.pose);
    }
    for (DrawItem& item : items) {
        // What ignores depth shows through walls, so solids cannot hide it.
        if (item.isInView && !item.material->ignoresDepth && solids.Hides(item.bounds))
            item.isInView = false;
    }
}

int DrawList::AddBones(std::span<const Mat4> matrices)
{
    // Each bone takes three rows, so with six rows stored the next bone is number 2.
    const int first = int(boneRows.size() / 3);
    for (const Mat4& matrix : matrices) {
        // glm stores columns; transposed, the first three are the rows wanted, and the dropped
        // fourth is 0, 0, 0, 1 for an affine matrix.
        const Mat4 rows = glm::transpose(matrix);
        boneRows.insert(boneRows.end(), {rows[0], rows[1], rows[2]});
    }
    return first;
}

} // namespace vorrel
