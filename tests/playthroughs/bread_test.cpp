/*
 * Plays the bakery's loaf: the deer is baked into bread, runs, falls limp, turns human, rides a
 * car and becomes a deer again. BakeryGame puts the deer on the bakery's mat and offers short
 * questions about the present state; the tests press buttons, let time run and ask. Two things are
 * followed side by side: whether the player counts as bread, and where the loaf hangs and whether
 * it is drawn. The second may change while the first stays.
 */
#include "content/city/city_places.h"
#include "content/vehicles/vehicle_templates.h"
#include "drive/screen_texts.h"
#include "engine/input/input_state.h"
#include "engine/scene/catalog.h"
#include "engine/storage/user_data.h"
#include "engine/time/clock.h"
#include "engine/ui/phrases.h"
#include "engine/ui/rect_transform.h"
#include "game/core/save_key_utility.h"
#include "game/player/human/vhuman.h"
#include "game/player/riding/vrider.h"
#include "game/player/vbread.h"
#include "game/player/vmesh.h"
#include "game/ui/touch/touch_button_manager.h"
#include "game/world/cutscenes/city_timeline_manager.h"
#include "game/world/zones/zone_manager.h"
#include "support/player_game.h"

namespace vorrel {
namespace {

// A game that begins on the bakery's mat. Its questions go to the running game at each call and
// keep nothing, so the answers are as fresh as the last frame.
class BakeryGame : public PlayerGame {
public:
    explicit BakeryGame(FixtureOptions options = {}) : PlayerGame(std::move(options))
    {
        RunFor(0.2f);
        Teleport(city::place::bread.position);
    }

    bool IsBread() const { return VBread::IsPlayerBread(); }
    bool IsPlaying() const { return CityTimelineManager::Instance()->IsTimelinePlaying(); }
    // The object that draws the loaf. Its parent tells what carries it: the deer, the limp body,
    // the human or the rider.
    SceneObject& Loaf() const { return Hub().VMeshScript->BreadSMR->Object(); }
    bool LoafShows() const { return Hub().VMeshScript->BreadSMR->IsEnabled(); }
    // The first of the deer's own skins stands for the others.
    const MeshRenderer& DeerSkin() const { return *Hub().VMeshScript->NormalSMRSet.front(); }

    /// Degrees by which the loaf's front half is bent at the moment.
    float Bend() const
    {
        const SceneObject& front = *Loaf().FindChild("Loaf Front");
        const SceneObject& nose = *Loaf().FindChild("Loaf Nose");
        // 0 while the nose lies straight ahead of the front piece, along the loaf's own forward
        // axis.
        return glm::degrees(Angle(nose.Position() - front.Position(), Loaf().Rotation() * axis::forward));
    }
};

TEST(Bread, TheBakeryBakesALoafThatRunsAndBendsUntilNeckOnFoot)
{
    BakeryGame game;
    ASSERT_TRUE(game.RunUntil([] { return ZoneManager::CurrentZoneType() == ZoneType::Bread; }, 1.0f));
    game.RunFor(0.4f);
    EXPECT_TRUE(IsShown(Phrase("key.mount")));
    game.Tap("Mount");
    EXPECT_TRUE(game.IsPlaying());
    // Game time stands still during the cut-scene, and the deer is bread from its very start, not
    // from its end.
    EXPECT_EQ(Time().Scale(), 0.0f);
    EXPECT_TRUE(game.IsBread());

    game.RunFor(0.3f);
    // Menu cuts the scene short, which also has to set time going again.
    game.Tap("Menu");
    ASSERT_TRUE(game.RunUntil([&] { return !game.IsPlaying(); }, 1.0f));
    EXPECT_EQ(Time().Scale(), 1.0f);
    EXPECT_TRUE(game.LoafShows());
    EXPECT_FALSE(game.DeerSkin().IsEnabled());

    // Still on the mat, nothing offers to bake it again and Mount does nothing.
    ASSERT_TRUE(game.RunUntil([] { return ZoneManager::CurrentZoneType() == ZoneType::Bread; }, 1.0f));
    game.RunFor(0.4f);
    EXPECT_FALSE(IsShown(Phrase("key.mount")));
    game.Tap("Mount");
    EXPECT_FALSE(game.IsPlaying());

    const Vec3 start = game.Position();
    // The largest bend on the way, gathered inside the wait's condition: a single look at the end
    // could find the loaf straight.
    float bend = 0.0f;
    game.SetLeftStick({0.0f, 1.0f});
    ASSERT_TRUE(game.RunUntil(
        [&] {
            bend = std::max(bend, game.Bend());
            return Distance(game.Position(), start) > 6.0f;
        },
        3.0f));
    game.SetLeftStick({});
    EXPECT_LT(Distance(game.Loaf().Position(), game.Position()), 0.5f) << "the loaf keeps up with the deer";
    EXPECT_GT(bend, 3.0f) << "a running loaf bends";
    EXPECT_TRUE(game.LoafShows());

    // Limp, it rides on the body and Neck changes nothing; back on its feet it is still bread.
    game.Head().ActivateRagDoll(false);
    game.Step();
    game.Tap("Neck");
    EXPECT_TRUE(game.IsBread());
    // The limp body and the standing deer carry the loaf on mounts of their own, so getting up has
    // to hang it back.
    EXPECT_EQ(game.Loaf().Parent()->name, "Bread Mount Limp");
    game.Tap("Jump");
    ASSERT_TRUE(game.RunUntil([&] { return game.State() == VSTATE::Normal; }, 1.0f));
    EXPECT_TRUE(game.IsBread());
    EXPECT_EQ(game.Loaf().Parent()->name, "Bread Mount");
    EXPECT_TRUE(game.LoafShows());
    EXPECT_FALSE(game.DeerSkin().IsEnabled());

    game.RunFor(0.3f);
    game.Tap("Neck");
    EXPECT_FALSE(game.IsBread());
    EXPECT_FALSE(game.LoafShows());
    EXPECT_TRUE(game.DeerSkin().IsEnabled());
    // The press that ends the bread must not also leave the head stuck.
    EXPECT_FALSE(game.Head().IsStuck());
}

TEST(Bread, TheFirstLoafSaysThatNeckTurnsItBackAndTheNextSaysNothing)
{
    BakeryGame game;
    const std::string hint = Phrase("hud.leave_bread");
    // The second round builds on the first: the deer has not left the mat, and the hint has been
    // marked as seen in the save.
    for (const bool isFirst : {true, false}) {
        SCOPED_TRACE(isFirst ? "the first loaf" : "the second");
        ASSERT_TRUE(game.RunUntil([] { return ZoneManager::CurrentZoneType() == ZoneType::Bread; }, 1.0f));
        game.RunFor(0.4f);
        game.Tap("Mount");
        ASSERT_TRUE(game.IsBread());
        game.RunFor(0.3f);
        EXPECT_FALSE(IsShown(hint)) << "over the cut-scene";
        game.Tap("Menu");
        ASSERT_TRUE(game.RunUntil([&] { return !game.IsPlaying(); }, 1.0f));
        // In the second round this waits the full 3 s, and the hint must not appear in that time.
        EXPECT_EQ(game.RunUntil([&] { return IsShown(hint); }, 3.0f), isFirst);
        game.Tap("Neck");
        game.Step(2);
        EXPECT_FALSE(game.IsBread());
        EXPECT_FALSE(IsShown(hint));
    }
    EXPECT_TRUE(SaveStore().Load(SaveKeyUtility::HintLeaveBreadSeen, false)) << "the next city would say it again";
}

TEST(Bread, TheHumanCarriesTheLoafAndARideHidesItUntilTheDeerGetsOff)
{
    BakeryGame game;
    // Turns the deer into bread directly, without the bakery and its cut-scene.
    game.Hub().VBreadScript->BreadChange(true);
    game.Step();
    // Held down, as the deer comes back once the button is released.
    game.Press("Human");
    ASSERT_TRUE(game.RunUntil([&] { return game.State() == VSTATE::Human; }, 1.0f));
    EXPECT_EQ(game.Loaf().Parent(), game.Hub().VHumanScript->look->Parent());
    EXPECT_TRUE(game.LoafShows());
    game.Release("Human");
    ASSERT_TRUE(game.RunUntil([&] { return game.State() == VSTATE::Normal; }, 1.0f));
    EXPECT_EQ(game.Loaf().Parent()->name, "Bread Mount");

    // 2.2 m to the side, near enough for Mount to take the car.
    const Vec3 beside = game.Position() + Vec3(2.2f, 0, 0);
    Instantiate(Resources().FindTemplate(ParkedTemplatePath(CityVehicleType::Car_Small)), {beside, Yaw(0)});
    game.RunFor(0.5f);
    game.Tap("Mount");
    ASSERT_EQ(game.State(), VSTATE::Ride);
    // The loaf goes along with the rider although it is not drawn, so getting off only has to hang
    // it back and show it.
    EXPECT_EQ(game.Loaf().Parent(), &game.Hub().VRiderScript->Object());
    EXPECT_FALSE(game.LoafShows()) << "a ride hides the rider";
    game.RunFor(0.5f);
    game.Tap("Mount");
    game.RunFor(0.5f);
    EXPECT_EQ(game.State(), VSTATE::Normal);
    EXPECT_TRUE(game.IsBread());
    EXPECT_EQ(game.Loaf().Parent()->name, "Bread Mount");
    EXPECT_TRUE(game.LoafShows());
}

TEST(Bread, OnAPhoneItsOwnButtonTurnsTheLoafBackIntoTheDeer)
{
    BakeryGame game({.isPhone = true});
    TouchButtonManager& touch = *TouchButtonManager::Instance();
    game.Step();
    EXPECT_FALSE(touch.Button_Neck_Bread->IsEnabled);
    game.Hub().VBreadScript->BreadChange(true);
    game.RunFor(0.2f);
    ASSERT_TRUE(touch.Button_Neck_Bread->IsEnabled) << "the button shows while the deer is bread";
    const Vec2 centre = ScreenRectOf(touch.Button_Neck_Bread->Object()).Centre();
    // One frame with the finger down and one with it lifted make a tap.
    for (bool isDown : {true, false}) {
        Input().FeedFinger(2, centre, isDown);
        game.Step();
    }
    EXPECT_FALSE(game.IsBread());
    // Gives the button a frame to follow the change.
    game.Step();
    EXPECT_FALSE(touch.Button_Neck_Bread->IsEnabled);
}

} // namespace
} // namespace vorrel
