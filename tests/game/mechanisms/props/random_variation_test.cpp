/*
 * Checks random choices by their frequencies: each case repeats the choice many times and compares
 * the observed share with the expected one. The tolerances have to be wide enough for chance and
 * narrow enough to reveal a biased choice. Rules that hold for a single draw, such as how many
 * objects may be shown, are asserted per load instead.
 */
#include "engine/render/skinned_mesh_renderer.h"
#include "game/core/update_manager.h"
#include "game/mechanisms/props/random_variation.h"

#include "support/test_world.h"

namespace vorrel {
namespace {

// With 600 draws a share of one third has a standard deviation of about 0.019, so the tolerance of
// 0.07 is over three and a half deviations. Fewer loads would make the tests fail by chance more
// often.
constexpr int loads = 600;

TEST(ModelSwitcher, ShowsExactlyOneChildEachAboutAsOften)
{
    // A lone child is the edge case: it must be shown on every load, a share of 1.
    for (int count : {1, 3}) {
        TestWorld world;
        std::vector<std::vector<SceneObject*>> children(loads);
        for (auto& set : children) {
            SceneObject& root = NewObject("Planter");
            for (int i = 0; i < count; ++i) {
                set.push_back(&NewObject("Plant"));
                set.back()->SetParent(&root);
            }
            // Added once the children are in place, so the switcher has the full set to choose
            // from.
            root.Add<ModelSwitcher>();
        }
        world.RunFrames();
        std::vector<int> shown(std::size_t(count), 0);
        for (const auto& set : children) {
            int active = 0;
            for (int i = 0; i < count; ++i) {
                if (set[std::size_t(i)]->IsActiveSelf()) {
                    ++active;
                    ++shown[std::size_t(i)];
                }
            }
            ASSERT_EQ(active, 1);
        }
        for (int times : shown)
            EXPECT_NEAR(float(times) / loads, 1.0f / float(count), 0.07f) << count << " children";
    }
}

TEST(RandomSkinnedMesh, ShowsTheObjectOfExactlyOneSkin)
{
    TestWorld world;
    std::array<int, 3> shown{};
    for (int load = 0; load < loads; ++load) {
        auto& chooser = NewObject("Person").Add<RandomSkinnedMesh>();
        for (int i = 0; i < 3; ++i)
            chooser.Skins.push_back(NewObject("Skin").Add<SkinnedMeshRenderer>());
        chooser.Skins.push_back({}); // A skin that has gone is passed over.
        world.RunFrames();
        int active = 0;
        for (std::size_t i = 0; i < 3; ++i) {
            if (chooser.Skins[i]->Object().IsActiveSelf()) {
                ++active;
                ++shown[i];
            }
        }
        // At most one, since a draw that lands on the empty fourth entry leaves all three skins
        // hidden. That is also why the shares below are a quarter and not a third.
        ASSERT_LE(active, 1);
    }
    for (int times : shown)
        EXPECT_NEAR(float(times) / loads, 0.25f, 0.07f) << "each of four entries a quarter of the time";
}

TEST(RandomAppearance, StaysForItsPercentAndEvenAtZeroOnceInAHundred)
{
    // Below 100 the expected share is one hundredth above the percentage, 0.51 for 50 and 0.01 for
    // 0; at 100 it is simply 1.
    for (auto [percent, share] : {std::pair{100.0f, 1.0f}, {50.0f, 0.51f}, {0.0f, 0.01f}}) {
        TestWorld world;
        constexpr int count = 3000;
        std::vector<SceneObject*> objects;
        for (int i = 0; i < count; ++i) {
            objects.push_back(&NewObject("Litter"));
            objects.back()->Add<RandomAppearance>().percent = percent;
        }
        world.RunFrames();
        const auto stayed = std::ranges::count_if(objects, [](const SceneObject* o) { return o->IsActiveSelf(); });
        EXPECT_NEAR(float(stayed) / count, share, 0.03f) << percent << "%";
    }
}

} // namespace
} // namespace vorrel
