/*
 * Moves decorative fish between points and steers a particle stream by its attacker's distance.
 * Each fish swims towards its chosen point every frame, then looks for another fish ahead and
 * draws a new point if both share a goal. The stream's object turns to the attacker and resizes
 * the emitter to the gap between them.
 */
#include "game/ui/scene_components/decorative_motion.h"

#include "engine/math/random_source.h"
#include "engine/scene/find.h"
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
    // A target without children is itself the only point.
    return points.empty() ? target.Get() : points[std::size_t(Random().Range(0, int(points.size())))];
}

void PolyFishMoving::OnFrame()
{
    if (!fallowTarget)
        return;
    const Vec3 goal = fallowTarget->Position();
    const Vec3 toGoal = goal - Object().Position();
    // The step is cut to the distance left, so the fish stops on its goal instead of swinging past
    // it.
    Object().SetPosition(Object().Position() + ClampLength(toGoal, fishSpeed * Time().Delta()));
    // At the goal the remaining vector has no length and so no direction to look in; the fish
    // keeps its rotation.
    if (Length(toGoal) > negligibleLength)
        Object().SetRotation(Slerp(Object().Rotation(), LookRotation(toGoal), rotateSpeed * Time().Delta()));
    if (!target)
        return;
    const PolyFishMoving* other = FishAhead();
    isHit = other != nullptr;
    if (other && other->fallowTarget == fallowTarget) {
        SceneObject* next = RandomPoint();
        // Draws once more and then accepts the result, even the same point. Repeating until it
        // differs would never end with a single point.
        if (next == fallowTarget.Get())
            next = RandomPoint();
        fallowTarget = next;
    }
}

// The fish are looked for among themselves rather than with a physics query: they have no colliders, and a query
// would first bring every collider that has moved in the frame up to date, in a riot hundreds of them.
const PolyFishMoving* PolyFishMoving::FishAhead() const
{
    const Vec3 from = Object().Position();
    const Vec3 ahead = Object().Forward();
    const PolyFishMoving* nearest = nullptr;
    float nearestDistance = hitDist;
    for (const PolyFishMoving* fish : FindAll<PolyFishMoving>()) {
        if (fish == this || !fish->IsActiveAndEnabled())
            continue;
        const Vec3 toFish = fish->Object().Position() - from;
        const float along = Dot(toFish, ahead);
        // Leaves out fish behind this one and those too far along its way. With the default 1 and
        // 1, the search starts with fish up to 2 metres ahead.
        if (along < 0.0f || along > nearestDistance + hitRange)
            continue;
        // Measures the gap to the closest point of the way, which ends at hitDist. A fish 1.5
        // metres straight ahead is compared with the point at 1 metre, and the gap of 0.5 is
        // within range.
        if (Length(toFish - ahead * std::min(along, hitDist)) <= hitRange && along < nearestDistance + hitRange) {
            nearest = fish;
            nearestDistance = along;
        }
    }
    return nearest;
}

void locateAttacker::OnEnabled()
{
    SceneObject* first = Object().Children().empty() ? nullptr : Object().Children().front();
    // The emitter is expected as the first child of the first child; without one, OnFrame does
    // nothing.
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
    // Turning comes before measuring, because master hangs below this object and can move with the
    // turn.
    Object().LookAt(attacker->Position());
    dist = Distance(attacker->Position(), master->Position());
    if (!particles)
        return;
    ParticleSettings& settings = particles->settings;
    // The lower limit keeps the division below from being by zero. At a distance of 10 and a
    // lifetime of 2, the speed is -0.5 - 5 = -5.5, negative because the particles move inwards.
    const float lifetime = std::max(settings.lifetime.max, negligibleLength);
    settings.radius = dist;
    // Born at the attacker's distance and drawn in, to arrive as they die.
    settings.speed = -0.05f * dist - dist / lifetime;
}

} // namespace vorrel
