/*
 * Gives a piece of debris one push and a random spin on its first frame. Both components go
 * through Throw, which leaves a piece without a Rigidbody alone.
 */
#include "game/world/destructibles/rigidbody_add_force.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"
#include "game/core/data_asset_registry.h"

namespace vorrel {
namespace {

void Throw(SceneObject& piece, const Vec3& direction)
{
    auto* body = piece.Get<Rigidbody>();
    if (!body)
        return;
    const float force = DataAssetRegistry::Constant().FORCE_SMALL;
    body->AddTorque(Normalized(ToEuler(Random().Rotation())) * force, ForceMode::VelocityChange);
    body->AddForce(direction * force, ForceMode::VelocityChange);
}

} // namespace

void RigidbodyAddForce::OnFirstFrame()
{
    // A zero direction cancels the push and leaves only the spin.
    Throw(Object(), {});
}

void RigidBodyAddForceCustom::OnFirstFrame()
{
    if (!destroyObject)
        destroyObject = Object();
    // Half a unit up against one unit back, in the piece's own axes, throws it at about 27
    // degrees. The sum is about 1.12 long and is not normalized, so the push is slightly stronger
    // than FORCE_SMALL.
    Throw(Object(), 0.5f * Object().Up() - Object().Forward());
}

void RigidBodyAddForceCustom::UpdateMe()
{
    destroyTime -= Time().Delta();
    if (destroyTime <= 0.0f && destroyObject)
        destroyObject->SetActive(false);
}

} // namespace vorrel
