/*
 * Moves a car along sampled points with a coroutine that sets its pose once a frame. `SetUp` fills
 * the points on the first frame, and `SpeedTowards` then gives the pace of each step.
 */
#include "game/vehicles/traffic/car_path.h"

#include "engine/time/clock.h"

namespace vorrel {
namespace {

constexpr int numberOfTurnPoints = 10;
constexpr float shortestTurningStep = 0.01f;

} // namespace

void CarPath::Stop()
{
    following.Stop();
    isRunning = false;
    isStopped = true;
}

void CarPath::OnCreated()
{
    order = ApplicationUpdateOrder::CarPath;
}

void CarPath::OnFirstFrame()
{
    // A `Stop` that came before the first frame must hold, so the routine is not started after it.
    if (isStopped)
        return;
    isRunning = true;
    if (SetUp(numberOfTurnPoints))
        following = StartRoutine(Following());
}

void CarPath::OnDisabled()
{
    PathFollower::OnDisabled();
    Stop();
}

Routine CarPath::Following()
{
    do {
        size_t nodeIndex = 0;
        bool hasMoved = false;
        for (const Point& point : points) {
            Vec3 position = Object().Position();
            while (Distance(position, point.position) > NodeThreshold) {
                const std::optional<float> speed = SpeedTowards(nodeIndex, position);
                if (!speed)
                    break;
                const Vec3 next = MoveTowards(position, point.position, Time().Delta() * *speed);
                // Steps go on from this local copy, so a push between two frames is overwritten by
                // the next pose.
                StepTo(std::exchange(position, next), next);
                hasMoved = true;
                co_await NextFrame{};
            }
            // Points within a curve carry no node, so the count moves on only where a node is
            // really passed.
            const NodeScript* passed = point.ends ? NodeAt(nodeIndex++) : nullptr;
            if (passed && passed->IsStop())
                co_await NextFrame{};
        }
        if (!hasMoved) // Or a path whose points all lie together would lap for ever within one frame.
            co_await NextFrame{};
    } while (Repeat);
}

void CarPath::StepTo(const Vec3& from, const Vec3& to)
{
    // A tiny step gives no dependable heading: at 2 m/s and 0.004 s it is 0.008 m, and the car
    // keeps its rotation.
    Object().SetPose(to, Distance(from, to) > shortestTurningStep ? LookRotation(to - from) : Object().Rotation());
}

} // namespace vorrel
