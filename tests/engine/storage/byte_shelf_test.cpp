#include "engine/storage/byte_shelf.h"

#include "drive/temporary_folder.h"
#include "engine/navigation/tile_baker.h"
#include "engine/storage/files.h"
#include "engine/storage/user_data.h"
#include "support/test_world.h"

namespace vorrel {
namespace {

TEST(ByteShelf, GivesBackWhatItKeptAndPassesOverAFileThatIsDamagedCutShortOrOfAnotherVersion)
{
    const TemporaryFolder folder;
    const ByteShelf shelf(folder.Path(), 3);
    const std::string kept = "a baked tile";
    shelf.Put(42, kept);
    EXPECT_EQ(shelf.Take(42), kept);
    EXPECT_EQ(shelf.Take(43), std::nullopt) << "nothing was kept for another hash";
    EXPECT_EQ(ByteShelf(folder.Path(), 4).Take(42), std::nullopt) << "another version";

    const std::filesystem::path file = folder.Path() / fmt::format("{:016x}", 42);
    const std::string whole = *ReadFile(file);
    std::string changed = whole;
    changed[changed.size() - 3] = 'X';
    for (const auto& [why, bytes] : {std::pair<std::string, std::string>{"a changed byte", changed},
                                     {"cut short", whole.substr(0, whole.size() - 1)},
                                     {"a header alone", whole.substr(0, 8)}}) {
        ASSERT_TRUE(ReplaceFile(file, bytes));
        EXPECT_EQ(shelf.Take(42), std::nullopt) << why;
    }
}

TEST(ByteShelf, ANavigationTileIsKeptInTheDataFolderForTheNextRun)
{
    TestWorld world;
    const TemporaryFolder folder;
    World::Make<UserData>(folder.Path());
    navigation::TileInput ground{.cell = {0, 0},
                                 .bounds = {{0, -1, 0}, {navigation::tileSize, 5, navigation::tileSize}}};
    for (const Vec3& corner :
         {Vec3(-2, 0, -2), Vec3(-2, 0, 30), Vec3(30, 0, 30), Vec3(-2, 0, -2), Vec3(30, 0, 30), Vec3(30, 0, -2)})
        ground.ground.push_back(corner);
    const std::vector<unsigned char> baked = navigation::BakeTile(ground, true);
    ASSERT_FALSE(baked.empty());
    const std::optional<std::string> kept =
        ByteShelf::InDataFolder("navigation", navigation::keptTileVersion)->Take(ground.Hash());
    ASSERT_TRUE(kept);
    EXPECT_EQ(std::vector<unsigned char>(kept->begin(), kept->end()), baked);
}

} // namespace
} // namespace vorrel
