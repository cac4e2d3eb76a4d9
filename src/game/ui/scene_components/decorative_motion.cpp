#include "game/ui/scene_components/decorative_motion.h"

#include "engine/math/random_source.h"
#include "engine/physics/queries.h"
#include "engine/scene/world.h"

namespace vorrel {

void PolyFishMoving::OnFirstFrame()
{
    fishSpeed = Random().Range(fishSpeedRange.x, fishSpeedRange.y);
    fallowTarget = RandomPoint();
}

SceneObject* PolyFishMoving::RandomPoint() const
{
    if (!target)
        return nullptr;
    const std::vector<SceneObject*>& points = target->Children();
    return points.empty() ? target.Get() : points[std::size_t(Random().Range(0, int(points.size())))];
}

void PolyFishMoving::OnFrame()
{
    if (!fallowTarget)
        return;
    const Vec3 goal = fallowTarget->Position();
    const Vec3 toGoal = goal - Object().Position();
    Object().SetPosition(Object().Position() + ClampLength(toGoal, fishSpeed * Time().Delta()));
    if (Length(toGoal) > negligibleLength)
        Object().SetRotation(Slerp(Object().Rotation(), LookRotation(toGoal), rotateSpeed * Time().Delta()));
    if (!target)
        return;
    const auto hit = physics::SphereCast({Object().Position(), Object().Forward()}, hitRange, hitDist);
    isHit = hit.has_value();
    const PolyFishMoving* other = hit ? hit->collider->Object().GetInParents<PolyFishMoving>() : nullptr;
    if (other && other != this && other->fallowTarget == fallowTarget) {
        SceneObject* next = RandomPoint();
        if (next == fallowTarget.Get())
            next = RandomPoint();
        fallowTarget = next;
    }
}

void locateAttacker::OnEnabled()
{
    SceneObject* first = Object().Children().empty() ? nullptr : Object().Children().front();
    master = first && !first->Children().empty() ? first->Children().front() : nullptr;
    if (master) {
        master->SetLocalEulerAngles({0, -90, 0});
        particles = master->Get<ParticleSystem>();
    }
}

void locateAttacker::OnFrame()
{
    if (!attacker || !master)
        return;
    Object().LookAt(attacker->Position());
    dist = Distance(attacker->Position(), master->Position());
    if (!particles)
        return;
    ParticleSettings& settings = particles->settings;
    const float lifetime = std::max(settings.lifetime.max, negligibleLength);
    settings.radius = dist;
    // Born at the attacker's distance and drawn in, to arrive as they die.
    settings.speed = -0.05f * dist - dist / lifetime;
}

} // namespace vorrel
