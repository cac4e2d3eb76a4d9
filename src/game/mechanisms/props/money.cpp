#include "game/mechanisms/props/money.h"

#include "game/ui/money_manager.h"

namespace vorrel {

void Money::GetMoney()
{
    // Two contacts in one step would otherwise pay twice.
    if (!IsEnabled())
        return;
    SetEnabled(false);
    if (MoneyManager* counter = MoneyManager::Instance())
        counter->SetMoney(counter->Money() + price);
    MoneyManager::EffectMoney(Object().Position());
    Object().DestroyLater();
}

} // namespace vorrel
