/*
 * Tests what the human form can hold: a katana, a lightsaber or an enemy. Pressing Human changes
 * the deer and takes hold of what is in reach in one go, and letting go undoes both, so the tests
 * keep the button down for as long as they need the hand full. The grab checker tells what is
 * held, while a breakable house and the animation events show whether a stroke had any effect.
 */
#include "content/enemies/enemy_templates.h"
#include "content/equipment/swords.h"
#include "content/scenes/city_rules.h"
#include "content/templates/destructible.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/find.h"
#include "engine/ui/rect_transform.h"
#include "game/player/checkers/vgrab_checker.h"
#include "game/player/combat/vhit_collider.h"
#include "game/player/equipment/grabbable.h"
#include "game/player/human/vhuman.h"
#include "game/ui/touch/touch_button_manager.h"
#include "game/world/enemies/enemy_controller.h"
#include "kits/modelling/model_builder.h"
#include "support/player_game.h"
#include "support/test_ground.h"

namespace vorrel {
namespace {

/// Ground, a sword at the deer's feet, unless there is none, and a house a stride ahead.
FixtureOptions SwordYard(const Template* sword, bool isPhone = false)
{
    // The sword is captured as a pointer, so the template must still exist when the scene is
    // built. Null means a yard without a sword.
    return {.buildScene =
                [sword](Scene& scene) {
                    AddCityRules(scene, EraType::Normal);
                    AddWalkableGround(120.0f);
                    if (sword)
                        Instantiate(*sword, {.position = Vec3(0.5f, 0, 0.4f)});
                    const Template house("House", [](SceneObject& root) {
                        // At 6 m high and centred at y = 3 the house stands on the ground, and
                        // with a depth of 2 m its near face is at z = 1.6.
                        const Vec3 size{4.0f, 6.0f, 2.0f};
                        root.Add<MeshRenderer>().mesh = ModelBuilder().Box({}, size).Finish();
                        root.Add<BoxCollider>().size = size;
                        MakeDestructible(root, {.durability = 3.0f});
                    });
                    Instantiate(house, {.position = Vec3(0, 3.0f, 2.6f)});
                },
            .isPhone = isPhone};
}

class Swordsman : public PlayerGame {
public:
    explicit Swordsman(const Template* sword, bool isPhone = false) : PlayerGame(SwordYard(sword, isPhone))
    {
        RunFor(0.5f);
    }

    VGrabChecker& Hand() const { return *Hub().VGrabCheckerScript; }

    ObjectHasHealthBar* House() const
    {
        const std::vector<ObjectHasHealthBar*> found = FindAll<ObjectHasHealthBar>();
        // Null tells the caller that no breakable object is left, so the result has to be checked
        // before use.
        return found.empty() ? nullptr : found.back();
    }

    /// Strokes at the pace of the sword's cool-down until the house is down.
    bool CutDown(ObjectHasHealthBar& house, float seconds = 20.0f)
    {
        // The house may be destroyed by the last stroke, and this reference then turns empty where
        // a plain one would dangle.
        const Ref<ObjectHasHealthBar> target(house);
        // Starts above the 0.3 s limit so that the first stroke falls at once. After that each
        // check adds 1/60 s, which puts about 18 checks between strokes.
        float sinceStroke = 1.0f;
        const bool isDown = RunUntil(
            [&] {
                sinceStroke += 1.0f / 60.0f;
                if (sinceStroke > 0.3f) {
                    Press("Attack");
                    Step();
                    Release("Attack");
                    sinceStroke = 0.0f;
                }
                return !target || target->HP <= 0.0f;
            },
            seconds);
        return isDown;
    }
};

TEST(Grabbing, TheHumanTakesUpASwordCutsAHouseDownAndLaysTheSwordBack)
{
    for (const auto& [sword, kind] :
         {std::pair{&KatanaTemplate(), GrabType::Katana}, std::pair{&LightsaberTemplate(), GrabType::Lightsaber}}) {
        SCOPED_TRACE(int(kind));
        Swordsman game(sword);
        game.Press("Human");
        game.Step(3);
        ASSERT_EQ(game.State(), VSTATE::Human);
        ASSERT_TRUE(game.Hand().isGrabing) << "the Human press takes up the sword in reach";
        EXPECT_EQ(game.Hand().CurrentGrabType, kind);
        EXPECT_TRUE(game.Hand().GrabObjects[kind]->IsActiveSelf());

        ASSERT_NE(game.House(), nullptr);
        EXPECT_TRUE(game.CutDown(*game.House()));

        // The button has been down since the start of the round, and releasing it must both end
        // the human form and empty the hand.
        game.Release("Human");
        game.Step(3);
        EXPECT_EQ(game.State(), VSTATE::Normal);
        EXPECT_FALSE(game.Hand().isGrabing);
        EXPECT_FALSE(game.Hand().GrabObjects[kind]->IsActiveSelf());
        EXPECT_EQ(game.Hand().CurrentGrabType, GrabType::Other);
    }
}

TEST(Grabbing, BareFistsDoNoHarmToAHouseEvenAfterASwordWasHeld)
{
    // A sword is taken up and laid back first, because a blade left active by that would only show
    // in the punches that follow.
    Swordsman game(&KatanaTemplate());
    game.Press("Human");
    game.Step(3);
    ASSERT_EQ(game.Hand().CurrentGrabType, GrabType::Katana);
    game.Release("Human");
    game.Step(3);
    ASSERT_EQ(game.Hand().CurrentGrabType, GrabType::Other) << "the sword is laid back";

    game.Teleport({1.7f, 0, 1.1f}); // Toe to the house, out of the sword's reach.
    game.Step(2);
    game.Press("Human");
    game.Step(3);
    ASSERT_EQ(game.State(), VSTATE::Human);
    ASSERT_EQ(game.Hand().CurrentGrabType, GrabType::Other);
    ObjectHasHealthBar* house = game.House();
    ASSERT_NE(house, nullptr);
    const float untouched = house->HP;
    // The blades are hidden while the hand is empty, so a search that left out inactive objects
    // would find none and the check would prove nothing.
    const auto blades = game.Hub().VHumanScript->Object().GetAllInChildren<VHitCollider>(Inactive::Include);
    ASSERT_FALSE(blades.empty());
    bool punched = false, armed = false;
    game.Press("Attack");
    // The condition stays false so that all three seconds are watched, and the flags remember
    // anything seen in a single frame. Seeing a punch matters too, as the house would also stay
    // whole if nothing had happened.
    std::ignore = game.RunUntil(
        [&] {
            punched |= game.Hub().Animator_Human->CurrentState() == "Punch";
            for (const VHitCollider* blade : blades)
                armed |= blade->Object().Get<CapsuleCollider>()->IsEnabled();
            return false;
        },
        3.0f);
    game.Release("Attack");
    EXPECT_TRUE(punched);
    EXPECT_FALSE(armed) << "a punch leaves the hidden blades alone";
    EXPECT_FLOAT_EQ(house->HP, untouched) << "fists have no blow to land";
}

TEST(Grabbing, ASwordStrikesOnlyOnceInItsCoolDown)
{
    Swordsman game(&KatanaTemplate());
    game.Press("Human");
    game.Step(3);
    ASSERT_EQ(game.Hand().CurrentGrabType, GrabType::Katana);
    auto& human = *game.Hub().VHumanScript;
    int strokes = 0;
    // Counts the event that opens a stroke rather than the presses, so presses swallowed by the
    // cool-down leave no trace.
    human.Animator->clipEvent.Add(human, [&](const AnimationEvent& event) { strokes += event.name == "HitStart"; });
    for (int press = 0; press < 6; ++press) {
        game.Press("Attack");
        game.Step();
        game.Release("Attack");
        game.RunFor(0.1f);
    }
    // Waits a little longer, so a stroke that a late press had merely delayed would still be
    // counted.
    game.RunFor(0.3f);
    EXPECT_EQ(strokes, 1) << "six presses in 0.7 s make one stroke";
}

TEST(Grabbing, OnAPhoneTheGrabButtonShowsBesideASwordAndTakesItUp)
{
    Swordsman game(&KatanaTemplate(), true);
    const TouchButtonManager& touch = *TouchButtonManager::Instance();
    ASSERT_TRUE(touch.Button_Grab->IsEnabled);
    EXPECT_FALSE(touch.Button_Dash->IsEnabled) << "the Grab button takes the Dash button's place";
    const Vec2 centre = ScreenRectOf(touch.Button_Grab->Object()).Centre();
    // The finger stays down while the state is checked, since the button acts like holding Human.
    game.Point(centre, GameFixture::PointerAction::Down);
    game.Step(3);
    EXPECT_EQ(game.State(), VSTATE::Human);
    EXPECT_EQ(game.Hand().CurrentGrabType, GrabType::Katana);
    game.Point(centre, GameFixture::PointerAction::Up);
}

TEST(Grabbing, TheHumanHoldsAnEnemyWhileHumanIsHeldAndLetsItGo)
{
    PlayerGame game({.buildScene = [](Scene& scene) {
        AddCityRules(scene, EraType::Normal);
        AddWalkableGround(120.0f);
    }});
    auto* enemy =
        Instantiate(EnemyTemplate(EnemyType::Sheep), {Vec3(0.3f, 0, 0.7f), Yaw(180.0f)}).Get<EnemyController>();
    game.RunFor(0.2f);
    // Puts the sheep back within reach, as it may have moved while the game was settling.
    enemy->Object().SetPosition({0.3f, 0, 0.7f});
    game.Step(2);

    game.Press("Human");
    game.Step(3);
    ASSERT_TRUE(game.Hub().VGrabCheckerScript->isGrabing);
    EXPECT_TRUE(enemy->Grabbed);
    // An enemy is not a sword, so the type stays at Other and only the grabbing flag tells a held
    // enemy from an empty hand.
    EXPECT_EQ(game.Hub().VGrabCheckerScript->CurrentGrabType, GrabType::Other);

    game.Release("Human");
    game.Step(3);
    EXPECT_FALSE(game.Hub().VGrabCheckerScript->isGrabing);
    EXPECT_FALSE(enemy->Grabbed);
}

} // namespace
} // namespace vorrel
