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

Vec3 ThrowBound::Inward(const Vec3& from, const Vec3& direction) const
{
    const Vec3 offset = Horizontal(from - centre);
    const float fromEdge = radius - Length(offset);
    if (radius <= 0.0f || turnInWithin <= 0.0f || fromEdge >= turnInWithin || Dot(direction, offset) <= 0.0f)
        return direction;
    const float turn = std::clamp(1.0f - fromEdge / turnInWithin, 0.0f, 1.0f);
    const Vec3 turned = Lerp(direction, -Normalized(offset), turn);
    return Length(turned) > 1e-3f ? Normalized(turned) : -Normalized(offset);
}

void ThrowBound::FixedUpdateMe()
{
    const VorrelManager* player = VorrelManager::Instance();
    if (!player || !(VorrelManager::StateEquals(VSTATE::Ragdoll) || VorrelManager::StateEquals(VSTATE::Dead)))
        return;
    if (player->HeadControllerScript->IsStuck() || !player->VorrelPuppet->IsSimulated())
        return;
    Rigidbody& pelvis = *player->VorrelPuppetPelvisRigidbody;
    const Vec3 offset = pelvis.Object().Position() - centre;
    const Vec3 velocity = player->VorrelPuppet->Velocity();
    const float seconds = SecondsInTheAir(offset.y, velocity.y);
    const Vec3 change =
        radius > 0.0f ? RoundChange(offset, velocity, seconds) : SquareChange(offset, velocity, seconds);
    // A change of speed on one limb moves the whole limp body, so its joints are not pulled apart.
    if (change != Vec3())
        pelvis.AddForce(change, ForceMode::VelocityChange);
}

Vec3 ThrowBound::SquareChange(const Vec3& offset, const Vec3& velocity, float seconds) const
{
    Vec3 change;
    for (const int axis : {0, 2}) {
        const float outwards = velocity[axis] < 0.0f ? -1.0f : 1.0f;
        const float fromCentre = offset[axis] * outwards;
        if (fromCentre + velocity[axis] * outwards * seconds <= halfWidth)
            continue;
        const float allowed = fromCentre < halfWidth ? (halfWidth - fromCentre) / seconds : 0.0f;
        change[axis] = allowed * outwards - velocity[axis];
    }
    return change;
}

Vec3 ThrowBound::RoundChange(const Vec3& offset, const Vec3& velocity, float seconds) const
{
    const Vec3 from = Horizontal(offset);
    const Vec3 speed = Horizontal(velocity);
    const Vec3 landing = from + speed * seconds;
    if (Length(landing) <= radius)
        return {};
    // Outside already, it may still come in, never go farther out.
    if (Length(from) >= radius)
        return -Normalized(from) * std::max(Dot(speed, Normalized(from)), 0.0f);
    // Lands where the throw crosses the edge: a throw along the floor keeps its line.
    const Vec3 direction = Normalized(speed);
    const float along = Dot(from, direction);
    const float toEdge = -along + std::sqrt(along * along - Dot(from, from) + radius * radius);
    return direction * (toEdge / seconds) - speed;
}

} // namespace vorrel
