/*
 * Converts between encoded pictures and textures of four bytes a pixel, using the stb libraries.
 * Decoding checks the claimed size before it unpacks anything; writing drops the alpha, encodes
 * into memory and only then hands the finished bytes to ReplaceFile, so a failed encoding leaves
 * an existing file untouched.
 */
#include "engine/storage/image_file.h"

#include "engine/base/log.h"
#include "engine/storage/files.h"

#include <stb_image.h>
#include <stb_image_write.h>

namespace vorrel {

std::optional<Texture> DecodeImage(std::string_view bytes, int largestSide)
{
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = int(bytes.size());
    int width = 0;
    int height = 0;
    int channels = 0;
    // The size is read from the header first, so that a picture claiming to be huge is never unpacked.
    if (bytes.empty() || !stbi_info_from_memory(data, length, &width, &height, &channels) || width <= 0 ||
        height <= 0 || width > largestSide || height > largestSide)
        return std::nullopt;
    constexpr int rgba = 4;
    // Asking for four channels makes the library convert grey or RGB pictures, so the size
    // computed below holds whatever the file contains. The variable channels receives the file's
    // own count and is not used for it.
    stbi_uc* pixels = stbi_load_from_memory(data, length, &width, &height, &channels, rgba);
    if (!pixels)
        return std::nullopt;
    Texture picture{.width = width, .height = height};
    picture.pixels.assign(pixels, pixels + std::size_t(width) * std::size_t(height) * rgba);
    // The texture has its own copy by now; the library's buffer must be released by the library.
    stbi_image_free(pixels);
    return picture;
}

bool WriteJpeg(const std::filesystem::path& path, const Texture& picture, int quality)
{
    constexpr int channels = 3;
    std::vector<std::uint8_t> colours;
    colours.reserve(picture.pixels.size() / 4 * channels);
    // Takes three bytes of every four: eight bytes, or two pixels, give six. The end pointer is
    // the alpha byte, which is not copied.
    for (std::size_t i = 0; i + 3 < picture.pixels.size(); i += 4)
        colours.insert(colours.end(), &picture.pixels[i], &picture.pixels[i + channels]);
    std::string bytes;
    // The encoder delivers its output in pieces, so each call appends to the string passed as
    // context.
    const auto collect = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), std::size_t(size));
    };
    if (picture.width <= 0 || picture.height <= 0 ||
        !stbi_write_jpg_to_func(collect, &bytes, picture.width, picture.height, channels, colours.data(), quality)) {
        LogError("cannot make a JPEG of {}", path.string());
        return false;
    }
    return ReplaceFile(path, bytes);
}

} // namespace vorrel
