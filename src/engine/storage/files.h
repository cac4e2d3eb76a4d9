#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vorrel {

/// Nothing when the file is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Replaces the file in one move, making its folder if need be: a crash at any moment leaves the old contents or the
/// new. A failure is logged and gives false.
bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

/// Makes the folder if need be and writes and removes a small file in it: nothing when that worked, otherwise why not
/// (such as "Not a directory"), for a message that names the folder.
std::optional<std::string> WhyFolderIsNotWritable(const std::filesystem::path& folder);

} // namespace vorrel
