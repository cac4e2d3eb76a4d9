#include "game/player/camera/sc_camera_cover_transparent.h"

#include "engine/physics/queries.h"

namespace vorrel {

void SCCameraCoverTransparent::UpdateMe()
{
    HideOnly(FindCovers());
}

void SCCameraCoverTransparent::OnDisabled()
{
    UpdateFromEx::OnDisabled();
    HideOnly({});
}

std::vector<MeshRenderer*> SCCameraCoverTransparent::FindCovers() const
{
    // Cast from the subject, because a ray does not find the tree that it starts in.
    const Ray sight{subject_->Position(), Object().Position() - subject_->Position()};
    std::vector<MeshRenderer*> covers;
    for (const RaycastHit& hit : physics::RaycastAll(sight, Length(sight.direction), {layerMask_})) {
        const SceneObject& cover = hit.collider->Object();
        if (&cover == subject_.Get())
            continue;
        if (auto* renderer = cover.Get<MeshRenderer>()) {
            covers.push_back(renderer);
            continue;
        }
        // A vehicle's hull holds no mesh of its own: its body and wheels are drawn by its parts.
        std::ranges::copy(cover.GetAllInChildren<MeshRenderer>(), std::back_inserter(covers));
    }
    return covers;
}

void SCCameraCoverTransparent::HideOnly(const std::vector<MeshRenderer*>& covers)
{
    std::erase_if(rendererHitsList_, [&](const Ref<MeshRenderer>& hidden) {
        const bool stillCovers = std::ranges::count(covers, hidden.Get()) > 0;
        if (hidden && !stillCovers)
            hidden->SetEnabled(true);
        return !stillCovers;
    });
    for (MeshRenderer* cover : covers) {
        if (cover->IsEnabled()) {
            cover->SetEnabled(false);
            rendererHitsList_.push_back(cover);
        }
    }
}

} // namespace vorrel
