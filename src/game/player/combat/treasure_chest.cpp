/*
 * Picks one random pair of meshes for a chest when it is created, and collects the Money found on
 * or above whatever enters the player's trigger.
 */
#include "game/player/combat/treasure_chest.h"

#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "game/mechanisms/props/money.h"

namespace vorrel {

void TreasureChest::OnCreated()
{
    // The shorter list sets the limit, so both have the chosen entry: 3 bottoms and 2 tops give
    // two looks.
    const std::size_t looks = std::min(ButtomList.size(), TopList.size());
    if (looks == 0 || !chestButtom || !chestTop)
        return;
    const std::size_t look = std::size_t(Random().Range(0, int(looks)));
    chestButtom->mesh = ButtomList[look];
    chestTop->mesh = TopList[look];
}

void GetItemCollider::OnTriggerEnter(Collider& other)
{
    if (auto* coin = other.Object().GetInParents<Money>())
        coin->GetMoney();
}

} // namespace vorrel
