/*
 * Ends a piece's life in one way, whether its timer or a full budget asks first: it leaves
 * physics, then tweens shrink it to nothing and destroy it.
 */
#include "kits/fracture/fragment.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "kits/tween/tweens.h"

namespace vorrel {
namespace {

constexpr float shrinkSeconds = 0.5f;

} // namespace

void Fragment::OnEnabled()
{
    After(Seconds{lifetime}, [this] { Clear(); });
}

void Fragment::Clear()
{
    // A second call would look for the collider and body that the first removed.
    if (std::exchange(isClearing, true))
        return;
    SceneObject& piece = Object();
    Collider& collider = *piece.Get<Collider>();
    Rigidbody& body = *piece.Get<Rigidbody>();

    // It dwindles towards the ground that it lies on, or along its flight.
    Vec3 end = piece.Position() + body.Velocity() * shrinkSeconds;
    // Sinking by half its height keeps the underside down as it shrinks: 0.4 for a piece 0.8 tall.
    end.y -= collider.WorldBounds().Size().y / 2.0f;
    collider.RemoveFromObject();
    body.RemoveFromObject();
    tween::Move(piece, end, shrinkSeconds).SetEase(Ease::Linear);
    tween::Scale(piece, Vec3(), shrinkSeconds).SetEase(Ease::Linear).OnComplete([&piece] { piece.DestroyLater(); });
}

} // namespace vorrel
