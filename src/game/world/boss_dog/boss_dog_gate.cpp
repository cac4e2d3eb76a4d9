/*
 * Chooses at the arena's entrance between a warning and the fight, by the saved flag ReachedLV_A.
 * The flag is read again at each entry, so one saved while the scene runs counts the next time the
 * deer steps in. The fight path clears active and so runs once, while the warning path leaves it
 * set and can repeat.
 */
#include "game/world/boss_dog/boss_dog_gate.h"

#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/storage/user_data.h"
#include "game/core/save_key_utility.h"
#include "game/player/health/vhitbox.h"
#include "game/ui/ui_animation.h"
#include "game/ui/ui_manager.h"
#include "game/world/cutscenes/city_timeline_manager.h"
#include "game/world/thrill_manager.h"

namespace vorrel {
namespace {

bool HasReachedA()
{
    return SaveStore().Load(SaveKeyUtility::ReachedLV_A, false);
}

} // namespace

void BossDogGate::OnFirstFrame()
{
    DogSetActive(HasReachedA());
}

void BossDogGate::DogSetActive(bool isActive)
{
    if (Dog_Sit)
        Dog_Sit->SetActive(isActive);
}

void BossDogGate::OnTriggerEnter(Collider& other)
{
    if (!active || other.Object().tag != VHitbox::tag)
        return;
    Log("BossDogGate");
    if (HasReachedA()) {
        // Cleared before the cut-scene starts, so that another entry cannot start it or set the
        // level a second time.
        active = false;
        if (CityTimelineManager* cutscenes = CityTimelineManager::Instance())
            cutscenes->PlayTimeline(PlayableType::BossDog);
        if (ThrillManager* meter = ThrillManager::Instance())
            meter->SetDisasterLVOnly(DisasterLevel::A);
        DogSetActive(false);
        return;
    }
    const UIManager* hud = UIManager::Instance();
    UIAnimation* caution = hud ? hud->CautionZone_Dog.Get() : nullptr;
    // A caution that is already showing keeps its own timer, so stepping in and out does not stack
    // timers.
    if (!caution || caution->IsActive())
        return;
    caution->SetActive(true);
    After(Seconds{cautionSeconds}, [caution = Ref<UIAnimation>(*caution)] {
        if (caution)
            caution->SetActive(false);
    });
}

} // namespace vorrel
