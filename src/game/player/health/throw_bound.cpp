#include "game/player/health/throw_bound.h"

#include "engine/physics/queries.h"
#include "game/player/neck/head_controller.h"
#include "game/player/vorrel_manager.h"
#include "kits/puppet/puppet.h"

namespace vorrel {
namespace {

/// Seconds until a body at that height above the ground and rising at that speed comes down to it.
float SecondsInTheAir(float height, float rise)
{
    const float fall = -physics::gravity.y;
    return (rise + std::sqrt(rise * rise + 2.0f * fall * std::max(height, 0.0f))) / fall;
}

} // namespace

void ThrowBound::FixedUpdateMe()
{
    const VorrelManager* player = VorrelManager::Instance();
    if (!player || !(VorrelManager::StateEquals(VSTATE::Ragdoll) || VorrelManager::StateEquals(VSTATE::Dead)))
        return;
    if (player->HeadControllerScript->IsStuck() || !player->VorrelPuppet->IsSimulated())
        return;
    Rigidbody& pelvis = *player->VorrelPuppetPelvisRigidbody;
    const Vec3 position = pelvis.Object().Position();
    const Vec3 velocity = player->VorrelPuppet->Velocity();
    const float seconds = SecondsInTheAir(position.y - centre.y, velocity.y);
    Vec3 change;
    for (const int axis : {0, 2}) {
        const float outwards = velocity[axis] < 0.0f ? -1.0f : 1.0f;
        const float fromCentre = (position[axis] - centre[axis]) * outwards;
        if (fromCentre + velocity[axis] * outwards * seconds <= halfWidth)
            continue;
        const float allowed = fromCentre < halfWidth ? (halfWidth - fromCentre) / seconds : 0.0f;
        change[axis] = allowed * outwards - velocity[axis];
    }
    // A change of speed on one limb moves the whole limp body, so its joints are not pulled apart.
    if (change != Vec3())
        pelvis.AddForce(change, ForceMode::VelocityChange);
}

} // namespace vorrel
