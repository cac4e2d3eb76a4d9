/*
 * Checks the credits: the sort that puts the entries of a list in order by name, and the roll that
 * scrolls to its end, shows its buttons on the way and leads back to the title.
 */
#include "game/ui/credits/credit_scroller2.h"

#include "drive/game_fixture.h"
#include "engine/ui/phrases.h"
#include "game/core/load_scene_acync.h"
#include "drive/screen_texts.h"
#include "support/test_world.h"

namespace vorrel {
namespace {

TEST(CreditsSort, OrdersTheMiddleEntriesByNameAndKeepsTheEnds)
{
    TestWorld world;
    SceneObject& list = NewObject("List");
    // With startIndex 2 the first two entries stay, and so does the last: by name End would come
    // before z. The four between are sorted without regard to case, since plain character codes
    // would put C before a.
    for (const char* name : {"P", "Q", "b", "a", "C", "z", "End"})
        list.AddChild(name).Add<RectTransform>().size.y = 10.0f;
    auto& sort = NewObject("Sort").Add<CreditsSort>();
    sort.targetParent = list;
    sort.startIndex = 2;
    world.RunFrames();

    std::vector<std::string> names;
    for (const SceneObject* entry : list.Children())
        names.push_back(entry->name);
    EXPECT_THAT(names, testing::ElementsAre("P", "Q", "a", "b", "C", "z", "End"));
    // The fourth entry hangs below three of height 10.
    EXPECT_EQ(list.Children()[3]->LocalPosition().y, -30.0f) << "stacked again from the top";
}

TEST(Credits, RollToTheEndWithTheirButtonsShownAndLeadBackToTheTitle)
{
    GameFixture game({.scene = SceneName::Credits});
    auto& roll = *FindFirst<CreditScroller2>();
    game.Step();
    EXPECT_TRUE(roll.IsStarted());
    // The buttons appear about three seconds in: not yet after 2.8, but there by 3.2.
    game.RunFor(2.8f);
    EXPECT_FALSE(IsShown(Phrase("credits.to_title")));
    game.RunFor(0.4f);
    EXPECT_TRUE(IsShown(Phrase("credits.to_title")));

    const float speed = roll.speed;
    roll.ChangeSpeed();
    EXPECT_EQ(roll.speed, speed * 5.0f);
    ASSERT_TRUE(game.RunUntil([&] { return roll.IsFinished(); }, 30.0f));
    EXPECT_EQ(roll.Position(), 0.0f);

    game.Tap("Jump"); // The title button is the one chosen first.
    ASSERT_TRUE(
        game.RunUntil([] { return Scenes().Active().Name() == SceneName::Title && !LoadSceneAcync::IsLoading(); }));
}

} // namespace
} // namespace vorrel
