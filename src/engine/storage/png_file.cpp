/*
 * Packs the red, green and blue bytes of each four-byte pixel together and has stb write them as a
 * PNG.
 */
#include "engine/storage/png_file.h"

#include <stb_image_write.h>

namespace vorrel {

bool WritePng(const std::filesystem::path& path, const Texture& picture)
{
    constexpr int channels = 3;
    std::vector<std::uint8_t> colours;
    for (std::size_t i = 0; i < picture.pixels.size(); i += 4)
        colours.insert(colours.end(), &picture.pixels[i], &picture.pixels[i + channels]);
    return stbi_write_png(path.c_str(), picture.width, picture.height, channels, colours.data(), 0) != 0;
}

} // namespace vorrel
