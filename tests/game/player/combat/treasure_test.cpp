/*
 * Plays treasure drops, chest opening and coin collection in a simulated world and judges them by
 * what is left in the scene. The fixture gives an ItemDropManager one ordinary weapon and two rare
 * ones. OpenChestHere then runs a full round: it clears old pick-ups, drops a chest near the
 * player, waits, taps Mount and reads what lies there. Contents are partly random, so the tests
 * assert totals, ranges and permitted results rather than a fixed sequence.
 */
#include "content/equipment/treasure.h"
#include "content/templates/destructible.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/find.h"
#include "engine/storage/user_data.h"
#include "game/core/save_key_utility.h"
#include "game/mechanisms/props/money.h"
#include "game/player/combat/item_drop_manager.h"
#include "game/player/combat/treasure_chest.h"
#include "game/player/equipment/vequip_changer.h"
#include "game/ui/money_manager.h"
#include "kits/modelling/model_builder.h"
#include "support/player_game.h"

#include <nlohmann/json.hpp>

namespace vorrel {
namespace {

using T = VEquipType;

class TreasureHunt : public ProvingGround {
public:
    TreasureHunt()
    {
        drops = NewObject("Item Drops").Add<ItemDropManager>();
        // Template and lists are filled in before the step below, so the manager has them by the
        // time it updates.
        drops->treasure = TreasureTemplate();
        drops->DropEquipList = {T::AK47};
        drops->DropEquipProList = {T::MiniGun, T::GAT01};
        Step();
    }

    static int Count(const std::function<bool(const SceneObject&)>& test, const auto& found)
    {
        // FindAll can still return objects that are waiting to be destroyed, so the doomed ones
        // are left out.
        return int(std::ranges::count_if(found, [&](const auto* component) {
            return !component->Object().IsDoomed() && test(component->Object());
        }));
    }

    static int Chests()
    {
        return Count([](const SceneObject&) { return true; }, FindAll<TreasureChest>());
    }

    static std::vector<VEquipType> Lying()
    {
        std::vector<VEquipType> types;
        for (const VEquipChanger* changer : FindAll<VEquipChanger>()) {
            if (!changer->Object().IsDoomed())
                types.push_back(changer->EquipType);
        }
        return types;
    }

    /// A chest beside the deer, opened with Mount; gives what it held.
    VEquipType OpenChestHere()
    {
        // A pick-up from an earlier round would give Lying a second entry. The changer sits on a
        // child object, so its parent is what has to go.
        for (VEquipChanger* changer : FindAll<VEquipChanger>())
            changer->Object().Parent()->DestroyLater();
        drops->DropTreasure({1.5f, 0.0f, 0.0f});
        RunFor(0.5f);
        Tap("Mount");
        Step(2);
        const std::vector<VEquipType> lying = Lying();
        // Nothing lying there and several things lying there both come back as T::Other.
        return lying.size() == 1 ? lying.front() : T::Other;
    }

    Ref<ItemDropManager> drops;
};

TEST(Treasure, OnlyToughThingsLeaveChestsAndThenTwoTimesInThree)
{
    // At a chance of 2/3, 100 blocks give about 67 chests with a standard deviation near 4.7, so
    // 50 to 83 leaves roughly 3.5 deviations on either side. At durability 0.5 not one chest may
    // appear.
    for (const auto& [durability, least, most] : {std::tuple{1.0f, 50, 83}, {0.5f, 0, 0}}) {
        TreasureHunt game;
        const Template block("Block", [durability](SceneObject& root) {
            root.Add<MeshRenderer>().mesh = ModelBuilder().Box({}, Vec3(1.0f)).Finish();
            root.Add<BoxCollider>().size = Vec3(1.0f);
            MakeDestructible(root, {.durability = durability});
        });
        // The blocks form a 10 by 10 grid at 3 m spacing, from x -15, z 20 for block 0 to x 12, z
        // 47 for block 99, so the unit cubes do not touch.
        for (int i = 0; i < 100; ++i)
            Instantiate(block, {.position = Vec3(float(i % 10) * 3.0f - 15.0f, 40.0f, 20.0f + float(i / 10) * 3.0f)})
                .Get<ObjectHasHealthBar>()
                ->Destroy();
        game.Step();
        EXPECT_GE(TreasureHunt::Chests(), least) << "durability " << durability;
        EXPECT_LE(TreasureHunt::Chests(), most) << "durability " << durability;
    }
}

TEST(Treasure, AChestFallsUprightFacesThePlayerAndMountOpensIt)
{
    TreasureHunt game;
    SceneObject* chest = game.drops->DropTreasure({6, 3, 6});
    ASSERT_NE(chest, nullptr);
    game.RunFor(1.5f);
    EXPECT_NEAR(chest->Position().y, 0.0f, 0.05f) << "it lands";
    EXPECT_THAT(chest->Up(), IsNear(axis::up, 0.01f));
    // The way from (6, 6) back to the origin is (-1, -1), about (-0.71, -0.71) once normalized.
    EXPECT_THAT(chest->Forward(), IsNear(Normalized(Vec3(-1, 0, -1)), 0.05f));

    game.Tap("Mount");
    game.Step(2);
    EXPECT_TRUE(TreasureHunt::Lying().empty()) << "too far away to open";

    std::map<VEquipType, int> given;
    for (int i = 0; i < 24; ++i)
        ++given[game.OpenChestHere()];
    EXPECT_EQ(TreasureHunt::Chests(), 1) << "only the far one is left";
    // One T::Other would leave the sum short of 24. With the two checks below, at least 13 chests
    // must hold the gun and between 1 and 11 a key.
    EXPECT_EQ(given[T::AK47] + given[T::Key], 24);
    EXPECT_GT(given[T::Key], 0);
    EXPECT_GT(given[T::AK47], given[T::Key]);
}

TEST(Treasure, AfterTheVideoEachRareWeaponComesOnceAndThenKeys)
{
    TreasureHunt game;
    std::vector<VEquipType> given;
    for (int i = 0; i < 3; ++i) {
        // Requested anew for every chest. The rare list has two weapons, so the third chest finds
        // both already given.
        game.drops->isEquipPro = true;
        given.push_back(game.OpenChestHere());
    }
    EXPECT_EQ(std::ranges::count(given, T::MiniGun), 1);
    EXPECT_EQ(std::ranges::count(given, T::GAT01), 1);
    EXPECT_EQ(given.back(), T::Key);
    // One entry for each rare weapon; the key adds none.
    EXPECT_EQ(SaveStore().FindJson(SaveKeyUtility::UnlockedItemIndex)->size(), 2u);
}

TEST(Treasure, AnEmptyDropListGivesOnlyKeysOrNothing)
{
    TreasureHunt game;
    game.drops->DropEquipList.clear();
    for (int i = 0; i < 12; ++i) {
        const VEquipType given = game.OpenChestHere();
        EXPECT_TRUE(given == T::Key || given == T::Other);
    }
}

TEST(Coins, EachPaysOnceAndScattersInCoinsOfAHundred)
{
    TreasureHunt game;
    MoneyManager& counter = *MoneyManager::Instance();
    SceneObject& coin = Instantiate(CoinTemplate(), {.position = Vec3()});
    // The price is set before a step runs, so no contact can pay the template's own amount.
    coin.Get<Money>()->price = 7;
    coin.Get<Money>()->GetMoney(); // A second contact in the same step.
    game.Step(2);
    EXPECT_EQ(counter.Money(), 7);

    MoneyManager::SpawnMoney(250, {20, 0, 0});
    game.Step();
    std::vector<int> prices;
    // Positions are copied out first because the coins disappear while they are being collected.
    std::vector<Vec3> places;
    for (const Money* spawned : FindAll<Money>()) {
        prices.push_back(spawned->price);
        places.push_back(spawned->Object().Position());
    }
    EXPECT_THAT(prices, testing::UnorderedElementsAre(100, 100, 50));
    for (const Vec3& place : places) {
        game.Teleport(Horizontal(place));
        game.Step(3);
    }
    // 7 from the first coin plus the 250 that were scattered.
    EXPECT_EQ(counter.Money(), 257);
    EXPECT_TRUE(FindAll<Money>().empty());
}

} // namespace
} // namespace vorrel
