#pragma once

#include "engine/render/texture.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace vorrel {

/// A PNG, JPEG or other common picture from its bytes; nothing when it is broken or larger than `largestSide` pixels
/// along either side.
std::optional<Texture> DecodeImage(std::string_view bytes, int largestSide = 4096);

/// Writes the picture as a JPEG, without its alpha, replacing the file in one move. False, after a log line, when it
/// cannot.
bool WriteJpeg(const std::filesystem::path& path, const Texture& picture, int quality = 90);

} // namespace vorrel
