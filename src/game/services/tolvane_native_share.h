#pragma once

#include "engine/render/texture.h"
#include "game/framework/singleton.h"

#include <filesystem>

namespace vorrel::com::pelidor::tolvane {

/// Shares a text and a picture through the phone's share sheet. The picture is written as "screencapture.jpg" in the
/// folder "datas" of the game's own files.
class TolvaneNativeShare : public AppSingleton<TolvaneNativeShare> {
public:
    static constexpr const char* folderName = "datas";
    static constexpr const char* pictureName = "screencapture.jpg";

    void Share(const std::string& title, const std::string& desc, const std::string& url, const std::string& imagePath);

    /// The screen as it is at the end of this frame.
    void ShareScreenShot(const std::string& title, const std::string& desc, const std::string& url);
    void ShareTexture(const std::string& title, const std::string& desc, const std::string& url, TexturePtr texture);

    static std::filesystem::path Folder();

private:
    Routine SharePicture(std::string title, std::string desc, std::string url, TexturePtr texture);
};

} // namespace vorrel::com::pelidor::tolvane
