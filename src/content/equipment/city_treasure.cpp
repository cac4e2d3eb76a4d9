#include "content/equipment/city_treasure.h"

#include "content/city/city_places.h"
#include "content/equipment/equipment_templates.h"
#include "content/equipment/swords.h"
#include "content/equipment/treasure.h"
#include "game/player/combat/item_drop_manager.h"

namespace vorrel {
namespace {

using T = VEquipType;

/// What the showing rooms hold, floor by floor.
constexpr VEquipType showingPrizes[] = {T::FlightUnit, T::Boots, T::LA, T::Fish};

void AddItemDrops(Scene& scene)
{
    auto& drops = scene.Add("Item Drops").Add<ItemDropManager>();
    drops.treasure = TreasureTemplate();
    drops.DropEquipList = {T::DesertEagle,   T::AK47,     T::Remington, T::Grenade,   T::RabbitGun,
                           T::SubMachineGun, T::Revolver, T::P01,       T::SG01,      T::DMR01,
                           T::SMG02,         T::Chainsaw, T::Juke,      T::ChinaHead, T::ChinaHip};
    drops.DropEquipProList = {T::MiniGun, T::Rpg,  T::RocketPods, T::GLA01,    T::GAT01,
                              T::LMG01,   T::FT01, T::EG01,       T::MaxPower, T::NoDamage};
    drops.prefab_katana = KatanaTemplate();
    drops.prefab_lightSaber = LightsaberTemplate();
}

void PlaceCoins(const Vec3& from, const Vec3& to, int count)
{
    for (int i = 0; i < count; ++i)
        Instantiate(CoinTemplate(), {.position = Lerp(from, to, float(i) / float(count - 1))});
}

} // namespace

void PlaceCityEquipment(Scene& scene)
{
    AddItemDrops(scene);
    const city::Place& plinth = city::place::firstWeapon;
    Instantiate(PickUpTemplate(T::DesertEagle), {.position = plinth.position, .rotation = plinth.Rotation()});
    for (std::size_t floor = 0; floor < std::size(showingPrizes); ++floor) {
        const city::Place& room = city::place::showingRooms[floor];
        Instantiate(PickUpTemplate(showingPrizes[floor]), {.position = room.position, .rotation = room.Rotation()});
    }
    // The swords wait for the human: one by the sumo ring, one hanging over the school's lunch spot.
    Instantiate(KatanaTemplate(), {.position = city::place::sumoRing.Offset({4.5f, 0, 0}).position});
    Instantiate(LightsaberTemplate(), {.position = city::place::lunchSpot.position + Vec3(0, 1.0f, 0)});
    // A trail up the avenue from the square, and a ring round the fountain's benches.
    PlaceCoins({0, 0, 24}, {0, 0, 44}, 9);
    PlaceCoins({-6, 0, -2}, {6, 0, -2}, 5);
}

} // namespace vorrel
