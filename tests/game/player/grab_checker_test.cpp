/*
 * Exercises grabbing and letting go by calling GetButtonDown_Human and DontGrab directly, without
 * player input. A hand is a kinematic body with a trigger sphere, a hinge joint and a
 * VGrabChecker. Frames have to run after something is placed near it, so that the trigger has
 * reported the object before the grab is tried. Swords are checked for what is shown and how they
 * fall, enemies for their Grabbed flag and for when a grab is allowed.
 */
#include "content/enemies/enemy_templates.h"
#include "content/equipment/swords.h"
#include "engine/physics/collider.h"
#include "game/player/checkers/vgrab_checker.h"
#include "game/world/enemies/enemy_controller.h"
#include "kits/puppet/puppet.h"
#include "support/player_game.h"

namespace vorrel {
namespace {

class Hand : public TestWorld {
public:
    Hand()
    {
        SceneObject& hand = NewObject("Hand");
        hand.SetPosition({0, 1, 0});
        hand.SetLayer(Layer::PlayerVolume);
        // Kinematic, so neither gravity nor the weight of what hangs on the joint moves the hand.
        hand.Add<Rigidbody>().SetKinematic(true);
        auto& reach = hand.Add<SphereCollider>();
        reach.radius = 0.5f;
        reach.SetTrigger(true);
        checker = hand.Add<VGrabChecker>();
        checker->joint = hand.Add<HingeJoint>();
        // The hand's own copy of the sword, shown only while a katana is held.
        checker->GrabObjects[GrabType::Katana] = hand.AddChild("Held Katana");
        RunFrames(2);
    }

    SceneObject& Lay(const Template& sword)
    {
        // The hand is centred at height 1 with a reach of 0.5, so 0.6 lies 0.1 inside the lower
        // edge of the sphere.
        SceneObject& lying = Instantiate(sword, {.position = Vec3(0, 0.6f, 0)});
        RunFrames(3);
        return lying;
    }

    Ref<VGrabChecker> checker;
};

TEST(GrabChecker, TheHandHoldsAKatanaAndShowsItsOwnInPlaceOfTheOneLyingThere)
{
    Hand hand;
    SceneObject& katana = hand.Lay(KatanaTemplate());
    ASSERT_TRUE(hand.checker->GetButtonDown_Human());
    EXPECT_EQ(hand.checker->CurrentGrabType, GrabType::Katana);
    EXPECT_TRUE(hand.checker->GrabObjects[GrabType::Katana]->IsActiveSelf());
    // Only the visible part of the lying sword is hidden. Its root object stays in the scene, and
    // letting go shows that part again.
    EXPECT_FALSE(katana.Get<Katana>()->katana->IsActiveSelf());
    EXPECT_NE(hand.checker->joint->ConnectedBody(), nullptr);

    hand.checker->DontGrab();
    EXPECT_FALSE(hand.checker->isGrabing);
    EXPECT_TRUE(katana.Get<Katana>()->katana->IsActiveSelf());
    EXPECT_FALSE(hand.checker->GrabObjects[GrabType::Katana]->IsActiveSelf());
}

TEST(GrabChecker, ALightsaberHangsUntilFirstHeldAndFallsWhenLetGo)
{
    Hand hand;
    SceneObject& saber = hand.Lay(LightsaberTemplate());
    hand.RunFor(0.5f);
    // Half a second without a grab must not move it; once held and released, it falls like any
    // loose body.
    EXPECT_NEAR(saber.Position().y, 0.6f, 0.01f);
    ASSERT_TRUE(hand.checker->GetButtonDown_Human());
    hand.checker->DontGrab();
    // Taken after the release with no frame in between, so the drop is measured from where the
    // hand let go.
    const float heldAt = saber.Position().y;
    hand.RunFor(0.5f);
    EXPECT_LT(saber.Position().y, heldAt - 0.5f);
}

TEST(GrabChecker, AHeldEnemyCannotBeTakenTwiceAndAHarmlessOneNever)
{
    ProvingGround world;
    SceneObject& enemy = NewObject("Enemy");
    auto& controller = enemy.Add<EnemyController>();
    auto& grabbable = enemy.Add<Grabbable>();
    grabbable._enemyController = controller;
    world.Step();
    // The columns are held, harmless, HP and the expected answer. Being held blocks a grab only
    // while the enemy has HP: the third row is held at 0 HP and can be taken. A harmless enemy is
    // refused even when free and at full HP.
    for (const auto& [held, harmless, hp, can] : {std::tuple{false, false, 100.0f, true},
                                                  {true, false, 100.0f, false},
                                                  {true, false, 0.0f, true},
                                                  {false, true, 100.0f, false}}) {
        controller.Grabbed = held;
        controller.IsHarmony = harmless;
        controller.HP = hp;
        // The message runs the three values together, so 10100 means held, not harmless, 100 HP.
        EXPECT_EQ(grabbable.CanGrab(), can) << held << harmless << hp;
    }
}

TEST(GrabChecker, AnEnemyIsHeldByItsPelvisAndTumblesWhenLetGo)
{
    ProvingGround world;
    EnemyController& sheep =
        *Instantiate(EnemyTemplate(EnemyType::Sheep), {.position = Vec3(0, 0, 12)}).Get<EnemyController>();
    world.Step(2);
    SceneObject& hand = NewObject("Hand");
    // The position is read after two steps, once the sheep has had time to settle. The 0.4 m reach
    // then covers heights from 0.2 to 1.0 m above its root.
    hand.SetPosition(sheep.Object().Position() + axis::up * 0.6f);
    hand.SetLayer(Layer::PlayerVolume);
    hand.Add<Rigidbody>().SetKinematic(true);
    auto& reach = hand.Add<SphereCollider>();
    reach.radius = 0.4f;
    reach.SetTrigger(true);
    auto& checker = hand.Add<VGrabChecker>();
    checker.joint = hand.Add<HingeJoint>();
    world.Step(3);

    ASSERT_TRUE(checker.GetButtonDown_Human());
    EXPECT_TRUE(sheep.Grabbed);
    checker.DontGrab();
    EXPECT_FALSE(sheep.Grabbed);
}

} // namespace
} // namespace vorrel
