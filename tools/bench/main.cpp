#include "drive/game_fixture.h"
#include "drive/resident_memory.h"
#include "engine/math/rotation.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "game/core/load_scene_acync.h"
#include "game/core/scene_changer.h"
#include "game/player/vorrel_manager.h"
#include "program_flags.h"

#include <chrono>
#include <iostream>

using namespace vorrel;

namespace {

/// Seconds of game time in each measured run, after a short settling.
constexpr float settling = 2.0f;
constexpr float measured = 20.0f;

struct Riot {
    EnemyType kind;
    int count;
    float heading; ///< Where they start, in degrees round the player.
};
constexpr Riot riot[] = {
    {EnemyType::Sheep, 99, 0.0f}, {EnemyType::Car_Panda, 50, 120.0f}, {EnemyType::Rabbit, 20, 240.0f}};

class Report {
public:
    /// Lower is better for every figure.
    void Add(std::string what, double value, double budget, std::string unit)
    {
        std::cout << fmt::format("{:<48} {:>9.2f} {:<4} budget {:>8.1f}  {}\n", what, value, unit, budget,
                                 value <= budget ? "ok" : "OVER");
        isWithin = isWithin && value <= budget;
    }

    bool isWithin = true;
};

/// Trots round in wide circles and kicks now and then, getting up whenever it is knocked over.
void Play(GameFixture& game, float seconds, bool fights)
{
    const int frames = int(seconds * 60.0f);
    for (int frame = 0; frame < frames; ++frame) {
        const float turn = float(frame) / 600.0f * 6.2832f;
        game.SetLeftStick({std::sin(turn), std::cos(turn)});
        if (fights && frame % 30 == 0)
            game.Press("Attack");
        if (fights && frame % 30 == 20)
            game.Release("Attack");
        if (VorrelManager::CurrentSTATEValue() == VSTATE::Ragdoll && frame % 60 == 0)
            game.Tap("Jump");
        game.Step();
    }
}

FixtureOptions City(const ApplicationOptions& shared, bool draws)
{
    return {.dataFolder = shared.dataFolder,
            .size = shared.window.size,
            .drawsEveryFrame = draws,
            .quality = DrawQuality::Automatic};
}

void QuietCity(const ApplicationOptions& shared, Report& report)
{
    const auto start = std::chrono::steady_clock::now();
    GameFixture game(City(shared, true));
    report.Add("start to the first city frame",
               std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 1.5, "s");
    Play(game, settling, false);
    game.timings = {};
    Play(game, measured, false);
    const DrawStats drawn = game.MeasureDrawing();
    report.Add("quiet city: all but drawing, median", game.timings.simulation.Median(), 2.0, "ms");
    report.Add("main pass: triangles (thousands)", drawn.triangles / 1000.0, 80.0, "k");
    report.Add("main pass: draw calls", drawn.drawCalls, 300.0, "");
    const double frame = game.timings.simulation.Mean() + game.timings.drawing.Mean();
    report.Add("quiet city: a drawn frame, mean", frame, 1000.0 / 30.0, "ms");
    report.Add("memory after the quiet city", ResidentMegabytes(), 500.0, "MB");
}

void RiotInTheCity(const ApplicationOptions& shared, Report& report)
{
    GameFixture game(City(shared, false));
    const Vec3 middle = VorrelManager::VPosition();
    for (const Riot& group : riot)
        game.SpawnEnemies(group.kind, group.count, middle + Yaw(group.heading) * axis::forward * 10.0f);
    Play(game, settling, true);
    game.timings = {};
    Play(game, measured, true);
    report.Add("riot: all but drawing, mean", game.timings.simulation.Mean(), 4.5, "ms");
    report.Add("riot: all but drawing, 99th percentile", game.timings.simulation.Percentile(99), 12.0, "ms");
    report.Add("riot: inside the physics solver, mean", game.timings.solver.Mean(), 2.2, "ms");

    // Memory must stay flat over scene changes.
    const double before = ResidentMegabytes();
    for (int load = 0; load < 3; ++load) {
        SceneChanger::Load(SceneName::City);
        game.Step(2);
        if (!game.RunUntil([] { return !LoadSceneAcync::IsLoading(); }, 30.0f))
            throw std::runtime_error("the city did not load again");
        game.RunFor(1.0f);
    }
    report.Add("memory growth over three reloads of the city", ResidentMegabytes() - before, 25.0, "MB");
}

} // namespace

int main(int argc, char** argv)
{
    ApplicationOptions shared;
    CLI::App flags("Measures the quiet city and a riot against the game's budgets.", "vorrel-bench");
    AddProgramFlags(flags, shared);
    if (const std::optional<int> exitCode = ParseProgramFlags(flags, argc, argv))
        return *exitCode;

    try {
        Report report;
        QuietCity(shared, report);
        RiotInTheCity(shared, report);
        std::cout << (report.isWithin ? "Within every budget.\n" : "Over budget.\n");
    } catch (const std::exception& error) {
        LogError("{}", error.what());
        return EXIT_FAILURE;
    }
}
