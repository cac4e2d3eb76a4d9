/*
 * Picks which of three groups of signs is shown by polling the plates and the portal instead of
 * waiting for events. UpdateMe works out three flags on each look and hands them to Show, which
 * sets all three groups together, so no group keeps a stale state. OnFirstFrame hides everything
 * until the first look.
 */
#include "game/mechanisms/switches/portal_guide.h"

#include "engine/scene/find.h"
#include "engine/time/clock.h"
#include "game/mechanisms/switches/switch.h"
#include "game/mechanisms/switches/switch_watchers.h"

#include <algorithm>

namespace vorrel::plates {
namespace {

bool IsDown(const Ref<Switch>& plate)
{
    return plate && plate->IsPressed();
}

bool DogLiesAbout()
{
    return std::ranges::any_of(FindAll<SwitchKey>(),
                               [](const SwitchKey* key) { return key->KeyType == SwitchKeyType::Dog; });
}

void SetActive(const std::vector<Ref<SceneObject>>& signs, bool isShown)
{
    for (const Ref<SceneObject>& sign : signs) {
        if (sign)
            sign->SetActive(isShown);
    }
}

} // namespace

void PortalGuide::OnFirstFrame()
{
    Show(false, false, false);
}

void PortalGuide::UpdateMe()
{
    // The countdown starts at 0, so the first update already looks; later looks come about
    // lookInterval seconds apart.
    timeleft -= Time().Delta();
    if (timeleft > 0)
        return;
    timeleft = lookInterval;
    if (!portal)
        return Show(false, false, false);
    // Opened, it waits for its cut-scene before the opening shows.
    if (portal->FinishedTimeline)
        return Show(false, false, portal->portal && portal->portal->IsActiveSelf());
    const bool isDogDown = IsDown(portal->switch_Dog);
    Show(!isDogDown && DogLiesAbout(), isDogDown && !IsDown(portal->switch_Deer), false);
}

void PortalGuide::Show(bool dogPlate, bool deerPlate, bool isOpen) const
{
    SetActive(dogPlateSigns, dogPlate);
    SetActive(deerPlateSigns, deerPlate);
    SetActive(portalSigns, isOpen);
}

} // namespace vorrel::plates
