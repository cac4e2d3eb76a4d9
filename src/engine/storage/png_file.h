#pragma once

#include "engine/render/texture.h"

#include <filesystem>

namespace vorrel {

/// Writes the picture without its alpha. False when the file cannot be written.
bool WritePng(const std::filesystem::path& path, const Texture& picture);

} // namespace vorrel
