#include "support/test_world.h"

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
    for (long frames = std::lround(limit / frameLength); frames > 0 && !condition(); --frames)
        RunFrames();
    return condition();
}

} // namespace vorrel
