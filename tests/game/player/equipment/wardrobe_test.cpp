/*
 * Puts equipment on and takes it off through the same Mount button a player uses, then checks the
 * worn list, the pick-ups on the ground and how attacks behave. A tap takes the pick-up the deer
 * stands in, while holding the button drops worn items one after another, newest first. Because
 * one button does both, the tests control where the deer stands before they hold it.
 * CurrentEquipTypes runs from oldest to newest, so comparisons against it check order as well as
 * content.
 */
#include "content/equipment/equipment_templates.h"
#include "content/templates/destructible.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/find.h"
#include "engine/storage/user_data.h"
#include "game/core/save_key_utility.h"
#include "game/player/combat/projectile_manager.h"
#include "game/player/equipment/chain_saw.h"
#include "game/player/equipment/vequip_changer.h"
#include "game/player/equipment/vequip_checker.h"
#include "game/player/equipment/vequipment.h"
#include "kits/modelling/model_builder.h"
#include "support/player_game.h"

#include <nlohmann/json.hpp>

namespace vorrel {
namespace {

using T = VEquipType;

// The inherited constructors let a test pass in settings such as a prepared save, which the last
// but one test relies on.
class Wardrobe : public ProvingGround {
public:
    using ProvingGround::ProvingGround;

    VEquipChecker& Checker() const { return *Hub().VEquipCheckerScript; }
    const std::vector<VEquipType>& Worn() const { return Checker().CurrentEquipTypes; }

    /// Lays the pick-up where the deer stands and takes it.
    void TakeHere(VEquipType type)
    {
        Instantiate(PickUpTemplate(type), {.position = Horizontal(Position())});
        // The short run lets the overlap with the new pick-up register before the button goes
        // down.
        RunFor(0.1f);
        Tap("Mount");
        Step(2);
    }

    // A drop takes about a second of holding: the tests use 1.1 s to lose one item and 2.1 s to
    // lose two.
    void HoldMount(float seconds)
    {
        Press("Mount");
        RunFor(seconds);
        Release("Mount");
        Step(2);
    }

    int PickUpsLying(VEquipType type) const
    {
        int count = 0;
        // Each match adds 1, since the condition is a bool. Pick-ups already taken but not yet
        // removed are doomed and do not count.
        for (VEquipChanger* changer : FindAll<VEquipChanger>())
            count += changer->EquipType == type && !changer->Object().IsDoomed();
        return count;
    }

    /// A target too tough to break, standing in the line of sight.
    ObjectHasHealthBar& Target(const Vec3& centre, float size = 1.5f)
    {
        const Template block("Target", [size](SceneObject& root) {
            root.Add<MeshRenderer>().mesh = ModelBuilder().Box({}, Vec3(size)).Finish();
            root.Add<BoxCollider>().size = Vec3(size);
            MakeDestructible(root, {.durability = 1000.0f});
        });
        return *Instantiate(block, {.position = centre}).Get<ObjectHasHealthBar>();
    }
};

TEST(WardrobeTest, TakesWhatItStandsInAndDropsTheNewestWhileMountIsHeld)
{
    Wardrobe game;
    game.TakeHere(T::AK47);
    game.TakeHere(T::Boots);
    EXPECT_EQ(game.Worn(), (std::vector{T::AK47, T::Boots}));
    EXPECT_EQ(game.PickUpsLying(T::AK47), 0);
    EXPECT_TRUE(game.Checker().Item(T::AK47)->Object().IsActive());

    // The press that took something drops nothing, however long it is held.
    Instantiate(PickUpTemplate(T::SG01), {.position = Horizontal(game.Position())});
    game.RunFor(0.1f);
    // 1.5 s would be long enough for a drop, yet the list must grow to three.
    game.HoldMount(1.5f);
    EXPECT_EQ(game.Worn(), (std::vector{T::AK47, T::Boots, T::SG01}));

    game.HoldMount(1.1f);
    EXPECT_EQ(game.Worn(), (std::vector{T::AK47, T::Boots}));
    // The checker keeps the item's object after the drop and only switches it off; what lies on
    // the ground is a separate pick-up.
    EXPECT_FALSE(game.Checker().Item(T::SG01)->Object().IsActiveSelf());
    EXPECT_EQ(game.PickUpsLying(T::SG01), 1);

    // Standing on what was dropped, Mount would take it back.
    game.Teleport({6, 0, 0});
    game.Step(3);
    game.HoldMount(2.1f);
    EXPECT_TRUE(game.Worn().empty());
    EXPECT_EQ(game.PickUpsLying(T::Boots), 1);
    EXPECT_EQ(game.PickUpsLying(T::AK47), 1);
}

TEST(WardrobeTest, ASecondOfAKindMovesItToTheEndAndIsWornOnce)
{
    Wardrobe game;
    game.TakeHere(T::AK47);
    game.TakeHere(T::Boots);
    game.TakeHere(T::AK47);
    // The place in the list matters because holding Mount drops the last entry first: the AK47
    // would now go before the boots.
    EXPECT_EQ(game.Worn(), (std::vector{T::Boots, T::AK47}));
}

TEST(WardrobeTest, AGunTakesTheAttackFromTheDeerAndShootsWhereTheNeckAims)
{
    Wardrobe game;
    ObjectHasHealthBar& target = game.Target({0, 1.5f, 14});
    game.Aim(target.Object().Position());
    game.TakeHere(T::DesertEagle);
    // Wearing a gun hides the antlers; the boots in the next test leave them showing.
    EXPECT_FALSE(game.Checker().AntlersParent->IsActiveSelf());

    game.Press("Attack");
    game.RunFor(1.0f);
    // Read while Attack is still down, since after the release a false value would say nothing
    // about the gun.
    EXPECT_FALSE(game.Hub().Animator_Normal->GetBool("IsAttacking"));
    game.Release("Attack");
    EXPECT_LT(target.HP, 100.0f) << "no shot reached the aim";
}

TEST(WardrobeTest, WithoutAGunTheDeerKicksAndKeepsItsAntlers)
{
    Wardrobe game;
    game.TakeHere(T::Boots);
    EXPECT_TRUE(game.Checker().AntlersParent->IsActiveSelf());
    game.Press("Attack");
    game.Step(3);
    EXPECT_TRUE(game.Hub().Animator_Normal->GetBool("IsAttacking"));
}

TEST(WardrobeTest, AGunDroppedWhileFiringIsQuietWhenTakenAgain)
{
    Wardrobe game;
    game.TakeHere(T::AK47);
    game.Press("Attack");
    game.Step(5);
    // Attack stays pressed through the whole drop and is released only when the gun is already
    // off, so the worn gun does not see the release.
    game.HoldMount(1.1f);
    game.Release("Attack");
    game.Step(2);
    ASSERT_TRUE(game.Worn().empty());

    game.Tap("Mount"); // It lies where the deer stands.
    game.Step(2);
    ASSERT_EQ(game.Worn(), std::vector{T::AK47});
    // Attack is up from here on, so a higher count after one second could only come from firing
    // left over from before the drop.
    const int before = ProjectileManager::ProjectileCount();
    game.RunFor(1.0f);
    EXPECT_EQ(ProjectileManager::ProjectileCount(), before);
}

TEST(WardrobeTest, TheSavedListIsWornAgainWithoutWhatThePlayerLacks)
{
    // The save is in place before the game starts. 3 is the AK47 and 12 the boots, while 999
    // matches nothing that can be worn and is skipped.
    Wardrobe game({.saved = {{SaveKeyUtility::EquipedItemIndex, "[3, 999, 12]"}}});
    EXPECT_EQ(game.Worn(), (std::vector{T::AK47, T::Boots}));

    game.Checker().SaveEquip();
    // Saving writes the worn list, so 999 is gone from the store too. A braced list of numbers
    // becomes a JSON array.
    EXPECT_EQ(*SaveStore().FindJson(SaveKeyUtility::EquipedItemIndex), nlohmann::json({3, 12}));
    EXPECT_TRUE(VEquipChecker::IsSavedEquipedItemIndex());
}

TEST(WardrobeTest, AThingDestroyedInTheSawsTeethDoesNotJamIt)
{
    Wardrobe game;
    game.TakeHere(T::Chainsaw);
    const auto& saw = *game.Checker().Item(T::Chainsaw)->Object().Get<ChainSaw_Controller>();
    // A 1 m cube centred 1.8 m ahead spans z 1.3 to 2.3, within reach of the saw.
    ObjectHasHealthBar& first = game.Target({0, 1.3f, 1.8f}, 1.0f);
    game.Press("Attack");
    ASSERT_TRUE(game.RunUntil([&] { return saw.IsCutting(); }, 2.0f));
    // The target goes away in mid-cut with Attack still down, so the saw has to notice the loss
    // without a new press or release.
    first.Object().DestroyLater();
    game.RunFor(0.3f);
    EXPECT_FALSE(saw.IsCutting());

    // Same place, same press: cutting must start again although Attack has been held since the
    // first target.
    ObjectHasHealthBar& second = game.Target({0, 1.3f, 1.8f}, 1.0f);
    EXPECT_TRUE(game.RunUntil([&] { return saw.IsCutting(); }, 2.0f));
    EXPECT_LT(second.HP, 100.0f);
}

} // namespace
} // namespace vorrel
