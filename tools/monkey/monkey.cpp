/*
 * Drives the game frame by frame and watches it for faults. `Play` alternates random actions with
 * trips back to a playable city, and both advance the game only through `Run`, which calls `Watch`
 * after each step. The first fault is kept in `fault`, which stops `Run` and `Play` from going on.
 * Scene loads arrive through a callback into `loadedScene`; `Watch` takes them from there and
 * weighs a city once it has settled.
 */
#include "monkey/monkey.h"

#include "drive/screen_texts.h"

#include "engine/base/enum_names.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/interface.h"
#include "engine/ui/phrases.h"
#include "engine/ui/shown_objects.h"
#include "engine/ui/widgets/widget.h"
#include "game/core/load_scene_acync.h"
#include "game/core/scene_name.h"
#include "game/core/time_scale_manager.h"
#include "game/player/vorrel_manager.h"
#include "game/ui/menus/menu_manager.h"
#include "game/ui/menus/settings_gui_manager.h"
#include "game/world/cutscenes/city_timeline_manager.h"
#include "game/world/era_manager.h"
#include "game/world/thrill_manager.h"
#include "monkey/monkey_actions.h"
#include "monkey/way_out.h"
#include "monkey/world_checks.h"

#include <fmt/ostream.h>

#include <ostream>

namespace vorrel {
namespace {

constexpr int framesPerSecond = 60;
constexpr std::size_t recentActions = 12;
/// How long the game may take to give the player back a city, in seconds of its clock.
constexpr float wayBackLimit = 60.0f;
/// The monkey lets go and takes the way out about this often, in seconds.
constexpr float wayBackInterval = 90.0f;
/// Frames after a load before it is counted, so that what the earlier scene left has been destroyed.
constexpr int loadSettling = 30;

/// Where the monkey plays on its own feet: the two cities, the deer boss's stage and space.
bool IsCity(std::string_view scene)
{
    return scene == SceneName::City || scene == SceneName::CityFuture || scene == SceneName::CityFutureBossDeer ||
           scene == SceneName::Space;
}

// Minutes and seconds of the game's clock: frame 3690 is 61.5 s and prints as 01:01.5.
std::string PlayTime(long frame)
{
    const double seconds = double(frame) / framesPerSecond;
    return fmt::format("{:02d}:{:04.1f}", int(seconds / 60.0), std::fmod(seconds, 60.0));
}

} // namespace

// The player must exist before its state is asked for, so the order of these conditions matters.
// The cutscene manager may be missing, which counts as no cutscene playing.
bool IsPlayableCity()
{
    const CityTimelineManager* cutscenes = CityTimelineManager::Instance();
    return IsCity(Scenes().Active().Name()) && !LoadSceneAcync::IsLoading() && VorrelManager::Instance() &&
           VorrelManager::StateIsNormalOrHuman() && TimeScaleManager::TimeScale() > 0.0f && !MenuManager::IsOpen() &&
           !SettingsGUIManager::IsOpen() && !(cutscenes && cutscenes->IsTimelinePlaying()) &&
           !EraManager::IsTravering();
}

// `random` is declared before `hands` in the class because `hands` is built with it.
Monkey::Monkey(GameFixture& game, const MonkeyOptions& options, std::ostream& out)
    : game(game), options(options), out(out), random(options.seed), hands(options.isPhone, random),
      loadedScene(std::make_shared<std::string>())
{
    // The callback shares ownership of the string, so it can still write to it if a scene loads
    // after the monkey is gone.
    Scenes().sceneLoaded.Add([loaded = loadedScene](const std::string& scene, LoadMode) { *loaded = scene; });
}

bool Monkey::Play()
{
    const long endFrame = std::lround(options.minutes * 60.0 * framesPerSecond);
    MonkeyActions actions(*this);
    // The first way out comes at frame 5400; each later one is due 45 to 135 s after the one
    // before began.
    long nextWayBack = long(wayBackInterval * framesPerSecond);
    while (frame < endFrame && !fault) {
        if (frame >= nextWayBack) {
            nextWayBack = frame + long(wayBackInterval * framesPerSecond * random.Range(0.5f, 1.5f));
            if (!GetBackToPlay())
                break;
            continue;
        }
        // An action may return with buttons still down, for instance when a fault cuts it short.
        // Letting go here is what allows that, and keeps one action's input out of the next.
        actions.DoOne();
        hands.LetGoOfEverything();
        if (!fault) {
            if (std::optional<std::string> wrong = FaultInTheWorld())
                Fail(*wrong);
        }
    }
    // The run must also end in a playable city, so a state that cannot be left is found even when
    // the last action led into it.
    if (!fault)
        GetBackToPlay();
    return !fault;
}

// The hands go first so that the step sees this frame's input. Once there is a fault no more
// frames run, and callers use the false result to give up their action.
bool Monkey::Run(int frames)
{
    for (int i = 0; i < frames && !fault; ++i) {
        hands.Frame();
        game.Step();
        ++frame;
        Watch();
    }
    return !fault;
}

void Monkey::Watch()
{
    if (World::Current().IsQuitRequested())
        return Fail("the game has quit");

    const std::string state =
        VorrelManager::Instance() ? std::string(EnumName(VorrelManager::CurrentSTATEValue())) : "";
    if (state != lastState && !state.empty())
        ++counts["the player became " + state];
    // Stored even when empty: a player who comes back after a scene without one is counted as
    // entering the state again.
    lastState = state;

    if (const ThrillManager* thrill = ThrillManager::Instance(); thrill && thrill->CurrentDisasterLV > highestLevel) {
        highestLevel = thrill->CurrentDisasterLV;
        ++counts[fmt::format("disaster level {} reached", EnumName(highestLevel))];
    }
    // The callback fires inside the step, so the name is taken here, after it, and cleared so that
    // one load is counted once.
    if (!loadedScene->empty()) {
        ++counts["the game loaded " + *loadedScene];
        if (IsCity(*loadedScene)) {
            settleFrames = loadSettling;
            highestLevel = DisasterLevel::E;
        }
        loadedScene->clear();
    }
    // The countdown already drops in the frame that set it, and another city load restarts it. If
    // the monkey has left for a scene that is no city when it reaches zero, nothing is recorded.
    if (settleFrames > 0 && --settleFrames == 0 && IsCity(Scenes().Active().Name())) {
        // The fixture keeps every frame's timings, which the monkey never reads: over an hour of play they would be
        // megabytes of the heap that it weighs.
        game.timings = {};
        if (std::optional<std::string> growth = ledger.Record(Scenes().Active().Name()))
            Fail(*growth);
        const LoadLedger::Entry& entry = ledger.Entries().back();
        fmt::print(out, "[{}] loaded {}: {} objects, {:.0f} MB allocated, {:.0f} MB resident\n", PlayTime(frame),
                   entry.scene, entry.objects, entry.heapMegabytes, entry.residentMegabytes);
    }
}

// The result says only whether the button could be pressed. A fault during these four frames still
// gives true, so callers learn of it from their next run of frames.
bool Monkey::Tap(const std::string& button)
{
    if (!hands.Hold(button))
        return false;
    Run(2);
    hands.LetGo(button);
    Run(2);
    return true;
}

void Monkey::Click(const Vec2& pixel)
{
    hands.Point(pixel, true);
    Run(1);
    hands.Point(pixel, false);
    Run(2);
}

// True means that a button was pressed, not that the menu is open.
bool Monkey::OpenMenu()
{
    if (Tap("Menu"))
        return true;
    // A phone has no Start button: the pause button on the screen opens the menu.
    for (const ShownObject& shown : ShownObjects()) {
        if (shown.object->name == "Pause" && shown.Running<Widget>()) {
            Click(shown.rect.Centre());
            return true;
        }
    }
    return false;
}

bool Monkey::ClickPhrase(std::string_view key)
{
    const std::optional<Vec2> where = FindText(Phrase(key));
    if (where)
        Click(*where);
    return where.has_value();
}

// Only the kind is the key of the count, so walks of different lengths add up under one name. The
// place comes from the state that `Watch` last saw.
void Monkey::Note(std::string_view kind, std::string_view detail)
{
    ++counts[std::string(kind)];
    const Vec3 at = VorrelManager::VPosition();
    const std::string where =
        lastState.empty() ? "-" : fmt::format("{} at ({:.0f}, {:.0f}, {:.0f})", lastState, at.x, at.y, at.z);
    std::string line = fmt::format("[{}] {} {}: {}{}{}", PlayTime(frame), Scenes().Active().Name(), where, kind,
                                   detail.empty() ? "" : " ", detail);
    out << line << std::endl; // At once, so that a crash leaves the action that led to it.
    recent.push_back(std::move(line));
    if (recent.size() > recentActions)
        recent.pop_front();
}

// Only the first fault is kept and printed, since later ones may just follow from it. The seed and
// the profile are printed because a replay needs both.
void Monkey::Fail(std::string wrong)
{
    if (fault)
        return;
    fault = wrong;
    fmt::print(out, "\nFAULT at frame {} ({}), seed {}{}: {}\nThe last actions:\n", frame, PlayTime(frame),
               options.seed, options.isPhone ? ", phone" : "", wrong);
    for (const std::string& line : recent)
        out << "  " << line << '\n';
}

// Returns at once if the city is already playable. The limit is measured in frames of `frame`,
// 3600 of them, so only steps that run the game use it up. The longest way back counts successful
// returns only.
bool Monkey::GetBackToPlay()
{
    Note("way-out");
    hands.LetGoOfEverything();
    WayOut way(*this);
    const long start = frame;
    while (!IsPlayableCity()) {
        if (frame - start > long(wayBackLimit * framesPerSecond)) {
            Fail(fmt::format("no way back to a playable city within {:.0f} s: {}", wayBackLimit, way.Situation()));
            return false;
        }
        if (!way.TakeStep())
            return false;
    }
    longestWayBack = std::max(longestWayBack, float(frame - start) / framesPerSecond);
    return true;
}

void Monkey::PrintSummary() const
{
    fmt::print(out, "\n{} the monkey, seed {}, {}: {} of play\n", fault ? "FAULT:" : "Done:", options.seed,
               options.isPhone ? "phone" : "desktop", PlayTime(frame));
    for (const auto& [what, count] : counts)
        fmt::print(out, "  {:<28} {:>6}\n", what, count);
    fmt::print(out, "  longest way back to play      {:>6.1f} s\n", longestWayBack);
    // Lists the warming loads too, although they were not judged.
    for (const LoadLedger::Entry& entry : ledger.Entries())
        fmt::print(out, "  load of {:<20} {:>6} objects {:>6.0f} MB allocated {:>6.0f} MB resident\n", entry.scene,
                   entry.objects, entry.heapMegabytes, entry.residentMegabytes);
}

} // namespace vorrel
