/*
 * Remembers the chest trigger the player stands in and opens it on a press, either at once or by
 * way of the ad pop-up. Entering sets both references and leaving clears only the current one, so
 * TreasureOpen still knows its chest if the player walks off before answering.
 */
#include "game/player/checkers/vtreasure_checker.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/player/combat/item_drop_manager.h"
#include "game/player/vorrel_manager.h"
#include "game/services/ad_manager.h"
#include "game/ui/touch/touch_button_manager.h"

namespace vorrel {

bool VTreasureChecker::CanOpen() const
{
    return currentTreasureTriggerObj && VorrelManager::StateIsNormalOrHuman();
}

void VTreasureChecker::UpdateMe()
{
    if (TouchButtonManager* touch = TouchButtonManager::Instance())
        touch->ButtonSetActive_Action(CanOpen(), TouchButtonManager::Treasure);
}

void VTreasureChecker::OnTriggerEnter(Collider& other)
{
    if (other.Object().tag != treasureTag)
        return;
    currentTreasureTriggerObj = other.Object();
    lastTreasureTriggerObj = other.Object();
}

void VTreasureChecker::OnTriggerExit(Collider& other)
{
    // Leaving an earlier chest's trigger does not withdraw the one entered since.
    if (currentTreasureTriggerObj.Get() == &other.Object())
        currentTreasureTriggerObj = nullptr;
}

bool VTreasureChecker::GetButtonDown_Mount()
{
    if (!CanOpen())
        return false;
    // The pop-up asks whether to watch a video for a better prize, and opens the chest after the answer. A scene
    // without it opens the chest with its plain content at once.
    if (AdManager* ads = AdManager::Instance())
        ads->ShowPopupCheck();
    else
        TreasureOpen();
    return true;
}

void VTreasureChecker::TreasureOpen()
{
    ItemDropManager* drops = ItemDropManager::Instance();
    Vec3 where;
    if (lastTreasureTriggerObj) {
        where = lastTreasureTriggerObj->Position();
        // The parent goes, if there is one, so that the whole chest disappears and not just its
        // trigger. The position was read beforehand.
        SceneObject& trigger = *lastTreasureTriggerObj;
        (trigger.Parent() ? *trigger.Parent() : trigger).DestroyLater();
        lastTreasureTriggerObj = nullptr;
        // Makes CanOpen false at once, without waiting for a trigger exit.
        currentTreasureTriggerObj = nullptr;
    } else if (const Camera* camera = Camera::Main()) {
        where = camera->Object().Position();
    }
    if (drops)
        drops->DropNewWeapon(where);
}

} // namespace vorrel
