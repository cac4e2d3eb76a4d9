#include "bench/bare_pass.h"
#include "bench/crowd_census.h"
#include "bench/report.h"
#include "content/city/city_places.h"
#include "content/residents/town_life.h"
#include "drive/game_fixture.h"
#include "drive/resident_memory.h"
#include "engine/math/rotation.h"
#include "engine/physics/physics_stats.h"
#include "engine/physics/queries.h"
#include "engine/platform/screen.h"
#include "engine/render/detail_levels.h"
#include "engine/scene/find.h"
#include "engine/time/clock.h"
#include "game/core/load_scene_acync.h"
#include "game/core/save_key_utility.h"
#include "game/core/scene_changer.h"
#include "game/player/vorrel_manager.h"
#include "game/world/cutscenes/city_timeline_manager.h"
#include "game/world/enemies/enemy_controller.h"
#include "game/world/fires/fire_manager.h"
#include "game/world/npc/agent_ai_controller.h"
#include "game/world/npc/npc_root.h"
#include "game/world/npc/wander_script.h"
#include "game/world/time_manager.h"
#include "program_flags.h"

#include <sched.h>

#include <chrono>
#include <cstdlib>

using namespace vorrel;

namespace {

/// Seconds of game time in each measured run, after a short settling.
constexpr float settling = 2.0f;
constexpr float measured = 20.0f;
constexpr float viewWarming =
    0.5f; ///< Drawn before a view is timed, so that nothing is drawn there for the first time.
constexpr float viewed = 3.0f;
constexpr int framesBetweenCensuses = 30;
constexpr int sceneRounds = 4;
constexpr double flatMemory = 25.0;           ///< Megabytes of growth over the rounds that still count as flat.
constexpr double frameBudget = 1000.0 / 30.0; ///< Milliseconds: 30 frames a second.
constexpr double quietBudget = 1000.0 / 60.0; ///< For a view without a crowd, at the median.
constexpr double bareShare = 1.2;             ///< Drawing may cost this much more than the bare pass.
constexpr int fullDrawingCores = 8;           ///< With fewer, only the median frame is held to 30 a second.

struct RiotGroup {
    EnemyType kind;
    int count;
    float heading; ///< Where they start, in degrees round the player.
};
constexpr RiotGroup riot[] = {
    {EnemyType::Sheep, 99, 0.0f}, {EnemyType::Car_Panda, 50, 120.0f}, {EnemyType::Rabbit, 20, 240.0f}};

struct CrowdSize {
    const char* name;
    float share; ///< Of every group in the riot.
};
constexpr CrowdSize crowdSizes[] = {{"the player alone", 0.0f}, {"a quarter", 0.25f}, {"a half", 0.5f}, {"full", 1.0f}};

/// How the bench was asked to run.
struct BenchOptions {
    int rounds = 3;
    float crowd = 1.0f; ///< The riot's full count is this many times the designed one.
    int cores = 0;      ///< To draw with; 0 for all.
};

int Count(const RiotGroup& group, float share)
{
    return int(std::lround(float(group.count) * share));
}

/// Kicks now and then, and gets up whenever it is knocked over.
void Fight(GameFixture& game, int frame, bool fights)
{
    if (fights && frame % 30 == 0)
        game.Press("Attack");
    if (fights && frame % 30 == 20)
        game.Release("Attack");
    if (VorrelManager::CurrentSTATEValue() == VSTATE::Ragdoll && frame % 60 == 0)
        game.Tap("Jump");
}

/// Trots round in wide circles.
void Play(GameFixture& game, float seconds, bool fights, const std::function<void(int)>& eachFrame = {})
{
    const int frames = int(seconds * 60.0f);
    for (int frame = 0; frame < frames; ++frame) {
        const float turn = float(frame) / 600.0f * 6.2832f;
        game.SetLeftStick({std::sin(turn), std::cos(turn)});
        Fight(game, frame, fights);
        game.Step();
        if (eachFrame)
            eachFrame(frame);
    }
}

/// Stands and fights, facing the thick of the crowd, which is then all in view.
void FaceTheCrowd(GameFixture& game, float seconds, const CrowdCensus& census,
                  const std::function<void(int)>& eachFrame)
{
    game.SetLeftStick({});
    const int frames = int(seconds * 60.0f);
    for (int frame = 0; frame < frames; ++frame) {
        game.Aim(census.Middle());
        Fight(game, frame, true);
        game.Step();
        if (eachFrame)
            eachFrame(frame);
    }
}

/// Past the cut-scene with which every arrival in a city begins, in which the world stands still.
void WaitForPlay(GameFixture& game)
{
    const auto isPlaying = [] {
        const CityTimelineManager* cutscenes = CityTimelineManager::Instance();
        return Time().Scale() > 0.0f && (!cutscenes || !cutscenes->IsTimelinePlaying());
    };
    if (!game.RunUntil(isPlaying, 60.0f))
        throw std::runtime_error("the cut-scene at the start did not end");
}

void ChangeScene(GameFixture& game, const std::string& scene)
{
    SceneChanger::Load(scene);
    game.Step(2);
    const auto isThere = [&] { return !LoadSceneAcync::IsLoading() && Scenes().Active().Name() == scene; };
    if (!game.RunUntil(isThere, 30.0f))
        throw std::runtime_error(fmt::format("\"{}\" did not load", scene));
    game.RunFor(1.0f);
}

FixtureOptions Opening(const ApplicationOptions& shared, std::string scene = SceneName::City)
{
    return {.scene = std::move(scene),
            .dataFolder = shared.dataFolder,
            .size = shared.window.size,
            .isPhone = shared.isPhone,
            .fitsResolution = true,
            .quality = DrawQuality::Automatic};
}

struct DrawnView {
    std::string name;
    bool isQuiet = true; ///< No crowd in it.
    DrawStats drawn;
    float scale = 1.0f; ///< Of the window's size, at which the scene was drawn at the end.
    Durations frame;    ///< Whole frames, drawing included.
    Durations drawing;
    Durations bare;    ///< The bare pass of the same triangles, drawn after each of the view's frames.
    double rest = 0.0; ///< All but drawing, mean; a drawn frame leaves the caches colder.
};

/// Runs the game for so many seconds, calling back after each frame.
using Playing = std::function<void(float, const std::function<void(int)>&)>;

/// What the frames drew on average: where the far shadows are drawn every other frame, one frame alone tells half.
class MeanDrawing {
public:
    void Add(const DrawStats& drawn)
    {
        triangles += drawn.triangles;
        drawCalls += drawn.drawCalls;
        shadowTriangles += drawn.shadowTriangles;
        ++frames;
    }

    DrawStats Mean() const
    {
        const auto mean = [&](double sum) { return int(std::lround(sum / std::max(frames, 1))); };
        return {mean(triangles), mean(drawCalls), mean(shadowTriangles)};
    }

private:
    double triangles = 0.0;
    double drawCalls = 0.0;
    double shadowTriangles = 0.0;
    int frames = 0;
};

DrawnView MeasureView(GameFixture& game, std::string name, bool isQuiet, const Playing& play)
{
    game.DrawEveryFrame(true);
    MeanDrawing warming;
    play(viewWarming, [&](int) { warming.Add(game.LastDrawing()); });
    const DrawStats warmed = warming.Mean();
    BarePass bare(warmed.triangles, warmed.shadowTriangles, Screen().width, Screen().height);
    Durations bareFrames;
    MeanDrawing drawn;
    game.timings = {};
    // Frame by frame in turn, so that a change in the machine's load falls on both alike. The bare pass is drawn once
    // a frame's pixels are done, so that they are still drawn while the next frame is simulated.
    game.betweenDrawnFrames = [&] { bareFrames.Add(bare.Draw()); };
    play(viewed, [&](int) { drawn.Add(game.LastDrawing()); });
    game.betweenDrawnFrames = nullptr;
    game.DrawEveryFrame(false);
    DrawnView view{.name = std::move(name),
                   .isQuiet = isQuiet,
                   .drawn = drawn.Mean(),
                   .scale = Screen().fittedScale,
                   .frame = game.timings.frame,
                   .drawing = game.timings.drawing,
                   .bare = bareFrames,
                   .rest = game.timings.simulation.Mean()};
    game.timings = {};
    return view;
}

/// Over the towers to the north-east, from the top of the glass tower in their south-west corner.
void LookFromARoof(GameFixture& game)
{
    constexpr Vec3 aboveTheTower{-39.0f, 300.0f, 67.5f};
    constexpr Vec3 farCorner{30.0f, 20.0f, 135.0f};
    constexpr float eyeHeight = 2.0f;
    const std::optional<RaycastHit> roof = physics::Raycast({aboveTheTower, axis::down}, aboveTheTower.y);
    if (!roof)
        throw std::runtime_error("there is no tower to stand on");
    game.LookFrom(roof->point + axis::up * eyeHeight, farCorner);
}

double Seconds(std::chrono::steady_clock::duration taken)
{
    return std::chrono::duration<double>(taken).count();
}

void QuietCity(const ApplicationOptions& shared, int rounds, Report& report, std::vector<DrawnView>& views)
{
    const auto start = std::chrono::steady_clock::now();
    GameFixture game(Opening(shared));
    report.Add("start to the first city frame", Seconds(std::chrono::steady_clock::now() - start), 1.5, "s");
    WaitForPlay(game);
    Play(game, settling, false);
    std::vector<double> medians;
    for (int round = 0; round < rounds; ++round) {
        game.timings = {};
        Play(game, measured, false);
        medians.push_back(game.timings.simulation.Median());
    }
    report.Add("quiet city: all but drawing, median", Median(medians), 2.0, "ms");
    const auto walking = [&](float seconds, const std::function<void(int)>& eachFrame) {
        Play(game, seconds, false, eachFrame);
    };
    views.push_back(MeasureView(game, "the quiet city, from the game's camera", true, walking));
    LookFromARoof(game);
    views.push_back(MeasureView(game, "the towers from a roof", true, walking));
}

/// Trotting round the park and farm among their animals, and what a character costs that only stands: the city is
/// timed again with a crowd of idle characters added where nobody comes.
void LivingTown(const ApplicationOptions& shared, int rounds, Report& report)
{
    constexpr int standing = 60;
    constexpr int extraAnimals = 16;
    constexpr Vec3 park{-122.0f, 0.2f, 84.0f};
    const Vec3 faraway =
        city::place::ballPitch.position + Vec3(-11.0f, 0.1f, -12.0f); ///< Nobody plays there before four.
    GameFixture game(Opening(shared));
    WaitForPlay(game);
    game.Teleport(park);
    // The school day at its busiest: the pupils walk to lunch, and a house burns with the fire fighter on the way.
    TimeManager::ChangeTime(11, 59);
    if (FireManager* fires = FireManager::Instance())
        fires->StartFireAccident();
    // The town brings its pupils in one by one; a few more animals make the park as full as it gets.
    const NPCType newcomers[] = {NPCType::Rabbit, NPCType::Penguin, NPCType::Cow, NPCType::Rabbit, NPCType::Penguin};
    for (int i = 0; i < extraAnimals; ++i)
        Instantiate(Resources().FindTemplate(ResidentPath(newcomers[i % std::size(newcomers)])),
                    {park + Vec3(float(i % 4) * 4.0f - 6.0f, 0, float(i / 4) * 4.0f - 14.0f), Quat(1, 0, 0, 0)});
    Play(game, settling, false);
    const auto animals = std::ranges::count_if(
        Pastora::WanderScript::AllAnimals(), [](const auto& animal) { return animal && animal->IsActiveAndEnabled(); });
    const auto characters = FindAll<NPCRoot>().size();
    const auto walkers = FindAll<AgentAIController>().size();
    std::vector<double> before, after;
    for (int round = 0; round < rounds; ++round) {
        game.timings = {};
        Play(game, measured, false);
        before.push_back(game.timings.simulation.Median());
    }
    report.Add(fmt::format("living town, {} characters, {} wander, {} walk rounds: all but drawing, median", characters,
                           animals, walkers),
               Median(before), 2.0, "ms");

    const Template idle = Resources().FindTemplate(ResidentPath(NPCType::Cow, "Hungry"));
    for (int i = 0; i < standing; ++i)
        Instantiate(idle, {faraway + Vec3(float(i % 10) * 2.5f, 0, float(i / 10) * 2.5f), Quat(1, 0, 0, 0)});
    Play(game, settling, false);
    for (int round = 0; round < rounds; ++round) {
        game.timings = {};
        Play(game, measured, false);
        after.push_back(game.timings.simulation.Median());
    }
    report.Add("a character that stands, each", (Median(after) - Median(before)) * 1000.0 / standing, 10.0, "µs");
}

struct RiotRun {
    double mean = 0.0;
    double percentile99 = 0.0;
    double solver = 0.0;
    // After each frame, on average.
    double solvedBodies = 0.0; ///< Rigid bodies in the simulation: the knocked down tumble as ragdolls.
    double boxPairs = 0.0;     ///< Of solids.
    double touchingPairs = 0.0;
    CrowdCensus::Count census;
};

/// The player fights a riot of that share of the full count on the arena's floor, from the end of the opening
/// cut-scene. The arena holds the whole crowd and keeps the traffic out, which would knock a different part of it
/// over in every run.
RiotRun MeasureRiot(const ApplicationOptions& shared, float share, std::uint64_t seed, std::vector<DrawnView>* views)
{
    FixtureOptions options = Opening(shared);
    options.seed = seed;
    GameFixture game(options);
    WaitForPlay(game);
    game.Teleport(city::place::arenaDog.position);
    game.Step();
    const std::vector<EnemyController*> earlier = FindAll<EnemyController>();
    const Vec3 middle = VorrelManager::VPosition();
    for (const RiotGroup& group : riot) {
        if (Count(group, share) > 0)
            game.SpawnEnemies(group.kind, Count(group, share), middle + Yaw(group.heading) * axis::forward * 10.0f);
    }
    CrowdCensus census;
    census.Enrol(earlier);
    const auto count = [&](int frame) {
        if (frame % framesBetweenCensuses == 0)
            census.Sample();
    };
    Play(game, settling, true, count);
    census.ResetPaths();
    game.timings = {};
    double solvedBodies = 0.0;
    double boxPairs = 0.0;
    double touchingPairs = 0.0;
    int frames = 0;
    Play(game, measured, true, [&](int frame) {
        count(frame);
        const PhysicsStats physics = MeasurePhysics();
        solvedBodies += physics.bodies;
        boxPairs += physics.boxPairs;
        touchingPairs += physics.touchingPairs;
        ++frames;
    });
    census.Sample();
    const RiotRun run{.mean = game.timings.simulation.Mean(),
                      .percentile99 = game.timings.simulation.Percentile(99),
                      .solver = game.timings.solver.Mean(),
                      .solvedBodies = solvedBodies / std::max(frames, 1),
                      .boxPairs = boxPairs / std::max(frames, 1),
                      .touchingPairs = touchingPairs / std::max(frames, 1),
                      .census = census.Take()};
    if (views)
        views->push_back(MeasureView(game, "the riot, facing the crowd", false,
                                     [&](float seconds, const std::function<void(int)>& eachFrame) {
                                         FaceTheCrowd(game, seconds, census, eachFrame);
                                     }));
    return run;
}

/// What each body of a riot adds to a frame beyond the player fighting alone in the same round: the median of the
/// rounds, and half their range.
struct PerBody {
    double microseconds = 0.0;
    double spread = 0.0;
};

/// Each round runs every size once, so that a change in the machine's load falls on all of them alike. Each round has
/// a seed of its own: a riot is chaotic, and one seed alone would show one course of it.
void Riots(const ApplicationOptions& shared, const BenchOptions& bench, Report& report, std::vector<DrawnView>& views)
{
    const int rounds = bench.rounds;
    constexpr std::size_t sizeCount = std::size(crowdSizes);
    std::array<std::vector<RiotRun>, sizeCount> runs;
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t size = 0; size < sizeCount; ++size) {
            const bool isViewed = crowdSizes[size].share == 1.0f && round == 0;
            runs[size].push_back(MeasureRiot(shared, crowdSizes[size].share * bench.crowd, std::uint64_t(round) + 1,
                                             isViewed ? &views : nullptr));
        }
    }

    report.Line("");
    report.Line(fmt::format("{:<18} {:>6} {:>6} {:>6} {:>6}  {:>8} {:>8} {:>9} {:>12} {:>7} {:>10} {:>9}", "riot",
                            "bodies", "alive", "moving", "struck", "mean ms", "p99 ms", "solver ms", "µs per body",
                            "solved", "box pairs", "touching"));
    std::array<PerBody, sizeCount> costs;
    std::array<double, sizeCount> means{};
    std::array<double, sizeCount> percentiles{};
    std::array<double, sizeCount> solvers{};
    std::array<double, sizeCount> solvedBodies{};
    std::array<double, sizeCount> boxPairs{};
    std::array<double, sizeCount> touchingPairs{};
    std::array<int, sizeCount> bodies{};
    for (std::size_t size = 0; size < sizeCount; ++size) {
        const auto figure = [&](double RiotRun::*field) {
            std::vector<double> values;
            for (const RiotRun& run : runs[size])
                values.push_back(run.*field);
            return values;
        };
        const std::vector<double> roundMeans = figure(&RiotRun::mean);
        means[size] = Median(roundMeans);
        percentiles[size] = Median(figure(&RiotRun::percentile99));
        solvers[size] = Median(figure(&RiotRun::solver));
        solvedBodies[size] = Median(figure(&RiotRun::solvedBodies));
        boxPairs[size] = Median(figure(&RiotRun::boxPairs));
        touchingPairs[size] = Median(figure(&RiotRun::touchingPairs));

        CrowdCensus::Count fewest = runs[size].front().census;
        for (const RiotRun& run : runs[size]) {
            fewest.alive = std::min(fewest.alive, run.census.alive);
            fewest.moving = std::min(fewest.moving, run.census.moving);
            fewest.struck = std::min(fewest.struck, run.census.struck);
        }
        // Against the player alone in the same round, which ran under the same load of the machine.
        std::vector<double> roundCosts;
        for (std::size_t round = 0; round < roundMeans.size(); ++round) {
            const double added = roundMeans[round] - runs[0][round].mean;
            roundCosts.push_back(fewest.enrolled > 0 ? added * 1000.0 / fewest.enrolled : 0.0);
        }
        bodies[size] = fewest.enrolled;
        const auto [cheapest, dearest] = std::ranges::minmax(roundCosts);
        costs[size] = {Median(roundCosts), (dearest - cheapest) / 2.0};
        report.Line(
            fmt::format("{:<18} {:>6} {:>6} {:>6} {:>6}  {:>8.2f} {:>8.2f} {:>9.2f} {:>12.1f} {:>7.0f} {:>10.0f} "
                        "{:>9.0f}",
                        crowdSizes[size].name, fewest.enrolled, fewest.alive, fewest.moving, fewest.struck, means[size],
                        percentiles[size], solvers[size], costs[size].microseconds, solvedBodies[size], boxPairs[size],
                        touchingPairs[size]));
    }

    const std::size_t full = sizeCount - 1;
    const PerBody& quarter = costs[1];
    report.Add("riot: all but drawing, mean", means[full], 4.5, "ms");
    report.Add("riot: all but drawing, 99th percentile", percentiles[full], 12.0, "ms");
    report.Add("riot: inside the physics solver, mean", solvers[full], 2.2, "ms");
    // Within the spread of the rounds, a body costs no more at the full count than at a quarter. A riot takes a course
    // of its own in every round, so this is told and not held against a budget.
    const bool isWithinSpread = costs[full].microseconds - costs[full].spread <= quarter.microseconds + quarter.spread;
    report.Line(fmt::format("riot: µs per body, full {:.1f} ± {:.1f} against a quarter {:.1f} ± {:.1f}  {}",
                            costs[full].microseconds, costs[full].spread, quarter.microseconds, quarter.spread,
                            isWithinSpread ? "within the spread" : "above the spread"));
    // What each body of the crowd leaves Bullet to do. In a denser crowd a kick knocks more of it down, and each that
    // tumbles is a ragdoll of many bodies and joints in the solve.
    const auto perBody = [&](const std::array<double, sizeCount>& figures, std::size_t size) {
        return (figures[size] - figures[0]) / std::max(bodies[size], 1);
    };
    report.Line(fmt::format("riot: each body adds, full against a quarter, {:.2f} against {:.2f} bodies to the solve, "
                            "{:.2f} against {:.2f} box pairs and {:.2f} against {:.2f} touching pairs",
                            perBody(solvedBodies, full), perBody(solvedBodies, 1), perBody(boxPairs, full),
                            perBody(boxPairs, 1), perBody(touchingPairs, full), perBody(touchingPairs, 1)));
    report.Line("");
}

/// The deer trots round the waking dog in the arena and kicks, the dog punching at it, for the same time as a riot.
void DogFight(const ApplicationOptions& shared, int rounds, Report& report, std::vector<DrawnView>& views)
{
    std::vector<double> means;
    std::vector<double> percentiles;
    for (int round = 0; round < rounds; ++round) {
        FixtureOptions options = Opening(shared);
        options.seed = std::uint64_t(round) + 1;
        options.saved = {{SaveKeyUtility::ReachedLV_A, "true"}};
        GameFixture game(options);
        WaitForPlay(game);
        const Vec3 dog = city::place::arenaDog.position;
        game.Teleport(city::place::arenaGate.position + Vec3(-6, 0.2f, 0));
        game.Aim(dog);
        game.SetLeftStick({0, 1});
        if (!game.RunUntil([] { return CityTimelineManager::Instance()->IsTimelinePlaying(); }, 10.0f))
            throw std::runtime_error("the dog did not wake");
        game.SetLeftStick({});
        game.RunFor(0.5f);
        game.Tap("Menu");
        WaitForPlay(game);
        game.Teleport(dog + Vec3(-14, 0.2f, 0));
        Play(game, settling, true);
        game.timings = {};
        Play(game, measured, true);
        means.push_back(game.timings.simulation.Mean());
        percentiles.push_back(game.timings.simulation.Percentile(99));
        if (round == 0) {
            views.push_back(MeasureView(game, "the dog fight, facing the dog", false,
                                        [&](float seconds, const std::function<void(int)>& eachFrame) {
                                            game.SetLeftStick({});
                                            const int frames = int(seconds * 60.0f);
                                            for (int frame = 0; frame < frames; ++frame) {
                                                game.Aim(dog + Vec3(0, 4, 0));
                                                Fight(game, frame, true);
                                                game.Step();
                                                if (eachFrame)
                                                    eachFrame(frame);
                                            }
                                        }));
        }
    }
    report.Add("dog fight: all but drawing, mean", Median(means), 4.5, "ms");
    report.Add("dog fight: all but drawing, 99th percentile", Median(percentiles), 12.0, "ms");
}

void FutureCity(const ApplicationOptions& shared, std::vector<DrawnView>& views)
{
    GameFixture game(Opening(shared, SceneName::CityFuture));
    WaitForPlay(game);
    Play(game, settling, false);
    const auto walking = [&](float seconds, const std::function<void(int)>& eachFrame) {
        Play(game, seconds, false, eachFrame);
    };
    views.push_back(MeasureView(game, "the future city, from the game's camera", true, walking));
    LookFromARoof(game);
    views.push_back(MeasureView(game, "the future towers from a roof", true, walking));
}

/// Aims at the nearest of the crew and fires the antler beam: held to charge, then let go.
void Beam(GameFixture& game, int frame)
{
    const EnemyController* nearest = nullptr;
    const Vec3 here = VorrelManager::VPosition();
    for (const EnemyController* enemy : FindAll<EnemyController>()) {
        if (enemy->HP > 0.0f &&
            (!nearest || Distance(enemy->Object().Position(), here) < Distance(nearest->Object().Position(), here)))
            nearest = enemy;
    }
    if (nearest)
        game.Aim(nearest->HPBarAndRagdollPosition->Position());
    if (frame % 80 == 0)
        game.Press("Attack");
    if (frame % 80 == 70)
        game.Release("Attack");
    if (VorrelManager::CurrentSTATEValue() == VSTATE::Ragdoll && frame % 60 == 0)
        game.Tap("Jump");
}

/// Space at its busiest: the whole crew has come for the deer, which fires its beam at them, from the end of the
/// opening cut-scene for as long as the riot's runs last or the crew does.
void Space(const ApplicationOptions& shared, int rounds, Report& report, std::vector<DrawnView>& views)
{
    std::vector<double> means;
    std::vector<double> percentiles;
    std::vector<double> crews;
    for (int round = 0; round < rounds; ++round) {
        FixtureOptions options = Opening(shared, SceneName::Space);
        options.seed = std::uint64_t(round) + 1;
        GameFixture game(options);
        WaitForPlay(game);
        game.timings = {};
        int frames = 0;
        double standing = 0.0;
        for (int frame = 0; frame < int(measured * 60.0f); ++frame, ++frames) {
            Beam(game, frame);
            game.Step();
            standing += double(std::ranges::count_if(FindAll<EnemyController>(),
                                                     [](const EnemyController* enemy) { return enemy->HP > 0.0f; }));
        }
        means.push_back(game.timings.simulation.Mean());
        percentiles.push_back(game.timings.simulation.Percentile(99));
        crews.push_back(standing / std::max(frames, 1));
        if (round == 0)
            views.push_back(MeasureView(game, "space, facing the crew", false,
                                        [&](float seconds, const std::function<void(int)>& eachFrame) {
                                            for (int frame = 0; frame < int(seconds * 60.0f); ++frame) {
                                                Beam(game, frame);
                                                game.Step();
                                                if (eachFrame)
                                                    eachFrame(frame);
                                            }
                                        }));
    }
    report.Line(fmt::format("space: {:.1f} of the crew standing on average while the beam fires", Median(crews)));
    report.Add("space: all but drawing, mean", Median(means), 4.5, "ms");
    report.Add("space: all but drawing, 99th percentile", Median(percentiles), 12.0, "ms");
}

/// Each view's frames, and its drawing against the bare pass of the same triangles in the same frames. With all the
/// cores to draw with, every frame but the slowest hundredth must come at 30 a second, and a quiet view's median at 60;
/// with fewer, the median frame at 30.
void Drawing(const std::vector<DrawnView>& views, const BenchOptions& bench, Report& report)
{
    report.Line(fmt::format("{:<40} {:>9} {:>7} {:>5} {:>5}  {:>6} {:>6} {:>6} {:>6}  {:>7} {:>7} {:>5}",
                            "drawn at the window's size", "triangles", "shadows", "draws", "scale", "median", "p90",
                            "p99", "> 33ms", "drawing", "bare", "ratio"));
    const bool hasAllCores = bench.cores == 0 || bench.cores >= fullDrawingCores;
    int triangles = 0;
    int drawCalls = 0;
    double ratio = 0.0;
    for (const DrawnView& view : views) {
        const double drawing = view.drawing.Median();
        const double bare = view.bare.Median();
        report.Line(fmt::format("{:<40} {:>9} {:>7} {:>5} {:>5.2f}  {:>6.1f} {:>6.1f} {:>6.1f} {:>5.0f}%  {:>7.1f} "
                                "{:>7.1f} {:>5.2f}",
                                view.name, view.drawn.triangles, view.drawn.shadowTriangles, view.drawn.drawCalls,
                                view.scale, view.frame.Median(), view.frame.Percentile(90), view.frame.Percentile(99),
                                100.0 * view.frame.ShareOver(frameBudget), drawing, bare, drawing / bare));
        triangles = std::max(triangles, view.drawn.triangles);
        drawCalls = std::max(drawCalls, view.drawn.drawCalls);
        ratio = std::max(ratio, drawing / bare);
    }
    report.Add("main pass, most in a view: triangles (thousands)", triangles / 1000.0, 80.0, "k");
    report.Add("main pass, most in a view: draw calls", drawCalls, 300.0, "");
    for (const DrawnView& view : views) {
        if (!view.isQuiet)
            report.Add("the crowd's view: triangles (thousands)", view.drawn.triangles / 1000.0,
                       DetailLevels::triangleBudget / 1000.0, "k");
    }
    for (const DrawnView& view : views) {
        if (hasAllCores) {
            report.Add(fmt::format("{}: 99th percentile", view.name), view.frame.Percentile(99), frameBudget, "ms");
            if (view.isQuiet)
                report.Add(fmt::format("{}: median", view.name), view.frame.Median(), quietBudget, "ms");
        } else {
            report.Add(fmt::format("{}: median", view.name), view.frame.Median(), frameBudget, "ms");
        }
    }
    report.Add("drawing against the bare pass, the most in a view", ratio, bareShare, "×");
}

/// Title, city, future city and character edit, round and round.
void SceneChanges(const ApplicationOptions& shared, Report& report)
{
    GameFixture game(Opening(shared, SceneName::Title));
    game.RunFor(1.0f);
    const std::string scenes[] = {SceneName::City, SceneName::CityFuture, SceneName::CharacterEdit, SceneName::Title};
    std::vector<double> resident;
    std::vector<double> heap;
    for (int round = 0; round < sceneRounds; ++round) {
        for (const std::string& scene : scenes)
            ChangeScene(game, scene);
        resident.push_back(ResidentMegabytes());
        heap.push_back(HeapMegabytes());
        report.Line(fmt::format("after round {} of scene changes: {:.1f} MB resident, {:.1f} MB allocated", round + 1,
                                resident.back(), heap.back()));
    }
    report.Add(fmt::format("memory growth over {} rounds of scene changes", sceneRounds),
               resident.back() - resident.front(), flatMemory, "MB");
    report.Add(fmt::format("allocated growth over {} rounds of scene changes", sceneRounds), heap.back() - heap.front(),
               flatMemory, "MB");
}

/// Keeps the process, and the software renderer's threads that it starts later, to the first `count` processors that
/// it may use.
bool UseCores(int count)
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof(allowed), &allowed) != 0 || CPU_COUNT(&allowed) < count) {
        LogError("--cores {}: this machine does not offer so many processors", count);
        return false;
    }
    cpu_set_t chosen;
    CPU_ZERO(&chosen);
    for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < count; ++cpu) {
        if (CPU_ISSET(cpu, &allowed)) {
            CPU_SET(cpu, &chosen);
            ++taken;
        }
    }
    if (sched_setaffinity(0, sizeof(chosen), &chosen) != 0) {
        LogError("--cores {}: the processors could not be chosen", count);
        return false;
    }
    // The software renderer starts a thread for each of these.
    setenv("LP_NUM_THREADS", std::to_string(count).c_str(), 1);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    ApplicationOptions shared;
    BenchOptions bench;
    CLI::App flags("Measures the city, a riot and the drawing of the busiest views against the game's budgets.",
                   "vorrel-bench");
    AddProgramFlags(flags, shared);
    flags.add_option("--rounds", bench.rounds, "Runs of each timing; the figures are their medians")
        ->check(CLI::Range(1, 20))
        ->capture_default_str();
    flags.add_option("--crowd", bench.crowd, "The riot's full count, in times the designed 169")
        ->check(CLI::Range(0.25f, 4.0f))
        ->capture_default_str();
    flags.add_option("--cores", bench.cores, "Processors to run and draw on, the first of those allowed; 0 for all")
        ->check(CLI::Range(0, 256))
        ->capture_default_str();
    if (const std::optional<int> exitCode = ParseProgramFlags(flags, argc, argv))
        return *exitCode;
    if (bench.cores > 0 && !UseCores(bench.cores))
        return EXIT_FAILURE;

    try {
        Report report;
        report.Line(fmt::format("{} profile, {} rounds, a crowd of {} times the full riot, drawn on {} cores",
                                shared.isPhone ? "phone" : "desktop", bench.rounds, bench.crowd,
                                bench.cores > 0 ? std::to_string(bench.cores) : "all"));
        std::vector<DrawnView> views;
        QuietCity(shared, bench.rounds, report, views);
        LivingTown(shared, bench.rounds, report);
        Riots(shared, bench, report, views);
        DogFight(shared, bench.rounds, report, views);
        FutureCity(shared, views);
        Space(shared, bench.rounds, report, views);
        Drawing(views, bench, report);
        SceneChanges(shared, report);
        report.Add("memory, the most at any time", PeakResidentMegabytes(), 500.0, "MB");
        report.Line(report.isWithin ? "Within every budget." : "Over budget.");
    } catch (const std::exception& error) {
        LogError("{}", error.what());
        return EXIT_FAILURE;
    }
}
