/*
 * Turns a screenshot or a given texture into a JPEG on disk and passes its path to the phone's
 * share sheet. Both picture calls start the same coroutine, which runs over several frames, so
 * they return before anything is shared. A null texture tells it to capture the screen instead.
 * Every picture goes to the same path.
 */
#include "game/services/tolvane_native_share.h"

#include "engine/base/log.h"
#include "engine/platform/screen_capture.h"
#include "engine/storage/image_file.h"
#include "engine/storage/user_data.h"
#include "game/services/tl_core_utils.h"

namespace vorrel::com::pelidor::tolvane {
namespace {

constexpr float settleTime = 0.2f; ///< Real seconds between writing the picture and handing it over.

} // namespace

std::filesystem::path TolvaneNativeShare::Folder()
{
    return World::Get<UserData>().folder / folderName;
}

void TolvaneNativeShare::Share(const std::string& title, const std::string& desc, const std::string& url,
                               const std::string& imagePath)
{
    // Without a phone host the share ends here quietly, though the picture has already been
    // written.
    if (Host())
        TLCoreUtils::SocialShare(title, desc, url, imagePath);
}

void TolvaneNativeShare::ShareScreenShot(const std::string& title, const std::string& desc, const std::string& url)
{
    StartRoutine(SharePicture(title, desc, url, nullptr));
}

void TolvaneNativeShare::ShareTexture(const std::string& title, const std::string& desc, const std::string& url,
                                      TexturePtr texture)
{
    StartRoutine(SharePicture(title, desc, url, std::move(texture)));
}

// The arguments are taken by value because the coroutine outlives the call that started it;
// references to the caller's strings could dangle after the first wait.
Routine TolvaneNativeShare::SharePicture(std::string title, std::string desc, std::string url, TexturePtr texture)
{
    const std::filesystem::path folder = Folder();
    // The root is tested, not `folder`: with an empty root `folder` would still read "datas", a
    // path relative to the working directory.
    if (World::Get<UserData>().folder.empty()) {
        LogError("there is no folder for {}", pictureName);
        co_return;
    }
    // With an error code these filesystem calls report failure through it instead of throwing out
    // of the coroutine.
    std::error_code failure;
    if (!std::filesystem::exists(folder, failure)) {
        Log("create temp screenshot directory");
        std::filesystem::create_directories(folder, failure);
    }
    // Waits for the frame to be drawn, so that a capture holds the finished picture.
    co_await EndOfFrame{};
    const std::filesystem::path picture = folder / pictureName;
    if (!WriteJpeg(picture, texture ? *texture : World::Get<ScreenCapture>().Capture()))
        co_return;
    co_await EndOfFrame{};
    co_await RealSeconds{settleTime};
    Instance().Share(title, desc, url, picture.string());
}

} // namespace vorrel::com::pelidor::tolvane
