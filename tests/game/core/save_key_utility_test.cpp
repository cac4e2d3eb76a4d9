/*
 * Checks how SaveKeyUtility ties one flag to the current era and what its reset on quitting
 * overwrites, using the save store of a new world each time.
 */
#include "game/core/save_key_utility.h"

#include "engine/storage/stored_records.h"
#include "engine/storage/user_data.h"
#include "game/world/era_manager.h"
#include "game/world/zone_type.h"
#include "support/test_world.h"

namespace vorrel {
namespace {

TEST(SaveKeys, LevelBIsRememberedForEachCityAndNowhereElse)
{
    using enum EraType;
    for (EraType reachedIn : {Normal, Future, BossDeer, Space}) {
        TestWorld world;
        auto& era = NewObject("Era").Add<EraManager>();
        era._CurrentEra = reachedIn;
        SaveKeyUtility::SetIsReachedLV_B(true);
        for (EraType askedIn : {Normal, Future, BossDeer, Space}) {
            era._CurrentEra = askedIn;
            // The comparison relies on the order of the enum: Normal and Future keep the flag,
            // each for itself, while for BossDeer and Space it is not remembered even in the era
            // that set it.
            EXPECT_EQ(SaveKeyUtility::IsReachedLV_B(), askedIn == reachedIn && reachedIn <= Future);
        }
    }
}

TEST(SaveKeys, TheTitlesResetForgetsTheRunButKeepsProgress)
{
    TestWorld world;
    SaveStore().Save("CurrentZoneType", ZoneType::Bread);
    SaveStore().Save("KeyCount", 2);
    SaveRecord(SaveStore(), "EquipedItemIndex", std::vector{1, 2});
    SaveKeyUtility::ResetWhenQuit();
    // The fallback differs from the expected value here and in the next check, so a key that was
    // merely missing would fail.
    EXPECT_EQ(SaveStore().Load("CurrentZoneType", ZoneType::Bread), ZoneType::Other);
    EXPECT_THAT(LoadRecord(SaveStore(), "EquipedItemIndex", std::vector{9}), testing::IsEmpty());
    EXPECT_EQ(SaveStore().Load("KeyCount", 0), 2);
}

} // namespace
} // namespace vorrel
