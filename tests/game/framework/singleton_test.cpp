/*
 * Covers two kinds of singleton, one that lives on a scene object and one that does not, together
 * with helpers for JSON, Base64 and the user id. The scene kind uses an instance already in the
 * scene and otherwise makes its own; the other is built through a creator that insists on a
 * non-public constructor. Settings starts with a filled list, which shows that reading JSON builds
 * on what the constructor left.
 */
#include "game/framework/singleton.h"

#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/framework/framework_utils.h"
#include "support/test_world.h"

namespace vorrel::com::pelidor::tolvane {
namespace {

class Counted : public AppSingleton<Counted> {
public:
    void OnSingletonInit() override { ++inits; }
    int inits = 0;
};

// The private constructor and the friend belong together: the creator needs access to it, and
// refuses a type like Open, whose constructor is public, with a logic_error.
class Plain : public Singleton<Plain> {
    friend class tolvane::SingletonCreator;
    Plain() = default;
};

class Open : public Singleton<Open> {
public:
    Open() = default;
};

struct Settings {
    std::vector<int> list{7};
    std::string name = "none";
};

void from_json(const nlohmann::ordered_json& json, Settings& settings)
{
    if (json.contains("name"))
        json.at("name").get_to(settings.name);
    if (json.contains("list"))
        for (const auto& item : json.at("list"))
            settings.list.push_back(item.get<int>());
}

void to_json(nlohmann::ordered_json& json, const Settings& settings)
{
    json = {{"list", settings.list}, {"name", settings.name}};
}

TEST(AppSingleton, UsesTheOneInTheSceneOrMakesOneThatOutlivesScenes)
{
    TestWorld world;
    Counted& placed = Scenes().Active().Add("Placed").Add<Counted>();
    EXPECT_EQ(&Counted::Instance(), &placed);
    EXPECT_EQ(placed.inits, 0) << "one found in a scene is used as it is";

    // DestroyLater takes effect while frames run, so Instance is asked again after RunFrames.
    placed.Object().DestroyLater();
    world.RunFrames();
    Counted& made = Counted::Instance();
    EXPECT_EQ(made.Object().name, "[Singleton]Counted");
    EXPECT_EQ(made.inits, 1);

    made.Object().DestroyLater();
    world.RunFrames();
    EXPECT_EQ(Counted::Instance().inits, 1) << "a fresh one after the last went";
}

TEST(Singleton, IsOneObjectInEachRunOfTheGame)
{
    Plain* first = nullptr;
    {
        TestWorld world;
        first = &Plain::Instance();
        EXPECT_EQ(&Plain::Instance(), first);
        Plain::Dispose();
        // Not compared with first, since the allocator may give the new object the address of the
        // old one.
        EXPECT_NE(&Plain::Instance(), nullptr);
    }
    TestWorld world;
    EXPECT_EQ(&Plain::Instance(), &Plain::Instance());
    EXPECT_THROW(
        {
            try {
                // The inner try checks the text and throws again, so that EXPECT_THROW still sees
                // the exception.
                Open::Instance();
            } catch (const std::logic_error& error) {
                EXPECT_STREQ(error.what(), "Non-public ctor() not found! in com::pelidor::tolvane::(anonymous "
                                           "namespace)::Open");
                throw;
            }
        },
        std::logic_error);
}

TEST(FrameworkUtils, ReadsJsonIntoWhatTheConstructorMade)
{
    const std::string bom = "\xEF\xBB\xBF";
    // The second text has two byte order marks in front and one behind, and has to read like the
    // bare one.
    for (const std::string& text :
         {std::string(R"({"list":[1],"name":"deer"})"), bom + bom + R"({"list":[1],"name":"deer"})" + bom}) {
        const std::optional<Settings> read = FrameworkUtils::JsonDeserialize<Settings>(text);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->list, (std::vector<int>{7, 1}));
        EXPECT_EQ(read->name, "deer");
    }
    EXPECT_FALSE(FrameworkUtils::JsonDeserialize<Settings>("null"));
    EXPECT_THROW(FrameworkUtils::JsonDeserialize<Settings>("{"), nlohmann::json::exception);

    EXPECT_EQ(FrameworkUtils::JsonSerialize(Settings{}, false), R"({"list":[7],"name":"none"})");
    // The list is packed empty but would come back holding the default 7, so the name is what gets
    // compared.
    const std::string packed = FrameworkUtils::JsonSerializeWithBase64(Settings{{}, "x"});
    EXPECT_EQ(FrameworkUtils::JsonDeserializeWithBase64<Settings>(packed)->name, "x");
    EXPECT_FALSE(FrameworkUtils::JsonDeserializeWithBase64<Settings>("not base64!"));
}

TEST(FrameworkUtils, KeepsOneUserId)
{
    TestWorld world;
    const std::string id = FrameworkUtils::GetRandomUserId();
    EXPECT_TRUE(id.starts_with("player"));
    EXPECT_EQ(id.size(), 6u + 32u);
    EXPECT_EQ(FrameworkUtils::GetRandomUserId(), id);
}

TEST(Base64, RoundTripsEveryLengthAndRefusesJunk)
{
    EXPECT_EQ(EncodeBase64("{}"), "e30=");
    // Lengths 0 to 4 include each remainder of a three-byte group, so texts with no, one and two
    // padding signs occur.
    for (const std::string text : {"", "a", "ab", "abc", "abcd", "\xff\x00\x10"})
        EXPECT_EQ(DecodeBase64(EncodeBase64(text)), text);
    // In turn: a length that is no multiple of four, padding before data, signs outside the
    // alphabet, and a stray character after the padding.
    for (const char* junk : {"e30", "e3=0", "!!!!", "e30=e"})
        EXPECT_FALSE(DecodeBase64(junk)) << junk;
}

} // namespace
} // namespace vorrel::com::pelidor::tolvane
