/*
 * Locates the asset folder afresh on each call and reads files below it, turning an empty result
 * from ReadFile into a FatalError.
 */
#include "engine/storage/assets.h"

#include "engine/base/fatal_error.h"
#include "engine/storage/files.h"

#include <fmt/core.h>

#include <cstdlib>

namespace vorrel {

std::filesystem::path AssetFolder()
{
    if (const char* chosen = std::getenv("VORREL_ASSETS"))
        return chosen;
    // On Linux this link leads to the running program, so the working directory does not matter.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
}

std::string ReadAsset(std::string_view path)
{
    std::optional<std::string> bytes = ReadFile(AssetFolder() / path);
    if (!bytes)
        throw FatalError(fmt::format("cannot read the asset {}", (AssetFolder() / path).string()));
    return std::move(*bytes);
}

} // namespace vorrel
