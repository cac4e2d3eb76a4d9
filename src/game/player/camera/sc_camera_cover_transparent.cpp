#include "game/player/camera/sc_camera_cover_transparent.h"

#include "engine/physics/queries.h"

namespace vorrel {
namespace {

constexpr float nearClearance = 0.3f; ///< Metres round the camera: about its near plane's corners.
constexpr float sightRadius = 0.6f;   ///< Metres round the line of sight in which a post or a trunk is in the way.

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
    const float length = Length(sight.direction);
    for (const RaycastHit& hit : physics::RaycastAll(sight, length, {layerMask_}))
        cover(*hit.collider);
    // Posts and trees just beside the line of sight, or beside the camera, would cut through the view, and their
    // leaves reach past their colliders. Walls are left, because the camera stops short of them; but not the piece of
    // a falling building that holds the subject and the camera both.
    const auto isThin = [&](const Collider& collider) {
        const Vec3 size = collider.WorldBounds().Size();
        return std::max(size.x, size.z) < thinnerThan;
    };
    for (const RaycastHit& hit : physics::SphereCastAll(sight, sightRadius, length, {layerMask_}))
        if (isThin(*hit.collider))
            cover(*hit.collider);
    for (const Collider* around : physics::OverlapSphere(Object().Position(), nearReach, {layerMask_}))
        if (isThin(*around) || Distance(around->ClosestPoint(Object().Position()), Object().Position()) < nearClearance)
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
