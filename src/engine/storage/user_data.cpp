#include "engine/storage/user_data.h"

#include <cstdlib>

namespace vorrel {
namespace {

std::filesystem::path FileIn(const std::filesystem::path& folder, std::string_view name)
{
    return folder.empty() ? folder : folder / name;
}

} // namespace

UserData::UserData(const std::filesystem::path& dataFolder)
    : folder(dataFolder), saves(FileIn(folder, "save.json")), preferences(FileIn(folder, "preferences.json"))
{
}

std::filesystem::path UserData::DefaultFolder()
{
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && dataHome[0] == '/')
        return std::filesystem::path(dataHome) / "vorrel";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/vorrel";
}

} // namespace vorrel
