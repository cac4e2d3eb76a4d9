/*
 * Runs a clock with four timed entries through its start, a jump to midnight and a step back to
 * the morning, and collects in one string which entries fired, in order.
 */
#include "game/world/time_manager.h"

#include "game/core/update_manager.h"
#include "support/test_world.h"

namespace vorrel {
namespace {

TEST(WorldClock, FiresEachEntryOnceOnTheFirstDayAndAgainWhenSetBack)
{
    TestWorld world;
    NewObject("Scheduler").Add<UpdateManager>();
    std::string fired;
    Instantiate({"Clock", [&](SceneObject& root) {
                     auto& clock = root.Add<TimeManager>();
                     // Each callback copies its letter, because the loop variable is gone by the
                     // time the entry fires.
                     for (auto [letter, hour, minute] : {std::tuple{'a', 8, 0}, {'b', 8, 2}, {'c', 9, 0}, {'z', 0, 0}})
                         clock.scheduler.emplace_back("", hour, minute).callMethod.Add([&, l = letter] { fired += l; });
                 }});

    world.RunFor(3.5f);
    EXPECT_EQ(TimeManager::Instance()->CurrentTimeText(), "08:03");
    TimeManager::ChangeTime(23, 59);
    world.RunFor(1.5f);
    EXPECT_EQ(TimeManager::Instance()->CurrentTimeText(), "00:00");
    // Midnight still counts as the end of the first day, so 'z' at 0:00 stays silent, and the jump
    // passed over 'c' at 9:00.
    EXPECT_NEAR(TimeManager::DayProgress(), 100.0f, 0.1f);
    EXPECT_EQ(fired, "ab");

    TimeManager::SetHour(8);
    world.RunFor(2.5f);
    EXPECT_EQ(fired, "abab");
}

} // namespace
} // namespace vorrel
