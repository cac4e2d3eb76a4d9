/*
 * Plays the same touch-screen game twice, bare and with a picked-up item mounted, and checks
 * whether a jump clears an attack toggle that a finger has switched on.
 */
#include "content/equipment/equipment_templates.h"
#include "engine/input/input_state.h"
#include "engine/ui/rect_transform.h"
#include "game/player/equipment/vequip_checker.h"
#include "game/ui/touch/touch_button_manager.h"
#include "support/player_game.h"

namespace vorrel {
namespace {

TEST(TouchAttack, AJumpLetsGoOfTheBareKickButNotOfAWornItemsAttack)
{
    for (bool isArmed : {false, true}) {
        SCOPED_TRACE(isArmed ? "armed" : "bare");
        ProvingGround game({.isPhone = true});
        game.RunFor(0.3f);
        if (isArmed) {
            Instantiate(PickUpTemplate(VEquipType::DesertEagle), {.position = Vec3()});
            game.RunFor(0.1f);
            game.Tap("Mount");
            game.Step(2);
            ASSERT_TRUE(game.Hub().VEquipCheckerScript->IsEquiped());
        }
        TouchToggle& attack = *TouchButtonManager::Instance()->Button_Attack;
        const Vec2 centre = ScreenRectOf(attack.Object()).Centre();
        // The finger lands in one frame and lifts in the next, and the toggle has to stay on after
        // the lift.
        for (bool isDown : {true, false}) {
            Input().FeedFinger(1, centre, isDown);
            game.Step();
        }
        ASSERT_TRUE(attack.IsOn());

        game.Tap("Jump");
        game.Step(2);
        // isArmed doubles as the expected state: off after the bare jump, on after the armed one.
        EXPECT_EQ(attack.IsOn(), isArmed);
    }
}

} // namespace
} // namespace vorrel
