#include "engine/storage/byte_shelf.h"

#include "engine/base/log.h"
#include "engine/storage/files.h"
#include "engine/storage/user_data.h"

#include <unistd.h>

#include <cstring>
#include <fstream>

namespace vorrel {
namespace {

constexpr std::array<char, 4> magic{'V', 'K', 'P', 'T'};

struct Header {
    std::array<char, 4> magic;
    std::uint32_t version;
    std::uint64_t hash;
    std::uint64_t size;
    std::uint64_t checksum;
};

/// Finds damage, not tampering: the folder is the player's own, as the save is.
std::uint64_t Checksum(std::string_view bytes)
{
    return std::hash<std::string_view>()(bytes);
}

} // namespace

std::optional<ByteShelf> ByteShelf::InDataFolder(const std::string& name, std::uint32_t version)
{
    const UserData* data = World::Find<UserData>();
    if (!data || !data->isWritable)
        return std::nullopt;
    return ByteShelf(data->folder / name, version);
}

std::filesystem::path ByteShelf::PathOf(std::size_t hash) const
{
    return folder / fmt::format("{:016x}", hash);
}

std::optional<std::string> ByteShelf::Take(std::size_t hash) const
{
    std::optional<std::string> file = ReadFile(PathOf(hash));
    if (!file || file->size() < sizeof(Header))
        return std::nullopt;
    Header header;
    std::memcpy(&header, file->data(), sizeof(Header));
    const std::string_view kept = std::string_view(*file).substr(sizeof(Header));
    if (header.magic != magic || header.version != version || header.hash != hash || header.size != kept.size() ||
        header.checksum != Checksum(kept))
        return std::nullopt;
    return file->substr(sizeof(Header));
}

void ByteShelf::Put(std::size_t hash, std::string_view bytes) const
{
    const Header header{magic, version, hash, bytes.size(), Checksum(bytes)};
    std::string file(sizeof(Header), '\0');
    std::memcpy(file.data(), &header, sizeof(Header));
    file += bytes;
    // Moved into place whole, but not synced: a cache may lose a file to a crash, and syncing each of a town's tiles
    // would slow the first run down more than making them does.
    const std::filesystem::path path = PathOf(hash);
    const std::filesystem::path draft = path.string() + fmt::format(".{}.new", getpid());
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::ofstream(draft, std::ios::binary).write(file.data(), std::streamsize(file.size()));
    std::filesystem::rename(draft, path, error);
    if (error) {
        LogError("cannot keep {}: {}", path.string(), error.message());
        std::filesystem::remove(draft, error);
    }
}

} // namespace vorrel
