/*
 * Plays the power works through its three sources of power: a capstan pushed by sheep and two
 * wheels run by hamsters. The tests let the deer kick the animals off, then read the plant's power
 * count, the material of the cables and, once all three are out, the glow and the monkey.
 * KickOffEverySheep is shared by two tests and repeats a kick until the sheep has left the
 * capstan. One test stops the capstan by hand instead, to see whether a bar blocks the deer.
 */
#include "content/city/city_places.h"
#include "engine/scene/find.h"
#include "game/core/constant_scriptable.h"
#include "game/mechanisms/props/slave_rotator.h"
#include "game/world/destructibles/hamster_has_health_bar.h"
#include "game/world/destructibles/power_plant.h"
#include "game/world/enemies/enemy_controller.h"
#include "kits/auto_rotate/auto_rotate.h"
#include "kits/behaviour_graph/behaviour_graph.h"
#include "support/player_game.h"

namespace vorrel {
namespace {

/// The deer walks up to each sheep in turn and kicks it off its bar.
void KickOffEverySheep(PlayerGame& game, const SlaveRotator& capstan)
{
    // The sheep are listed before the first kick, because one that is knocked off leaves the
    // parent whose children are being read.
    std::vector<EnemyController*> sheep;
    for (SceneObject* child : capstan.SlaveParent->Children())
        sheep.push_back(child->Get<EnemyController>());
    for (EnemyController* pusher : sheep) {
        const bool knockedOff = game.RunUntil(
            [&] {
                // A changed parent is the sign of success. It is tested before the next kick, so a
                // sheep that is already off is not struck again.
                if (pusher->Object().Parent() != capstan.SlaveParent.Get())
                    return true;
                const Vec3 at = pusher->Object().Position();
                // A point 1.2 m further out from the hub than the sheep. It is worked out again on
                // every try, since the sheep keeps walking round.
                const Vec3 out = Normalized(at - capstan.Object().Position()) * 1.2f;
                game.Teleport(at + out);
                game.Aim(at + Vec3(0, 0.5f, 0));
                game.Tap("Attack");
                return false;
            },
            8.0f);
        // Ends the helper at the first sheep that holds on for 8 s; the ones after it are then not
        // tried.
        ASSERT_TRUE(knockedOff);
        EXPECT_FALSE(pusher->IsPushing());
    }
}

TEST(WorksCapstan, TheSheepWalkItRoundUntilTheDeerKicksThemOffAndItsCableGoesDark)
{
    PlayerGame game;
    game.RunFor(1.0f);
    SlaveRotator& capstan = *FindFirst<SlaveRotator>();
    const PowerPlant& plant = *PowerPlant::Instance();
    std::vector<EnemyController*> sheep;
    for (SceneObject* child : capstan.SlaveParent->Children())
        sheep.push_back(child->Get<EnemyController>());
    ASSERT_EQ(sheep.size(), 3u);
    for (EnemyController* pusher : sheep)
        EXPECT_TRUE(pusher->IsPushing());

    // Taken as a copy, so that the walk of the next second can be measured against it.
    const Vec3 before = sheep.front()->Object().Position();
    game.RunFor(1.0f);
    EXPECT_GT(Distance(sheep.front()->Object().Position(), before), 0.3f) << "they walk it round";
    EXPECT_FALSE(capstan.isStoped);

    KickOffEverySheep(game, capstan);
    game.RunFor(0.2f);
    EXPECT_TRUE(capstan.isStoped);
    // One of the three sources is out, which leaves two.
    EXPECT_EQ(plant.powerCount, 2);
    for (const Ref<MeshRenderer>& cable : capstan.Cables)
        EXPECT_EQ(cable->material, plant.CableOFF);

    // Leaves time to fall and get up before the state is read.
    game.RunFor(6.0f);
    for (EnemyController* pusher : sheep)
        EXPECT_NE(pusher->behaviourGraph->CurrentState(), "Push") << "up from its fall, it fights";
}

TEST(WorksCapstan, ItsBarsHoldBackTheDeer)
{
    PlayerGame game;
    game.RunFor(1.0f);
    SlaveRotator& capstan = *FindFirst<SlaveRotator>();
    capstan.isStoped = true; // So that the bar waits for the deer.
    const SceneObject* bar = capstan.Object().FindChild("Bar");
    ASSERT_TRUE(bar);
    // The bar's place seen from above, at the height of the capstan's own origin, so the deer
    // starts at that level and not at the bar's.
    const Vec3 middle = Horizontal(bar->Position()) + Vec3(0, capstan.Object().Position().y, 0);
    const Vec3 across = bar->Right();
    // Starts 3 m to one side and heads for a point 3 m beyond the bar, so that without a bar the
    // deer would be led straight across.
    game.Teleport(middle + across * 3.0f);
    for (int frame = 0; frame < 120; ++frame) {
        game.Aim(middle - across * 3.0f + Vec3(0, 0.5f, 0));
        game.SetLeftStick({0, 1});
        game.Step();
    }
    game.SetLeftStick({0, 0});
    // The dot product is the signed distance from the bar: 3 at the start, zero at its middle and
    // negative beyond. Together the two limits demand that the deer came close and stayed on its
    // side.
    EXPECT_GT(Dot(game.Position() - middle, across), 0.1f) << "the deer walked through the bar";
    EXPECT_LT(Dot(game.Position() - middle, across), 1.5f) << "it never reached the bar";
}

TEST(WorksPower, KnockingOutBothHamstersAndTheCapstanDarkensThePlantAndBringsOutTheMonkey)
{
    PlayerGame game;
    game.RunFor(1.0f);
    const PowerPlant& plant = *PowerPlant::Instance();
    ASSERT_TRUE(plant.Saru);
    EXPECT_FALSE(plant.Saru->IsActive()) << "the monkey waits for the dark";
    const std::vector<HamsterHasHealthBar*> hamsters = FindAll<HamsterHasHealthBar>();
    ASSERT_EQ(hamsters.size(), 2u);
    for (HamsterHasHealthBar* hamster : hamsters) {
        const Ref<SceneObject> wheel = hamster->autoRotate->Object();
        const bool knockedOut = game.RunUntil(
            [&] {
                if (hamster->HasBreak())
                    return true;
                const Vec3 at = hamster->Object().Position();
                // Stands the deer 1.3 m in front of the hamster, on the side it faces.
                game.Teleport(at + hamster->Object().Forward() * 1.3f);
                game.Aim(at + Vec3(0, 0.5f, 0));
                game.Tap("Attack");
                return false;
            },
            10.0f);
        ASSERT_TRUE(knockedOut);
        // The rotation at the moment of the knockout; a wheel that stopped dead would still show
        // the same one 0.2 s later.
        const Quat turning = wheel->Rotation();
        game.RunFor(0.2f);
        EXPECT_NE(wheel->Rotation(), turning) << "its wheel runs down";
        for (const Ref<MeshRenderer>& cable : hamster->Cables)
            EXPECT_EQ(cable->material, plant.CableOFF);
    }
    EXPECT_EQ(plant.powerCount, 1);
    // A full StopTime is waited after the second knockout, so the first hamster, out for longer,
    // is certainly past its own.
    game.RunFor(hamsters.front()->StopTime);
    EXPECT_EQ(hamsters.front()->Object().tag, ConstantScriptable::Tag_Grabbable) << "the hamster can be carried off";

    // Comes last, so that the count of 1 above belongs to the capstan alone and this takes it to
    // zero.
    KickOffEverySheep(game, *FindFirst<SlaveRotator>());
    game.RunFor(0.2f);
    EXPECT_EQ(plant.powerCount, 0);
    EXPECT_EQ(plant.Building->glowStrength, 0.0f);
    EXPECT_TRUE(plant.Saru->IsActive());
}

} // namespace
} // namespace vorrel
