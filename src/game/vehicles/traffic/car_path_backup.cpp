/*
 * Follows the sampled points in steps that start from where the object really is, so a push
 * changes the way it takes.
 */
#include "game/vehicles/traffic/car_path_backup.h"

#include "engine/time/clock.h"

namespace vorrel {
namespace {

constexpr int numberOfTurnPoints = 100;

} // namespace

void CarPathBackup::OnFirstFrame()
{
    if (SetUp(numberOfTurnPoints))
        StartRoutine(Following());
}

Routine CarPathBackup::Following()
{
    do {
        // Each lap waits at least once, so a path whose points all lie within reach cannot loop
        // without end inside one step.
        co_await NextStep{};
        size_t nodeIndex = 0;
        for (size_t index = 0; index < points.size(); ++index) {
            while (Distance(Object().Position(), points[index].position) > NodeThreshold) {
                const std::optional<float> speed = SpeedTowards(nodeIndex, Object().Position());
                if (!speed)
                    break;
                StepTowards(index, *speed);
                co_await NextStep{};
            }
            if (const Ref<NodeScript> passed = points[index].ends) {
                ++nodeIndex;
                if (passed->IsStop()) {
                    co_await Seconds{passed->StopTime};
                    co_await NextStep{};
                }
            }
        }
    } while (Repeat);
}

void CarPathBackup::StepTowards(size_t pointIndex, float speed)
{
    const float seconds = Time().Delta();
    const Vec3 position = MoveTowards(Object().Position(), points[pointIndex].position, seconds * speed);
    Object().SetPosition(position);

    // At a reached point there is no direction left to look in, so the next point is faced;
    // `pointIndex` is a copy, and the caller's count stays as it was.
    if (Approximately(position, points[pointIndex].position) && ++pointIndex == points.size())
        return;
    const Quat facing = LookRotation(points[pointIndex].position - position);
    // The share of the remaining turn made per step: at 30 and 0.02 s it is 0.6.
    Object().SetRotation(Slerp(Object().Rotation(), facing, seconds * RotationSpeed));
}

} // namespace vorrel
