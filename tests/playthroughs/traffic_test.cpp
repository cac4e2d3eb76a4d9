/*
 * Runs the city's traffic in a simulated game and watches it from outside: first whether the cars
 * hold their lanes and lap times over 12,000 steps, then what a running car does to the deer and
 * what a kick does to a car. Both tests build their scene through Streets; the long one passes
 * 1/20 s frames, a third as many steps as 1/60 s would need. OffItsLane reduces a car's position
 * to one distance, and the first test keeps the worst of these.
 */
#include "content/scenes/city_rules.h"
#include "content/vehicles/traffic.h"
#include "engine/physics/collider.h"
#include "engine/scene/find.h"
#include "game/player/combat/damage_manager.h"
#include "game/vehicles/traffic/car_path.h"
#include "support/player_game.h"
#include "support/test_ground.h"

namespace vorrel {
namespace {

/// The city's traffic on a bare plain that reaches under all its streets.
FixtureOptions Streets(double frameLength = 1.0 / 60.0)
{
    return {.buildScene =
                [](Scene& scene) {
                    AddCityRules(scene, EraType::Normal);
                    AddTraffic(scene, EraType::Normal);
                    AddBlock({0, -1, 0}, {400, 2, 400}, Layer::Ground);
                },
            .frameLength = frameLength};
}

float DistanceToSegment(const Vec3& point, const Vec3& from, const Vec3& to)
{
    const Vec3 along = to - from;
    // The clamp keeps the nearest point between the ends: for a segment from x = 0 to x = 10 and a
    // point at x = 12, 1.2 becomes 1. The ends must differ, since the squared length is the
    // divisor.
    const float t = std::clamp(Dot(point - from, along) / Dot(along, along), 0.0f, 1.0f);
    return Distance(point, from + along * t);
}

/// From the straight lines between its nodes: a rounded corner cuts inside by at most this much.
float OffItsLane(const CarPath& car)
{
    float nearest = 1e9f;
    for (size_t index = 0; index < car.Nodes.size(); ++index) {
        const Vec3 from = car.Nodes[index]->Object().Position();
        // The remainder closes the loop: after the last node comes the first again.
        const Vec3 to = car.Nodes[(index + 1) % car.Nodes.size()]->Object().Position();
        nearest = std::min(nearest, DistanceToSegment(car.Object().Position(), from, to));
    }
    return nearest;
}

TEST(Traffic, KeepsItsLanesAndItsPaceForTenMinutesOfLaps)
{
    constexpr float cornerCut = 1.6f; ///< A 6 m curve round a right angle passes 1.5 m inside it.
    PlayerGame game(Streets(1.0 / 20.0));
    const std::vector<CarPath*> cars = FindAll<CarPath>();
    ASSERT_GE(cars.size(), 8u);
    std::vector<std::vector<float>> laps(cars.size());
    // Starts as true so that a car placed at its start point is not counted as having just come
    // round.
    std::vector<bool> wasAtStart(cars.size(), true);
    float worst = 0.0f;
    for (int tick = 0; tick < 10 * 60 * 20; ++tick) {
        game.Step();
        for (size_t index = 0; index < cars.size(); ++index) {
            const CarPath& car = *cars[index];
            worst = std::max(worst, OffItsLane(car));
            const Vec3 start = car.Nodes.front()->CurveStartPoint;
            const bool isAtStart = Distance(car.Object().Position(), start) < 2.0f;
            // Counts the moment of arrival alone; a car stays within 2 m for several ticks and
            // would otherwise log a pass on each.
            if (isAtStart && !wasAtStart[index])
                laps[index].push_back(float(tick) / 20.0f);
            wasAtStart[index] = isAtStart;
        }
    }
    EXPECT_LT(worst, cornerCut);
    for (size_t index = 0; index < cars.size(); ++index) {
        const std::vector<float>& passes = laps[index];
        ASSERT_GE(passes.size(), 8u) << cars[index]->Object().name;
        // The gap between two passes is one lap in seconds. The tolerance of 0.15 s below is three
        // ticks of 0.05 s.
        const float first = passes[1] - passes[0];
        const float last = passes.back() - passes[passes.size() - 2];
        EXPECT_NEAR(last, first, 0.15f) << cars[index]->Object().name << " keeps its pace lap after lap";
        EXPECT_TRUE(cars[index]->IsRunning());
    }
}

TEST(Traffic, ARunningCarThrowsTheDeerAndACarThatTheDeerKicksGoesLoose)
{
    PlayerGame game(Streets());
    CarPath& car = *FindAll<CarPath>().front();
    game.RunFor(0.5f);
    game.Teleport(car.Nodes[1]->Object().Position()); // On its lane, just past the first corner.
    EXPECT_TRUE(game.RunUntil([&] { return game.State() == VSTATE::Ragdoll; }, 6.0f)) << "run over";

    // Taken from the other end of the list, so that it is not the car used for the collision
    // above.
    CarPath& other = *FindAll<CarPath>().back();
    ASSERT_TRUE(other.IsRunning());
    ASSERT_TRUE(DamageManager::DamageFromDeer(*other.Object().Get<Collider>(), VAttackType::Foot, {}, true));
    game.RunFor(0.5f);
    EXPECT_FALSE(other.IsRunning());
    EXPECT_TRUE(other.Object().Get<Rigidbody>()) << "a loose body";
}

} // namespace
} // namespace vorrel
