/*
 * Settles where the two stores live and whether that place can be written. The constructor probes
 * the folder once, logging any problem, and then opens both files in it.
 */
#include "engine/storage/user_data.h"

#include "engine/base/log.h"
#include "engine/storage/files.h"

#include <cstdlib>

namespace vorrel {
namespace {

std::filesystem::path FileIn(const std::filesystem::path& folder, std::string_view name)
{
    // An empty folder gives an empty path, which keeps a KeyValueFile in memory only.
    return folder.empty() ? folder : folder / name;
}

bool IsWritable(const std::filesystem::path& folder)
{
    if (folder.empty())
        return true;
    const std::optional<std::string> problem = WhyFolderIsNotWritable(folder);
    if (problem)
        LogError("cannot keep the save in \"{}\": {}; progress will not be kept", folder.string(), *problem);
    return !problem;
}

} // namespace

UserData::UserData(const std::filesystem::path& dataFolder)
    : folder(dataFolder), isWritable(IsWritable(folder)), saves(FileIn(folder, "save.json")),
      preferences(FileIn(folder, "preferences.json"))
{
}

std::filesystem::path UserData::DefaultFolder()
{
    // A relative XDG_DATA_HOME is passed over, as it would depend on the working directory.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && dataHome[0] == '/')
        return std::filesystem::path(dataHome) / "vorrel";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/vorrel";
}

} // namespace vorrel
