#include "engine/render/shadow_budget.h"

#include "support/test_world.h"

namespace vorrel {
namespace {

constexpr int smallCost = ShadowBudget::leastBudget / 10;
constexpr int largeCost = 4 * smallCost;

/// A caster so many metres across whose nearest point lies so far from the camera.
DrawItem Caster(float size, float distance)
{
    DrawItem item;
    item.bounds = Bounds::Around({0, 0, distance + size / 2}, Vec3(size));
    item.distance = distance;
    item.castsShadow = true;
    return item;
}

int Cost(const DrawItem& item)
{
    return Length(item.bounds.Size()) >= ShadowBudget::alwaysCasting ? largeCost : smallCost;
}

/// A crowd of 30 one metre across, 1 to 30 m away, shuffled, and two buildings, one near and one far.
struct Crowd {
    explicit Crowd(bool isSkinned = false)
    {
        for (int i = 0; i < 30; ++i) {
            items.push_back(Caster(1.0f, float((i * 7) % 30 + 1)));
            items.back().firstBone = isSkinned ? i : -1;
        }
        items.push_back(Caster(10.0f, 5.0f));
        items.push_back(Caster(10.0f, 200.0f));
    }

    std::vector<const DrawItem*> All() const
    {
        std::vector<const DrawItem*> all;
        for (const DrawItem& item : items)
            all.push_back(&item);
        return all;
    }

    std::vector<DrawItem> items;
};

TEST(ShadowBudget, TheNearestCastWithinTheBudgetAndBuildingsWhateverTheyCost)
{
    // The near building looks largest and comes first; what it leaves goes to the nearest of the crowd. Creatures
    // have a smaller share of their own.
    for (auto [isSkinned, kept] : {std::pair{false, (ShadowBudget::leastBudget - largeCost) / smallCost},
                                   {true, ShadowBudget::skinnedBudget / smallCost}}) {
        const Crowd crowd(isSkinned);
        ShadowBudget budget;
        budget.BeginFrame(ShadowBudget::frameBudget);
        std::vector<const DrawItem*> casters = crowd.All();
        budget.Spend(casters, Cost);

        std::vector<float> small;
        int large = 0;
        for (const DrawItem* item : casters)
            Cost(*item) == largeCost ? void(++large) : small.push_back(item->distance);
        EXPECT_EQ(large, 2) << "buildings cast whatever they cost, even far off";
        ASSERT_EQ(small.size(), std::size_t(kept)) << isSkinned;
        std::ranges::sort(small);
        for (std::size_t i = 0; i < small.size(); ++i)
            EXPECT_EQ(small[i], float(i + 1)) << "only the nearest of the crowd cast";
    }
}

TEST(ShadowBudget, EveryoneCastsWhenTheMainPassLeavesEnoughAndTheBudgetRunsAcrossCascades)
{
    const Crowd crowd;
    ShadowBudget budget;
    budget.BeginFrame(0);
    std::vector<const DrawItem*> near = crowd.All();
    budget.Spend(near, Cost);
    EXPECT_EQ(near.size(), crowd.items.size()) << "a quiet view keeps every shadow";

    std::vector<const DrawItem*> far = crowd.All();
    budget.Spend(far, Cost);
    EXPECT_LT(far.size(), crowd.items.size()) << "the second cascade has only what the first left";
    EXPECT_GE(far.size(), 2u);
}

} // namespace
} // namespace vorrel
