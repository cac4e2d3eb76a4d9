#include "game/player/camera/sc_camera_cover_transparent.h"

#include "engine/physics/queries.h"
#include "engine/time/clock.h"
#include "game/world/enemies/enemy_controller.h"
#include "kits/camera_rig/virtual_camera.h"

#include <algorithm>

namespace vorrel {
namespace {

constexpr float nearClearance = 0.3f; ///< Metres round the camera: about its near plane's corners.
/// Metres round the line of sight in which a post or a trunk is in the way: in the half next to the subject, and in
/// the half next to the camera, where the same post covers more of the view.
constexpr float sightRadius = 0.6f;
constexpr float nearSightRadius = 1.1f;
constexpr float bodySightRadius = 0.3f; ///< Metres round the line of sight in which a creature is in the way.
/// Metres round the camera within which a creature is hidden outright: the near plane would cut into it.
constexpr float bodyHideReach = 0.6f;
constexpr float leafReach = 1.5f; ///< Metres that leaves and lamp heads may reach past a collider.
/// Metres round the camera within which a post or a trunk is hidden at once rather than faded out: so near, even the
/// moment of a fade would stand as a band from the top of the picture to its foot.
constexpr float thinHideReach = 1.0f;

std::vector<MeshRenderer*> DrawnParts(SceneObject& object)
{
    // A collider's object is drawn with the parts below it: a vehicle's hull holds no mesh of its own, and the arms of
    // a roundabout turn apart from its base.
    std::vector<MeshRenderer*> parts = object.GetAllInChildren<MeshRenderer>();
    // The walls and roof of a shed are colliders of their own, drawn in one mesh with the shed above them, and its door
    // goes with it.
    if (parts.empty() && object.Parent() && object.Parent()->Get<MeshRenderer>())
        return object.Parent()->GetAllInChildren<MeshRenderer>();
    return parts;
}

/// The whole creature whose hit box that is, or what is drawn of the box's own object.
std::vector<MeshRenderer*> DrawnBody(const Collider& collider)
{
    if (const auto* creature = collider.Object().GetInParents<EnemyController>())
        return creature->Object().GetAllInChildren<MeshRenderer>();
    return DrawnParts(collider.Object());
}

/// To what is drawn of a collider's object, or to the collider, whichever is nearer.
float DrawnDistance(const Collider& collider, const Vec3& point)
{
    float nearest = Distance(collider.ClosestPoint(point), point);
    for (const MeshRenderer* part : DrawnParts(collider.Object()))
        if (const Bounds drawn = part->WorldBounds(); !drawn.IsEmpty())
            nearest = std::min(nearest, Distance(drawn.ClosestPoint(point), point));
    return nearest;
}

} // namespace

void SCCameraCoverTransparent::UpdateMe()
{
    FadeOnly(FindCovers(), Time().Delta() / fadeTime);
}

void SCCameraCoverTransparent::OnDisabled()
{
    UpdateFromEx::OnDisabled();
    FadeOnly({}, 1.0f);
}

float SCCameraCoverTransparent::ThinShown(const Collider& thin, const Vec3& eye) const
{
    return fadedAlpha * InverseLerp(nearReach, nearReach + thinFadeLength, DrawnDistance(thin, eye));
}

std::vector<SCCameraCoverTransparent::Cover> SCCameraCoverTransparent::FindCovers() const
{
    std::vector<Cover> covers;
    const auto cover = [&](const Collider& collider, float shown, bool isHidden = false) {
        SceneObject& object = collider.Object();
        if (&object != subject_.Get())
            for (MeshRenderer* part : DrawnParts(object))
                covers.push_back({part, shown, isHidden});
    };
    // Cast from the subject, because a ray does not find the tree that it starts in.
    const Ray sight{subject_->Position(), Object().Position() - subject_->Position()};
    const float length = Length(sight.direction);
    for (const RaycastHit& hit : physics::RaycastAll(sight, length, {layerMask_}))
        cover(*hit.collider, fadedAlpha);
    // Posts and trees just beside the line of sight, or beside the camera, would cut through the view, and their
    // leaves reach past their colliders. Walls are left, because the camera stops short of them; but not the piece of
    // a falling building that holds the subject and the camera both.
    const auto isThin = [&](const Collider& collider) {
        const Vec3 size = collider.WorldBounds().Size();
        // A narrow part of a building fades nothing, because the camera stops short of it instead.
        return std::max(size.x, size.z) < thinnerThan && !IsWallOrPartOfOne(collider, thinnerThan);
    };
    const Vec3 eye = Object().Position();
    const Ray nearSight{Lerp(sight.origin, eye, 0.5f), sight.direction};
    for (const auto& [ray, radius, reach] :
         {std::tuple{sight, sightRadius, length}, {nearSight, nearSightRadius, length * 0.5f}})
        for (const RaycastHit& hit : physics::SphereCastAll(ray, radius, reach, {layerMask_}))
            if (isThin(*hit.collider))
                cover(*hit.collider, ThinShown(*hit.collider, eye));
    // A creature seen from inside is one colour from edge to edge; one by the lens, a wall of fur.
    const auto coverBody = [&](const Collider& collider, float shown, bool isHidden) {
        for (MeshRenderer* part : DrawnBody(collider))
            covers.push_back({part, shown, isHidden});
    };
    for (const RaycastHit& hit : physics::SphereCastAll(sight, bodySightRadius, length, {bodyLayers_}))
        coverBody(*hit.collider, fadedAlpha, false);
    for (const Collider* around : physics::OverlapSphere(eye, bodyReach, {bodyLayers_})) {
        const float distance = Distance(around->ClosestPoint(eye), eye);
        coverBody(*around, fadedAlpha * InverseLerp(bodyHideReach, bodyReach, distance), distance < bodyHideReach);
    }
    for (const Collider* around : physics::OverlapSphere(eye, nearReach + leafReach, {layerMask_})) {
        if (Distance(around->ClosestPoint(eye), eye) < nearClearance)
            cover(*around, 0.0f, true);
        else if (const float drawn = DrawnDistance(*around, eye); isThin(*around) && drawn < nearReach)
            cover(*around, 0.0f, drawn < thinHideReach);
    }
    return covers;
}

void SCCameraCoverTransparent::FadeOnly(const std::vector<Cover>& covers, float step)
{
    for (const Cover& cover : covers) {
        const auto known = std::ranges::find(rendererHitsPrevs_, cover.renderer,
                                             [](const Covered& covered) { return covered.renderer.Get(); });
        // One that something else has switched off is left to it.
        if (known == rendererHitsPrevs_.end() && cover.renderer->IsEnabled())
            rendererHitsPrevs_.push_back({cover.renderer, cover.renderer->tint.a});
    }
    std::erase_if(rendererHitsPrevs_, [&](Covered& covered) {
        if (!covered.renderer)
            return true;
        MeshRenderer& renderer = *covered.renderer;
        bool isCovering = false;
        bool isInside = false;
        float wanted = 1.0f;
        for (const Cover& cover : covers)
            if (cover.renderer == &renderer) {
                isCovering = true;
                isInside = isInside || cover.isHidden;
                wanted = std::min(wanted, cover.shown);
            }
        covered.shown = MoveTowards(covered.shown, wanted, step * (1.0f - fadedAlpha));
        // Drawn at nothing, it would still hide what stands behind it.
        if (const bool hides = isInside || covered.shown <= 0.0f; hides != covered.isHidden) {
            covered.isHidden = hides;
            renderer.SetEnabled(!hides);
        }
        renderer.tint.a = covered.restAlpha * covered.shown;
        return !isCovering && covered.shown >= 1.0f;
    });
}

} // namespace vorrel
