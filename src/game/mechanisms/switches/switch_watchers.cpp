/*
 * Polls plates about once a second and starts a cut-scene when the needed ones are down. Both
 * watchers share TimeToLook for the pace and use FinishedTimeline as the latch that ends the
 * polling. The outcome is saved before the cut-scene plays, and OnFirstFrame reads it back, so
 * that a later load shows the portal or the robot from the start.
 */
#include "game/mechanisms/switches/switch_watchers.h"

#include "engine/render/mesh_renderer.h"
#include "engine/storage/user_data.h"
#include "engine/time/clock.h"
#include "game/core/save_key_utility.h"
#include "game/mechanisms/switches/switch.h"
#include "game/world/cutscenes/city_timeline_manager.h"
#include "game/world/era_manager.h"

namespace vorrel::plates {
namespace {

/// Seconds between two looks at the plates.
constexpr float checkInterval = 1;

/// Real seconds between the last plate going down and the portal's cut-scene.
constexpr RealSeconds portalPause{0.5f};

bool IsDown(const Ref<Switch>& plate)
{
    // An unset plate counts as up, so a missing one keeps its watcher from firing.
    return plate && plate->IsPressed();
}

void Light(const std::vector<Ref<MeshRenderer>>& cables, const std::shared_ptr<Material>& material)
{
    for (const Ref<MeshRenderer>& cable : cables) {
        if (cable)
            cable->material = material;
    }
}

/// Counts the interval down by the frame's time; true when it has run out, and then it starts again.
bool TimeToLook(float& timeleft)
{
    timeleft -= Time().Delta();
    if (timeleft > 0)
        return false;
    // The full interval is set again and any overshoot dropped, so one long frame causes one look,
    // not several.
    timeleft = checkInterval;
    return true;
}

} // namespace

void SwitchTimeTravel::OnFirstFrame()
{
    if (EraManager::CurrentEra() == EraType::Future || SaveStore().Load(SaveKeyUtility::TimeTravelOpened, false))
        OpenSimple();
}

void SwitchTimeTravel::OpenSimple()
{
    if (portal)
        portal->SetActive(true);
    // Set here as well, so that UpdateMe neither relights the cables nor plays the opening again.
    FinishedTimeline = true;
    Light(Cable_Dog, on);
    Light(Cable_Deer, on);
    for (const Ref<Switch>& plate : {switch_Deer, switch_Dog}) {
        if (plate)
            plate->AlreadyPressed();
    }
}

void SwitchTimeTravel::UpdateMe()
{
    if (FinishedTimeline || !TimeToLook(timeleft))
        return;
    Light(Cable_Dog, IsDown(switch_Dog) ? on : off);
    Light(Cable_Deer, IsDown(switch_Deer) ? on : off);
    if (IsDown(switch_Deer) && IsDown(switch_Dog))
        StartRoutine(OpenPortal());
}

Routine SwitchTimeTravel::OpenPortal()
{
    // Set before the wait, so that UpdateMe cannot start a second routine while this one is
    // paused.
    FinishedTimeline = true;
    SaveStore().Save(SaveKeyUtility::TimeTravelOpened, true);
    co_await portalPause;
    if (CityTimelineManager* cutscenes = CityTimelineManager::Instance())
        cutscenes->PlayTimeline(PlayableType::TimeTravel);
    // Outside the cut-scene check, so the portal appears even when there is no timeline manager.
    if (portal)
        portal->SetActive(true);
}

void SwitchCallRobo::OnFirstFrame()
{
    RoboSpawn(SaveStore().Load(SaveKeyUtility::Robo, false));
}

void SwitchCallRobo::RoboSpawn(bool active)
{
    if (robo)
        robo->SetActive(active);
}

void SwitchCallRobo::UpdateMe()
{
    if (FinishedTimeline || !TimeToLook(timeleft))
        return;
    if (std::ranges::all_of(Switches, IsDown))
        RoboTimelineStart();
}

void SwitchCallRobo::RoboTimelineStart()
{
    FinishedTimeline = true;
    SaveStore().Save(SaveKeyUtility::Robo, true);
    if (CityTimelineManager* cutscenes = CityTimelineManager::Instance())
        cutscenes->PlayTimeline(PlayableType::Robo);
}

} // namespace vorrel::plates
