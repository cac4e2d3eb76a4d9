#include "game/player/camera/sc_camera_cover_transparent.h"

#include "engine/physics/queries.h"

namespace vorrel {
namespace {

constexpr float nearClearance = 0.3f; ///< Metres round the camera: about its near plane's corners.

} // namespace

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
    std::vector<MeshRenderer*> covers;
    const auto cover = [&](const Collider& collider) {
        const SceneObject& object = collider.Object();
        if (&object == subject_.Get())
            return;
        if (auto* renderer = object.Get<MeshRenderer>()) {
            covers.push_back(renderer);
            return;
        }
        // A vehicle's hull holds no mesh of its own: its body and wheels are drawn by its parts.
        std::ranges::copy(object.GetAllInChildren<MeshRenderer>(), std::back_inserter(covers));
    };
    // Cast from the subject, because a ray does not find the tree that it starts in.
    const Ray sight{subject_->Position(), Object().Position() - subject_->Position()};
    for (const RaycastHit& hit : physics::RaycastAll(sight, Length(sight.direction), {layerMask_}))
        cover(*hit.collider);
    // Nor the piece of a falling building that holds the subject and the camera both.
    for (const Collider* around : physics::OverlapSphere(Object().Position(), nearClearance, {layerMask_}))
        cover(*around);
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
