/*
 * Reads the running game and answers in JSON. Handlers collect from the managers, the active
 * objects, the interface and the fixture, and the overloads of Describe turn vectors, durations,
 * the player and components into pieces of those answers. The step command runs frames before it
 * reports, draw changes what later frames do, and stats empties the timings that it reports. State
 * tests for managers that a scene may lack and gives null, zero or false in their place.
 */
#include "drive/command.h"

#include "drive/resident_memory.h"
#include "engine/base/class_name.h"
#include "engine/physics/physics_stats.h"
#include "engine/platform/screen.h"
#include "engine/scene/find.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/interface.h"
#include "game/audio/bgm_manager.h"
#include "game/player/equipment/vequip_checker.h"
#include "game/player/health/vstatus.h"
#include "game/player/neck/head_controller.h"
#include "game/player/vorrel_manager.h"
#include "game/world/cutscenes/city_timeline_manager.h"
#include "game/world/destructibles/object_has_health_bar.h"
#include "game/world/enemies/enemy_controller.h"
#include "game/world/enemy_manager.h"
#include "game/world/era_manager.h"
#include "game/world/npc/npc_root.h"
#include "game/world/npc/wander_script.h"
#include "game/world/thrill_manager.h"

namespace vorrel {
namespace {

/// To the millimetre, or the microsecond, so that answers stay readable.
double Rounded(double number)
{
    // 1.23456 is scaled to 1234.56, rounded to 1235 and comes back as 1.235.
    return std::round(number * 1000.0) / 1000.0;
}

Answer Describe(const Vec3& v)
{
    // Plain numbers make a JSON array; a list of pairs that each begin with a string, as in the
    // overloads below, makes an object.
    return {Rounded(v.x), Rounded(v.y), Rounded(v.z)};
}

Answer Describe(const Durations& durations)
{
    // The 99th percentile shows the slow frames that the mean and the median hide.
    return {{"mean", Rounded(durations.Mean())},
            {"median", Rounded(durations.Median())},
            {"p99", Rounded(durations.Percentile(99))}};
}

Answer Equipment(const VorrelManager& player)
{
    Answer worn = Answer::array();
    // Without a checker the list stays empty rather than null, so a reader can loop over it either
    // way.
    if (player.VEquipCheckerScript) {
        for (VEquipType type : player.VEquipCheckerScript->CurrentEquipTypes)
            worn.push_back(EnumName(type));
    }
    return worn;
}

Answer Describe(const VorrelManager& player)
{
    // The position is that of the head controller's object, not of the manager's own.
    return {{"state", EnumName(player.CurrentSTATE.Value())},
            {"position", Describe(player.HeadControllerScript->Object().Position())},
            {"health", Rounded(player.VStatusScript->DeerHP)},
            {"stuck", player.HeadControllerScript->IsStuck()},
            {"equipment", Equipment(player)}};
}

Answer State(GameFixture&, Arguments&)
{
    Answer state;
    state["scene"] = Scenes().Active().Name();
    state["frame"] = Time().Frame();
    state["timeScale"] = Time().Scale();
    state["era"] = EnumName(EraManager::CurrentEra());
    const ThrillManager* meter = ThrillManager::Instance();
    // Both branches are an Answer because a conditional needs one type; the default one is null in
    // JSON.
    state["level"] = meter ? Answer(EnumName(meter->CurrentDisasterLV)) : Answer();
    state["thrill"] = meter ? Rounded(meter->CurrentThrill) : 0.0;
    state["cutscene"] = CityTimelineManager::Instance() && CityTimelineManager::Instance()->IsTimelinePlaying();
    state["enemyCount"] = EnemyManager::Instance() ? EnemyManager::Instance()->EnemyCount : 0;
    state["music"] = BGMManager::Playing() ? Answer(BGMManager::Playing()->Name()) : Answer();
    state["player"] = VorrelManager::Instance() ? Describe(*VorrelManager::Instance()) : Answer();
    return state;
}

Answer Step(GameFixture& game, Arguments& arguments)
{
    game.Step(arguments.Count());
    // State reads no arguments, so it can take the ones already used; it shows the game after the
    // last of the frames.
    return State(game, arguments);
}

/// `draw on` or `draw off`: whether every frame is drawn from the next one on, as `--draw` starts it.
Answer Draw(GameFixture& game, Arguments& arguments)
{
    if (arguments.Accept("on"))
        game.DrawEveryFrame(true);
    else if (arguments.Accept("off"))
        game.DrawEveryFrame(false);
    else
        throw std::invalid_argument("draw takes on or off");
    return {};
}

Answer Screenshot(GameFixture& game, Arguments& arguments)
{
    game.Screenshot(arguments.Rest());
    return {};
}

Answer Describe(const Component& component)
{
    const SceneObject& object = component.Object();
    Answer found{{"id", object.Id()}, {"name", object.name}, {"position", Describe(object.Position())}};
    // This looks at the matched component itself, so a destructible's health shows when that
    // component was the one searched for. The tests below ask the whole object and add their facts
    // whichever component matched.
    if (const auto* destructible = dynamic_cast<const ObjectHasHealthBar*>(&component))
        found["health"] = Rounded(destructible->HP);
    // Runs after the destructible's value and overwrites it, so an object with both reports the
    // enemy's health.
    if (const auto* enemy = object.Get<EnemyController>())
        found["health"] = Rounded(enemy->HP);
    if (const auto* npc = object.Get<NPCRoot>())
        found["life"] = npc->life;
    if (const auto* animal = object.Get<Pastora::WanderScript>())
        found["toughness"] = Rounded(animal->toughness);
    return found;
}

Answer Find(GameFixture&, Arguments& arguments)
{
    const std::string className = arguments.Rest();
    Answer objects = Answer::array();
    ForEachActiveObject([&](SceneObject& object) {
        // Compares the exact class at run time, so the name of a base class does not find objects
        // of a derived one. The search stops at the first match, so an object with two such
        // components is listed once.
        const auto match = std::ranges::find_if(object.Components(), [&](const auto& component) {
            return !component->IsRemoved() && ClassName(typeid(*component)) == className;
        });
        if (match != object.Components().end())
            objects.push_back(Describe(**match));
    });
    return {{"objects", objects}};
}

Answer Texts(GameFixture&, Arguments&)
{
    Answer texts = Answer::array();
    for (const auto& [text, centre] : VisibleTexts())
        texts.push_back({{"text", text}, {"x", std::lround(centre.x)}, {"y", std::lround(centre.y)}});
    return {{"texts", texts}};
}

Answer Templates(GameFixture&, Arguments&)
{
    return {{"templates", Resources().TemplatePaths()}};
}

Answer Stats(GameFixture& game, Arguments&)
{
    // Takes the timings and leaves empty ones behind, so that two stats commands cover separate
    // stretches of play.
    const FrameTimings timings = std::exchange(game.timings, {});
    // Draws the present state afresh, so there are counts even when no frame was drawn in play.
    const DrawStats drawn = game.MeasureDrawing();
    int objects = 0;
    ForEachActiveObject([&](SceneObject&) { ++objects; });
    // The scale multiplies the fixed and the fitted factor: a renderScale of 1 with a fittedScale
    // of 0.5 gives 0.5. While fitting is off, the fitted scale and triangle share count as 1,
    // whatever values they still hold.
    return {{"simMs", Describe(timings.simulation)},
            {"bulletMs", Describe(timings.solver)},
            {"drawMs", Describe(timings.drawing)},
            {"triangles", drawn.triangles},
            {"shadowTriangles", drawn.shadowTriangles},
            {"drawCalls", drawn.drawCalls},
            {"scale", Screen().renderScale * (Screen().isResolutionFitted ? Screen().fittedScale : 1.0f)},
            {"triangleShare", Screen().isResolutionFitted ? Screen().fittedTriangleShare : 1.0f},
            {"objects", objects},
            {"bodies", MeasurePhysics().bodies},
            {"rssMb", std::lround(ResidentMegabytes())}};
}

Answer Hash(GameFixture& game, Arguments&)
{
    // A string of 16 digits with leading zeros, since many JSON readers keep numbers as doubles,
    // which hold whole numbers exactly only up to 2 to the power of 53.
    return {{"hash", fmt::format("{:016x}", game.Hash())}};
}

} // namespace

std::vector<Command> ReportCommands()
{
    return {
        {"step", Step},   {"state", State}, {"screenshot", Screenshot},
        {"find", Find},   {"texts", Texts}, {"templates", Templates},
        {"stats", Stats}, {"hash", Hash},   {"draw", Draw},
    };
}

} // namespace vorrel
