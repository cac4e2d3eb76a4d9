/*
 * Shares a made-up screen picture and checks both ends of the path: the JPEG written to the user
 * data folder and the text and file path handed to the host's share dialog.
 */
#include "game/services/tolvane_native_share.h"

#include "content/phone/stand_in_phone_host.h"
#include "drive/temporary_folder.h"
#include "engine/platform/screen_capture.h"
#include "engine/storage/files.h"
#include "engine/storage/image_file.h"
#include "engine/storage/user_data.h"
#include "support/scripted_host.h"
#include "support/test_world.h"

namespace vorrel::com::pelidor::tolvane {
namespace {

TEST(NativeShare, WritesTheScreenAsARealJpegAndHandsItToTheShareSheet)
{
    TemporaryFolder folder;
    TestWorld world;
    // User data is moved to the temporary folder before sharing, so the picture lands where the
    // test looks for it.
    World::Make<UserData>(folder.Path());
    StandInPhoneHost& host = InstallHost<StandInPhoneHost>();
    World::Get<ScreenCapture>().source = [] {
        Texture screen{.width = 64, .height = 36};
        // All bytes start at zero, and the loop raises the first of each four, which leaves pure
        // red.
        screen.pixels.assign(64 * 36 * 4, 0);
        for (std::size_t i = 0; i < screen.pixels.size(); i += 4)
            screen.pixels[i] = 255; // Red.
        return screen;
    };
    TolvaneNativeShare::Instance().ShareScreenShot("T", "A", "B");
    world.RunFor(0.5f);

    const std::filesystem::path picture = folder.Path() / "datas" / "screencapture.jpg";
    const std::optional<std::string> bytes = ReadFile(picture);
    ASSERT_TRUE(bytes);
    EXPECT_TRUE(bytes->starts_with("\xFF\xD8\xFF")) << "a JPEG";
    const std::optional<Texture> read = DecodeImage(*bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->width, 64);
    // JPEG loses detail, so the colour is checked by wide limits instead of exactly 255 and 0.
    EXPECT_GT(read->pixels[0], 200);
    EXPECT_LT(read->pixels[1], 60);
    ASSERT_FALSE(host.calls.empty());
    EXPECT_EQ(host.calls.back(), "openShareDialog com.vorrel.engine.PlayerActivity 【T】\nA B " + picture.string());
}

} // namespace
} // namespace vorrel::com::pelidor::tolvane
