/*
 * Checks a store of byte strings that are kept as files under a 64-bit hash and a version number.
 * Each test works in temporary folders and often opens several shelves on one folder, so that what
 * one wrote is judged by another with a different version or role. The last test goes through the
 * navigation baker, which fills such a shelf by itself.
 */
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

    // The file is named by the hash in 16 hexadecimal digits, so 42 becomes 000000000000002a.
    const std::filesystem::path file = folder.Path() / fmt::format("{:016x}", 42);
    const std::string whole = *ReadFile(file);
    std::string changed = whole;
    // The length stays the same, so only a check of the content can notice this change.
    changed[changed.size() - 3] = 'X';
    for (const auto& [why, bytes] : {std::pair<std::string, std::string>{"a changed byte", changed},
                                     {"cut short", whole.substr(0, whole.size() - 1)},
                                     {"a header alone", whole.substr(0, 8)}}) {
        ASSERT_TRUE(ReplaceFile(file, bytes));
        EXPECT_EQ(shelf.Take(42), std::nullopt) << why;
    }
}

TEST(ByteShelf, TakesWhatTheBuildMadeWhenItsOwnFolderLacksItAndWritesOnlyItsOwn)
{
    const TemporaryFolder own;
    const TemporaryFolder made;
    ByteShelf(made.Path(), 3).Put(7, "made at build time");
    // The third argument is a second folder that is read when the first has nothing under the
    // hash, and is never written to.
    const ByteShelf shelf(own.Path(), 3, made.Path());
    EXPECT_EQ(shelf.Take(7), "made at build time");
    shelf.Put(7, "made in play");
    EXPECT_EQ(shelf.Take(7), "made in play") << "its own folder comes first";
    EXPECT_EQ(ByteShelf(made.Path(), 3).Take(7), "made at build time") << "what the build made is only read";
    EXPECT_EQ(ByteShelf(std::nullopt, 4, made.Path()).Take(7), std::nullopt) << "another version";
    // Without a folder of its own the shelf drops what it is given, and the lookup below finds
    // nothing under 8.
    ByteShelf(std::nullopt, 3, made.Path()).Put(8, "nowhere to go");
    EXPECT_EQ(ByteShelf(made.Path(), 3).Take(8), std::nullopt);
}

TEST(ByteShelf, ClearsFilesOfOtherVersionsAndUnfinishedDraftsButKeepsItsOwn)
{
    const TemporaryFolder folder;
    ByteShelf(folder.Path(), 2).Put(1, "older");
    ByteShelf(folder.Path(), 3).Put(2, "current");
    ASSERT_TRUE(ReplaceFile(folder.Path() / "0000000000000003.123.new", "cut off by a crash"));
    ASSERT_TRUE(ReplaceFile(folder.Path() / "0000000000000004", "no"));
    // The three are the file of version 2, the draft ending in .new and the two-byte file, which
    // is too short to be valid. Only hash 2 remains.
    EXPECT_EQ(ByteShelf(folder.Path(), 3).ClearOthers(), 3);
    EXPECT_EQ(ByteShelf(folder.Path(), 3).Take(2), "current");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(ByteShelf, ANavigationTileIsKeptInTheDataFolderForTheNextRun)
{
    TestWorld world;
    const TemporaryFolder folder;
    // Has to come before the baking, since it makes the temporary folder the data folder that the
    // baker's shelf is found in.
    World::Make<UserData>(folder.Path());
    navigation::TileInput ground{.cell = {0, 0},
                                 .bounds = {{0, -1, 0}, {navigation::tileSize, 5, navigation::tileSize}}};
    // Two triangles form a square from -2 to 30. Both are wound so that the cross product of their
    // edges points up, as in 32 * 32 = 1024 along y.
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
