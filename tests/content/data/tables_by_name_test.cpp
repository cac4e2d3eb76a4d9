/*
 * Feeds hand-made or altered JSON to the table readers and checks two things: that good input
 * lands under the right name, and that bad input throws a FatalError whose text points to the
 * fault. The attack rows are written from scratch, while the player and camera cases start from
 * the shipped file and change one part. A path is handed to DataNode::Parse along with the text,
 * and the player and camera tests look for it in the message.
 */
#include "content/data/camera_tuning.h"
#include "content/data/data_assets.h"
#include "content/data/player_tuning.h"

#include "engine/base/fatal_error.h"
#include "engine/storage/assets.h"
#include "engine/storage/data_node.h"
#include "game/player/combat/deer_attack_data.h"
#include "game/world/enemies/enemy_data.h"
#include "support/test_world.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace vorrel {
namespace {

using testing::HasSubstr;

std::string AttackRow(std::string_view type, int damage)
{
    // Doubled braces come out of fmt as single ones; the two plain pairs take the type and the
    // damage.
    return fmt::format(R"({{"vAttackType": "{}", "Damage": {}, "DamageInterval": 0, "activateRagdoll": false,
                           "effectType": "None"}})",
                       type, damage);
}

/// Every type once, in reverse order, with a damage that tells the rows apart.
std::vector<std::string> AllAttackRowsReversed()
{
    std::vector<std::string> rows;
    // Type 0 gets damage 100 and type 3 gets 103, so a row filed under the wrong type shows in its
    // damage.
    for (int type = attackTypeCount - 1; type >= 0; --type)
        rows.push_back(AttackRow(EnumName(VAttackType(type)), 100 + type));
    return rows;
}

DataNode List(const std::vector<std::string>& rows)
{
    // The text comes from the rows, not from the file; the path only labels it. An empty list of
    // rows gives "[]".
    return DataNode::Parse(fmt::format("[{}]", fmt::join(rows, ",")), "tables/attacks.json");
}

TEST(AttackTable, PlacesEachRowUnderItsTypeWhateverTheOrder)
{
    // Since the rows come in backwards, a reader that kept the order of the file would fail at the
    // first index.
    const DeerAttackDataScriptable table = data::ReadAttackList(List(AllAttackRowsReversed()));
    ASSERT_EQ(int(table.AttackList.size()), attackTypeCount);
    for (int type = 0; type < attackTypeCount; ++type) {
        EXPECT_EQ(table.AttackList[type].vAttackType, VAttackType(type));
        EXPECT_EQ(table.AttackList[type].Damage, 100 + type);
    }
}

TEST(AttackTable, RefusesARepeatedOrMissingTypeByName)
{
    std::vector<std::string> repeated = AllAttackRowsReversed();
    // The full list has a row for Foot already, so this makes the second.
    repeated.push_back(AttackRow("Foot", 1));
    std::vector<std::string> missing = AllAttackRowsReversed();
    // The rows run backwards, so the first one belongs to the highest type. A type added to the
    // end of the enum changes the name expected in the message below.
    missing.erase(missing.begin()); // The last type.
    const struct {
        std::vector<std::string> rows;
        std::string message;
    } cases[] = {
        {repeated, "vAttackType: a second row for this type"},
        {missing, "no row for \"ChinaFire\""},
    };
    for (const auto& [rows, message] : cases) {
        try {
            data::ReadAttackList(List(rows));
            // Reached only if nothing was thrown. It does not end the test, so the other cases
            // still run.
            ADD_FAILURE() << "read: " << message;
        } catch (const FatalError& error) {
            EXPECT_THAT(error.what(), HasSubstr(message));
        }
    }
}

TEST(EnemyAttacks, AreFoundByTheirNameInTheShippedTable)
{
    TestWorld world;
    // The expected numbers are places in the shipped table, so reordering an enemy's attacks there
    // changes them.
    EXPECT_EQ(data::EnemyAttackIndex(EnemyType::Sheep, "Butt"), 0);
    EXPECT_EQ(data::EnemyAttackIndex(EnemyType::Horse, "Kick"), 1);
    EXPECT_EQ(data::EnemyAttackIndex(EnemyType::Car_Panda_2, "Burst"), 1);
    try {
        data::EnemyAttackIndex(EnemyType::Sheep, "Kick");
        ADD_FAILURE() << "a sheep has no kick";
    } catch (const FatalError& error) {
        EXPECT_THAT(error.what(), HasSubstr("tables/enemies.json"));
        EXPECT_THAT(error.what(), HasSubstr("Sheep has no attack named \"Kick\""));
    }
}

TEST(PlayerTable, RefusesANeckThatCannotAim)
{
    // The shipped table with other rings.
    const auto table = [](std::string_view rings) {
        // Parsed afresh on each call, so one case cannot leave its rings behind for the next.
        nlohmann::json file = nlohmann::json::parse(ReadAsset("tables/player.json"));
        file["Neck"]["ProbeRings"] = nlohmann::json::parse(fmt::format("[{}]", rings));
        return file.dump();
    };
    // A sound table is read first, to show that the refusals below come from the rings and not
    // from the rest of the file.
    const data::PlayerTuning read = data::ReadPlayerTuning(
        DataNode::Parse(table(R"({"Spread": 0, "Count": 1}, {"Spread": 2, "Count": 6})"), "tables/player.json"));
    EXPECT_EQ(read.NeckReach, 60.0f);
    ASSERT_EQ(read.NeckProbeRings.size(), 2u);
    EXPECT_EQ(read.NeckProbeRings[1].Count, 6);

    // Each entry breaks one rule: no rings at all, a first ring with a spread of 2, a second ring
    // no wider than the first (0 after 0), and a ring with a count of 0.
    const struct {
        const char* rings;
        const char* message;
    } faults[] = {
        {"", "the neck needs at least the line of sight"},
        {R"({"Spread": 2, "Count": 6})", "the first ring must be the line of sight"},
        {R"({"Spread": 0, "Count": 1}, {"Spread": 0, "Count": 4})", "the rings must widen"},
        {R"({"Spread": 0, "Count": 1}, {"Spread": 3, "Count": 0})", "Count: a ring holds 1 to 32 probes"},
    };
    for (const auto& [rings, message] : faults) {
        try {
            data::ReadPlayerTuning(DataNode::Parse(table(rings), "tables/player.json"));
            ADD_FAILURE() << "read: " << rings;
        } catch (const FatalError& error) {
            EXPECT_THAT(error.what(), HasSubstr("tables/player.json"));
            EXPECT_THAT(error.what(), HasSubstr(message));
        }
    }
}

TEST(CameraTable, RefusesAViewThatCannotWork)
{
    // The shipped table with one field set otherwise.
    const auto table = [](const nlohmann::json::json_pointer& field, const nlohmann::json& value) {
        nlohmann::json file = nlohmann::json::parse(ReadAsset("tables/camera.json"));
        // Assigning through a pointer replaces a field that is there and adds one that is not,
        // which is how the case for Boat brings in an unknown name.
        file[field] = value;
        return DataNode::Parse(file.dump(), "tables/camera.json");
    };
    const data::CameraTuning read = data::ReadCameraTuning(table("/RideDistances/Robo"_json_pointer, 13));
    // The changed distance is read back as 13, while the car's distance and the reach keep their
    // shipped values.
    EXPECT_EQ(read.RideDistances.at(VehicleType::Robo), 13.0f);
    EXPECT_EQ(read.RideDistances.at(VehicleType::Car), 3.5f);
    EXPECT_EQ(read.Framing.reach, 18.0f);

    // Some values sit right on a limit: 180 and 0 are themselves refused, since the bounds are
    // "less than" and "more than".
    const struct {
        const char* field;
        nlohmann::json value;
        const char* message;
    } faults[] = {
        {"/Wheel/Farthest", -3, "Wheel.Farthest: must be more than Nearest"},
        {"/RideDistances/Boat", 2, "Boat: no kind of ride has this name"},
        {"/FieldOfView/Ride", 180, "FieldOfView.Ride: must be less than 180"},
        {"/Follow/LagInAFall", 1.5, "LagInAFall: is a part of LongestLag"},
        {"/Walls/Clearance", 0, "Walls.Clearance: must be more than 0"},
    };
    for (const auto& [field, value, message] : faults) {
        try {
            data::ReadCameraTuning(table(nlohmann::json::json_pointer(field), value));
            ADD_FAILURE() << "read: " << field;
        } catch (const FatalError& error) {
            // The message must give both the file and the field, so that whoever edits the table
            // can find the place.
            EXPECT_THAT(error.what(), HasSubstr("tables/camera.json"));
            EXPECT_THAT(error.what(), HasSubstr(message));
        }
    }
}

} // namespace
} // namespace vorrel
