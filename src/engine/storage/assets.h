#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vorrel {

/// The folder "assets" beside the program, or the one that the environment variable VORREL_ASSETS names.
std::filesystem::path AssetFolder();

/// A whole file below the asset folder. Throws a FatalError that names it when it cannot be read.
std::string ReadAsset(std::string_view path);

} // namespace vorrel
