/*
 * Feeds fingers at the screen centres of the touch controls and checks what the game does in
 * return: boarding and leaving a robot, raising and lowering a flying car, and taking an item to
 * wear. Finger turns a control into a screen point and steps the game, and TapControl makes a
 * press and a lift out of it. The tests read the outcome from the player's state and from the
 * buttons' pictures and flags. Touch() dereferences a shared instance, so each test builds its
 * game before calling it.
 */
#include "content/city/city_places.h"
#include "content/equipment/equipment_templates.h"
#include "content/vehicles/vehicle_templates.h"
#include "engine/input/input_state.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/catalog.h"
#include "engine/scene/find.h"
#include "engine/ui/rect_transform.h"
#include "game/core/save_key_utility.h"
#include "game/mechanisms/switches/switch_watchers.h"
#include "game/player/equipment/vequip_checker.h"
#include "game/mechanisms/walking/strida_stepper5.h"
#include "game/ui/touch/touch_button_manager.h"
#include "game/ui/ui_animation.h"
#include "game/ui/ui_manager.h"
#include "game/vehicles/swapping/vehicle_changer.h"
#include "game/vehicles/swapping/vehicle_manager.h"
#include "game/world/era_manager.h"
#include "support/player_game.h"

namespace vorrel {
namespace {

// Separate ids keep a drag on the stick and a press on a button apart as two fingers.
constexpr int stickFinger = 1;
constexpr int buttonFinger = 2;

TouchButtonManager& Touch()
{
    return *TouchButtonManager::Instance();
}

/// Puts a finger down on the control, or lifts it, for one frame; a finger held down can then be dragged.
void Finger(PlayerGame& game, int id, const SceneObject& on, bool isDown, const Vec2& drag = {})
{
    // A lift is also fed at the control's centre, not at the point where an earlier drag ended.
    const Vec2 centre = ScreenRectOf(on).Centre();
    Input().FeedFinger(id, centre, isDown);
    game.Step();
    // The press gets a frame of its own before the finger moves, so a press with a drag takes two
    // frames and one without takes a single frame.
    if (isDown && drag != Vec2()) {
        Input().FeedFinger(id, centre + drag, true);
        game.Step();
    }
}

void TapControl(PlayerGame& game, const SceneObject& control)
{
    Finger(game, buttonFinger, control, true);
    Finger(game, buttonFinger, control, false);
}

TEST(TouchRides, ByTouchAloneTheRobotIsBoardedWalkedAndLeftWithItsOwnDashPictures)
{
    PlayerGame game({.saved = {{SaveKeyUtility::Robo, "true"}}, .isPhone = true});
    game.RunFor(0.3f);
    TouchButtonManager& touch = Touch();
    // Kept from before boarding, because getting off has to bring back this very texture.
    const TexturePtr normalDash = touch.Button_Dash->idleSprite;
    EXPECT_FALSE(touch.Button_Action->IsEnabled);

    game.Teleport(city::place::robot.Offset({0, 0, 5}).position);
    game.RunFor(0.3f);
    ASSERT_TRUE(touch.Button_Action->IsEnabled) << "the action button offers the ride";
    EXPECT_EQ(touch.Button_Action->idleSprite, touch.actionSprites[TouchButtonManager::Ride].idle);
    TapControl(game, touch.Button_Action->Object());
    game.RunFor(0.5f);
    ASSERT_EQ(game.State(), VSTATE::Ride);
    EXPECT_EQ(touch.Button_Dash->idleSprite, touch.dashRoboSprites.idle) << "the dash is the robot's run";
    EXPECT_TRUE(touch.Button_Action->IsEnabled) << "and the action button gets off";

    // The search takes in inactive objects because the parked robot may be switched off while its
    // walking double is ridden; the end of the test expects it active again.
    const auto& parked = *FindAll<plates::SwitchCallRobo>().front()->robo->GetInChildren<VehicleChanger>(
        Inactive::Include);
    const SceneObject& walker = parked.NewObj()->GetInChildren<strida::StridaStepper5>()->Object();
    const Vec3 start = walker.Position();
    // The finger is left down 150 along y from the centre, so the stick stays pushed for the whole
    // four seconds.
    Finger(game, stickFinger, touch.Stick->Object(), true, {0, 150});
    game.RunFor(4.0f);
    Finger(game, stickFinger, touch.Stick->Object(), false);
    EXPECT_GT(Length(Horizontal(walker.Position() - start)), 4.0f) << "the stick walks it";

    game.RunFor(2.0f);
    TapControl(game, touch.Button_Action->Object());
    game.RunFor(0.5f);
    EXPECT_EQ(game.State(), VSTATE::Normal);
    EXPECT_TRUE(parked.Object().IsActive());
    EXPECT_EQ(touch.Button_Dash->idleSprite, normalDash);
}

TEST(TouchRides, AFingerOnTheUpAndDownButtonLiftsAndLowersTheFlyingCarWhichTakesItAwayAtGetOff)
{
    ProvingGround game({.isPhone = true});
    auto& manager = NewObject("VehicleManager").Add<VehicleManager>();
    // The list is filled in enum order up to and including AKIRA, so that an index in it equals
    // the CityVehicleType value.
    for (int index = 0; index <= int(CityVehicleType::AKIRA); ++index)
        manager.CityVehicleList.push_back(Resources().FindTemplate(RideTemplatePath(CityVehicleType(index))));
    NewObject("EraManager").Add<EraManager>()._CurrentEra = EraType::Future;
    const VehicleChanger& parked =
        *Instantiate(Resources().FindTemplate(ParkedTemplatePath(CityVehicleType::Car_Small)), {Vec3(2.2f, 0, 0)})
             .Get<VehicleChanger>();
    game.RunFor(0.5f);
    TapControl(game, Touch().Button_Action->Object());
    ASSERT_EQ(game.State(), VSTATE::Ride);
    game.RunFor(3.0f); // Its climb, then it hovers.

    const UIAnimation& upDown = *UIManager::Instance()->UpDownButton;
    ASSERT_TRUE(upDown.Object().IsActive());
    const Rigidbody& body = *parked.NewObj()->Get<Rigidbody>();
    for (const auto& [half, rises] : {std::pair{"Up", true}, {"Down", false}}) {
        SCOPED_TRACE(half);
        Finger(game, buttonFinger, *upDown.Object().FindChild(half), true);
        game.RunFor(0.6f);
        // Read while the finger still holds the button. For "Down" the sign is flipped below, so a
        // velocity of -12 counts as 12 and passes the limit of 10.
        const float climb = body.Velocity().y;
        Finger(game, buttonFinger, *upDown.Object().FindChild(half), false);
        EXPECT_GT(rises ? climb : -climb, 10.0f);
    }

    TapControl(game, Touch().Button_Action->Object());
    game.RunFor(1.0f);
    EXPECT_EQ(game.State(), VSTATE::Normal);
    EXPECT_FALSE(upDown.Object().IsActive()) << "the button goes with the ride";
}

TEST(TouchRides, TheActionButtonOffersSomethingToWearAndTakesIt)
{
    ProvingGround game({.isPhone = true});
    TouchButtonManager& touch = Touch();
    EXPECT_FALSE(touch.Button_Action->IsEnabled);
    Instantiate(PickUpTemplate(VEquipType::Chainsaw), {.position = Horizontal(game.Position())});
    game.RunFor(0.2f);
    ASSERT_TRUE(touch.Button_Action->IsEnabled);
    // The same button also offers rides, so its picture is what shows that an item is on offer
    // here.
    EXPECT_EQ(touch.Button_Action->idleSprite, touch.actionSprites[TouchButtonManager::Gun].idle);
    TapControl(game, touch.Button_Action->Object());
    game.Step(2);
    EXPECT_FALSE(game.Hub().VEquipCheckerScript->CurrentEquipTypes.empty()) << "the finger took it";
}

} // namespace
} // namespace vorrel
