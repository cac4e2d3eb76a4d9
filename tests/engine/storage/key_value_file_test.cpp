#include "engine/storage/stored_records.h"

#include "drive/temporary_folder.h"
#include "engine/base/log.h"
#include "engine/storage/files.h"

#include <gmock/gmock.h>

#include <sys/wait.h>

#include <csignal>
#include <thread>

namespace vorrel {
namespace {

struct Look {
    int hat = 3;
    float tint = 0.5f;
    std::vector<int> worn{1};

    bool operator==(const Look&) const = default;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(Look, hat, tint, worn)
};

class StoredValues : public testing::Test {
protected:
    TemporaryFolder folder;
    std::filesystem::path path = folder.Path() / "nested" / "save.json";
    LogCapture log;
};

TEST_F(StoredValues, SurviveARestartAndReadAsDefaultsWhenOfAnotherType)
{
    {
        KeyValueFile store(path);
        store.Save("count", 7);
        store.Save("name", "鹿");
        store.Save("gone", true);
        store.DeleteKey("gone");
        store.SaveJson("huge", 1LL << 40);
        SaveRecord(store, "look", Look{4, 1.0f, {5, 6}});
    }
    const KeyValueFile store(path);
    EXPECT_EQ(store.Load("count", 0), 7);
    EXPECT_EQ(store.Load("name", ""), "鹿");
    EXPECT_FALSE(store.HasKey("gone"));
    EXPECT_EQ(LoadRecord(store, "look", Look()), (Look{4, 1.0f, {5, 6}}));
    EXPECT_EQ(store.Load("name", -1), -1);
    EXPECT_EQ(store.Load("huge", -1), -1);
    EXPECT_FALSE(store.Load("count", false));
    EXPECT_EQ(LoadRecord(store, "count", Look()), Look());
}

TEST_F(StoredValues, ARecordsMissingAndMistypedFieldsKeepTheirDefaults)
{
    ReplaceFile(path, R"({"look": {"hat": "tall", "tint": 1}, "bad": {"worn": ["x"]}})");
    const KeyValueFile store(path);
    EXPECT_EQ(LoadRecord(store, "look", Look()), (Look{3, 1.0f, {1}}));
    EXPECT_EQ(LoadRecord(store, "bad", Look()), Look());
}

TEST_F(StoredValues, EveryDamagedFileIsSetAsideAndKept)
{
    const std::vector<std::string> damaged{R"({"count": 7, "na)", "", "\xFF\xFE\x01", "[1]",
                                           "{\"deep\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}"};
    for (const std::string& bytes : damaged) {
        ReplaceFile(path, bytes);
        KeyValueFile store(path);
        EXPECT_EQ(store.Load("count", 1), 1);
        EXPECT_TRUE(store.Save("count", 2));
    }
    EXPECT_EQ(log.Count("set aside"), std::ssize(damaged));
    EXPECT_EQ(ReadFile(path.string() + ".damaged"), damaged[0]);
    EXPECT_EQ(ReadFile(path.string() + ".damaged4"), damaged[3]);
}

TEST_F(StoredValues, AFailedWriteIsReportedUntilOneSucceeds)
{
    ReplaceFile(path.parent_path(), "a file where the folder should be");
    KeyValueFile store(path);
    EXPECT_FALSE(store.Save("count", 1));
    EXPECT_FALSE(store.Save("count", 1));
    EXPECT_EQ(log.Count("cannot write"), 2);

    std::filesystem::remove(path.parent_path());
    EXPECT_TRUE(store.Save("count", 1));
    EXPECT_EQ(KeyValueFile(path).Load("count", 0), 1);
}

TEST_F(StoredValues, AKillDuringASaveLeavesAWholeFile)
{
    const std::string ballast(200'000, 'x');
    KeyValueFile(path).Save("ballast", ballast.c_str());
    for (int milliseconds = 5; milliseconds < 50; milliseconds += 3) {
        const pid_t saver = fork();
        if (saver == 0) {
            KeyValueFile store(path);
            for (int count = 0;; ++count)
                store.Save("count", count);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        ASSERT_EQ(KeyValueFile(path).Load("ballast", "").size(), ballast.size());
    }
}

} // namespace
} // namespace vorrel
