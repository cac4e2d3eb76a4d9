/*
 * Steps the world in frames of one fixed length, so times are rounded to whole frames: 0.2 seconds
 * are 12.
 */
#include "support/test_world.h"

#include "engine/input/input_state.h"

namespace vorrel {

TestWorld::TestWorld(std::uint64_t seed) : World(seed) {}

void TestWorld::RunFrames(int count)
{
    for (int frame = 0; frame < count; ++frame)
        RunFrame(frameLength);
}

void TestWorld::RunFor(float seconds)
{
    RunFrames(int(std::lround(seconds / frameLength)));
}

bool TestWorld::RunUntil(const std::function<bool()>& condition, float limit)
{
    // The condition is asked before each frame and once more at the end, so one that holds at once
    // runs no frame, and one met in the last frame still counts.
    for (long frames = std::lround(limit / frameLength); frames > 0 && !condition(); --frames)
        RunFrames();
    return condition();
}

void FeedPointer(const Vec2& position, bool isDown, bool withFinger)
{
    if (withFinger) {
        Input().FeedFinger(1, position, isDown);
        return;
    }
    Input().FeedMouseMove(position, position - Input().MousePosition());
    Input().FeedMouseButton(MouseButton::Left, isDown);
}

} // namespace vorrel
