/*
 * Holds the amount of money, lets the displayed number catch up with it frame by frame, and spawns
 * coins and their effect. SetMoney changes only the real amount; UpdateMe moves the shown one. The
 * static functions work through the first instance created and do nothing without it.
 */
#include "game/ui/money_manager.h"

#include "engine/scene/world.h"
#include "game/audio/sound_manager.h"
#include "game/mechanisms/props/money.h"
#include "kits/tween/tweens.h"

namespace vorrel {
namespace {

constexpr int largeStep = 10;
constexpr int largestCoin = 100;
constexpr float scatterReach = 2.0f;
constexpr float dropHeight = 0.5f;
constexpr Vec3 iconPunch{0.7f};
constexpr float punchTime = 0.1f;

} // namespace

void MoneyManager::SetMoney(int amount)
{
    // Replaces the total; a caller that wants to add must pass the sum.
    money = amount;
    SoundManager::PlaySound(sound);
    SceneObject& icon = *moneyIcon;
    tween::PunchScale(icon, iconPunch, punchTime, 1, 0.0f).OnComplete([&icon] { icon.SetLocalScale(Vec3(1.0f)); });
}

void MoneyManager::EffectMoney(const Vec3& position)
{
    if (!instance || !instance->moneyEffect)
        return;
    instance->moneyEffect->Object().SetPosition(position);
    instance->moneyEffect->Play();
}

void MoneyManager::SpawnMoney(int price, const Vec3& position)
{
    if (!instance || !instance->moneyPregab)
        return;
    // Splits the price into coins of at most 100: 250 gives 100, 100 and 50. Zero or less spawns
    // none.
    for (; price > 0; price -= largestCoin) {
        const Vec3 offset{Random().Range(-scatterReach, scatterReach), dropHeight,
                          Random().Range(-scatterReach, scatterReach)};
        Instantiate(instance->moneyPregab, {position + offset, Quat()}).Get<vorrel::Money>()->price =
            std::min(price, largestCoin);
    }
}

void MoneyManager::UpdateMe()
{
    // Steps of ten are taken only while more than ten is missing, so the count never overshoots:
    // from 0 to 25 it goes 10, 20, then 21 up to 25.
    if (moneyDisp < money - largeStep)
        moneyDisp += largeStep;
    else if (moneyDisp < money)
        ++moneyDisp;
    moneyDisplay->text = std::to_string(moneyDisp);
}

void MoneyManager::OnCreated()
{
    if (instance)
        Object().DestroyLater();
    else
        instance = this;
}

} // namespace vorrel
