/*
 * Lends health bars from a fixed pool to whatever is hit. DisplayHealthBar hands the damage to the
 * floating texts and the health to Show, which finds or takes a slot and starts its CountDown;
 * that ends in Hide, which frees the slot. A slot is taken while its root is active. The pool is
 * filled on the first frame and must not grow later, because each running CountDown holds a
 * reference into it.
 */
#include "game/ui/health_bar_manager.h"

#include "engine/time/clock.h"
#include "kits/health_bar/screen_follower.h"
#include "kits/health_bar/short_number.h"

namespace vorrel {

void HealthBarManager::DisplayHealthBar(SceneObject& target, int hp, float damage, bool)
{
    HealthBarManager* manager = Instance();
    if (!manager)
        return;
    if (damage >= 0.0f)
        manager->damageTextManager->Add(ShortNumber(damage), target, "default");
    // Show may fall back on the first slot, which an empty pool lacks.
    if (!manager->pool.empty())
        manager->Show(target, hp);
}

void HealthBarManager::OnFirstFrame()
{
    for (int i = 0; i < objectPoolLength; ++i) {
        SceneObject& bar = Instantiate(healthBarTemplate, {.parent = &Object()});
        bar.name = "HealthBar";
        bar.Get<ScreenFollower>()->keepClearOf = keepClearOf;
        bar.SetActive(false);
        pool.push_back({bar, bar.GetInChildren<HealthBar>()});
    }
}

void HealthBarManager::Show(SceneObject& target, int hp)
{
    auto slot = std::ranges::find_if(
        pool, [&](const Slot& used) { return used.IsShowing() && used.currentDisplayTarget.Get() == &target; });
    const bool isNewTarget = slot == pool.end();
    // Nothing left to show: the owner is down, so its bar goes at once instead of standing empty over the body.
    if (hp <= 0) {
        if (!isNewTarget)
            Hide(*slot);
        return;
    }
    if (isNewTarget)
        slot = std::ranges::find_if_not(pool, &Slot::IsShowing);
    // With every bar in use, the first slot is taken from its target.
    if (slot == pool.end()) {
        Log("HealthBarのプールサイズが足りていません");
        slot = pool.begin();
    }

    // A repeated hit only refills the time that the running count-down reads: with 0.2 seconds, a
    // hit at 0.1 keeps the bar until about 0.3.
    slot->displayTimeCounter = displayTime;
    slot->bar->SetValue(hp);
    if (isNewTarget) {
        slot->root->SetActive(true);
        slot->root->Get<ScreenFollower>()->Follow(target);
        slot->currentDisplayTarget = target;
        slot->countDown.Stop(); // A slot given up from a full pool keeps a single count-down.
        slot->countDown = StartRoutine(CountDown(*slot));
    }
}

Routine HealthBarManager::CountDown(Slot& slot)
{
    while (slot.displayTimeCounter > 0.0f) {
        co_await NextFrame{};
        slot.displayTimeCounter -= Time().Delta();
    }
    Hide(slot);
}

void HealthBarManager::Hide(Slot& slot)
{
    slot.countDown.Stop();
    slot.displayTimeCounter = 0.0f;
    slot.bar->SetValue(HealthBar::full);
    slot.root->SetActive(false);
    slot.currentDisplayTarget = nullptr;
}

} // namespace vorrel
