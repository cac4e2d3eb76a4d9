#include "engine/audio/motion_tracker.h"

#include "engine/math/scalar.h"

namespace vorrel {
namespace {

constexpr float fastestTravel = 120.0f; // Anything faster was a teleport or a camera cut.
constexpr float smoothingRate = 12.0f;  // Uneven frames must not make the pitch warble.

} // namespace

void MotionTracker::Follow(const Vec3& position, float seconds)
{
    if (last && seconds > 0.0f && Distance(position, *last) < fastestTravel * seconds)
        velocity = Lerp(velocity, (position - *last) / seconds, Damping(smoothingRate, seconds));
    last = position;
}

} // namespace vorrel
