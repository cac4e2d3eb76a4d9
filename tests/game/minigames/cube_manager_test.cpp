/*
 * Checks the cube puzzle's time format, its test for a solved cube, and its behaviour with nothing
 * to turn.
 */
#include "game/minigames/cube/cube_manager.h"

#include "support/test_world.h"

namespace vorrel {
namespace {

TEST(AnimalCube, ShowsTimesAsMinutesSecondsAndMilliseconds)
{
    // 65,042 ms is 1 minute, 5 seconds and 42 ms. From one hour on the fields become hours,
    // minutes and seconds, so 3,605,000 shows as 01:00:05.
    for (const auto& [milliseconds, shown] :
         {std::pair{0, "00:00:000"}, {65'042, "01:05:042"}, {3'599'999, "59:59:999"}, {3'605'000, "01:00:05"}})
        EXPECT_EQ(CubeManager::TimeSpanToString(milliseconds), shown) << milliseconds;
}

TEST(AnimalCube, APieceTurnedAFullRoundCountsAsInPlace)
{
    TestWorld world;
    SceneObject& cube = NewObject("Cube");
    auto& manager = cube.Add<CubeManager>();
    SceneObject& piece = cube.AddChild("Piece");
    manager.Cells.push_back(piece.Add<CubeCell>());
    // Angles wrap, so 359.97 is only 0.03 from zero and counts as in place.
    for (const auto& [turn, isInPlace] : {std::pair{Vec3(0, 0, 359.99f), true},
                                          {Vec3(0.05f, 359.97f, 0), true},
                                          {Vec3(0, 0, 90), false},
                                          {Vec3(180, 0, 0), false}}) {
        piece.SetLocalEulerAngles(turn);
        EXPECT_EQ(manager.IsCompleted(), isInPlace) << turn.x << " " << turn.y << " " << turn.z;
    }
}

TEST(AnimalCube, WithoutPiecesOrRotatorsNothingTurnsOrShuffles)
{
    TestWorld world;
    auto& manager = NewObject("Cube").Add<CubeManager>();
    world.RunFrames();
    // Both lists are empty, so even index 0 is out of range; neither call may leave its flag set.
    manager.Shuffle();
    EXPECT_FALSE(manager.isShuffling);
    manager.Rotate(0);
    EXPECT_FALSE(manager.isRotating);
}

} // namespace
} // namespace vorrel
