/*
 * Furnishes the pavement round a block, and offers crate pyramids and circles of copies.
 * `FurnishKerbs` goes clockwise round the four sides, and `FurnishSide` fills each from one corner
 * to the next. Kerb items go through `PutIfFree` and give way to what already stands there, while
 * crates and circles go through `Put`, which doesn't check.
 */
#include "content/city/kerbside.h"

#include "content/models/city/loose_props.h"
#include "content/models/city/street_furniture.h"
#include "engine/math/random_source.h"

namespace vorrel::city {
namespace {

using namespace models;

constexpr float fromKerb = 0.8f;
constexpr float cornerClearance = 4.6f; ///< Leaves the crossings open.
constexpr float spacing = 5.6f;

void FurnishSide(Layout& layout, const Vec2& from, const Vec2& to, float facing, const Structure* plant)
{
    const Structure* smallThings[] = {&Shared<Bin>(), &Shared<Hydrant>(), &Shared<Mailbox>(), &Shared<Bench>()};
    const Structure* corners[] = {&Shared<TrafficLight>(), &Shared<StopSign>(), &Shared<CrossingSign>()};
    // Seeded from the side's start and facing, so a side gets the same furniture on every run.
    RandomSource random(std::uint64_t(std::abs(from.x * 31.0f + from.y * 977.0f + facing)));
    auto put = [&](const Structure& structure, const Vec2& at, float heading) {
        // The row runs 0.8 m inside the block, so this point lies 0.8 m past its edge: without a
        // street there, nothing is put.
        if (IsOnStreet(Towards(at, facing, 2.0f * fromKerb)))
            layout.PutIfFree(structure, at, heading);
    };

    // Towards the traffic that comes up along this kerb.
    if (IsOnStreet(Towards(to, facing + 90.0f, 2.0f * fromKerb)))
        put(*corners[to.y > 0.0f || std::abs(to.x) < 40.0f ? 0 : random.Range(1, 3)], to, facing - 90.0f);

    const Vec2 margin = Normalized(to - from) * cornerClearance;
    // The count is even, so both ends fall on a plant step. With 50 m between the margins, 50 /
    // 5.6 / 2 rounds to 4, which gives 8 steps of 6.25 m: lamps at 1 and 5, small things at 3 and
    // 7, plants at the even ones.
    const int steps = std::max(2, int(std::round(Distance(from + margin, to - margin) / spacing / 2.0f)) * 2);
    for (int step = 0; step <= steps; ++step) {
        const Vec2 at = Lerp(from + margin, to - margin, float(step) / float(steps));
        if (step % 4 == 1)
            put(Shared<StreetLamp>(), at, facing);
        else if (step % 2 == 0 && plant)
            put(*plant, at, random.Range(0.0f, 360.0f));
        else if (step % 2 == 1 || random.Chance(0.5f))
            put(*random.Pick(smallThings), at, facing);
    }
}

} // namespace

void FurnishKerbs(Layout& layout, const Block& block, const Structure* plant)
{
    const auto [min, max] = block.area.Inset(fromKerb);
    const std::array<Vec2, 5> corners{Vec2(min.x, max.y), max, {max.x, min.y}, min, {min.x, max.y}};
    for (std::size_t side = 0; side < 4; ++side)
        FurnishSide(layout, corners[side], corners[side + 1], 90.0f * float(side), plant);
}

void StackCrates(Layout& layout, const Vec2& at, float heading, int rows)
{
    const Place foot{AtHeight(at, GroundHeight(at)), heading};
    for (int row = 0; row < rows; ++row) {
        for (int crate = 0; crate < rows - row; ++crate) {
            // Centres each row over the one below: 3 rows give -1, 0, 1, then -0.5, 0.5, then 0.
            const float along = float(crate) - float(rows - row - 1) * 0.5f;
            layout.Put(Shared<Crate>(), foot.Offset(Vec3(along * 1.1f, float(row), 0.0f) * crateSize));
        }
    }
}

void PutCircle(Layout& layout, const Structure& structure, const Vec2& centre, float radius, int count,
               float firstHeading)
{
    for (int i = 0; i < count; ++i) {
        const float heading = firstHeading + 360.0f * float(i) / float(count);
        layout.Put(structure, Towards(centre, heading, radius), heading + south);
    }
}

} // namespace vorrel::city
