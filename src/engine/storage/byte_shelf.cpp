/*
 * Stores byte strings as files named by hash, each behind a header that lets a later read decide
 * whether the file can be used. Put writes the header and bytes to a draft and renames it into the
 * writable folder; Take looks there first and then in the shipped folder. InDataFolder decides
 * which of the two folders a shelf has, and clears the writable one before handing the shelf out.
 * A file that does not fit is treated as absent, so the caller simply makes the thing again.
 */
#include "engine/storage/byte_shelf.h"

#include "engine/base/log.h"
#include "engine/storage/files.h"
#include "engine/storage/user_data.h"

#include <unistd.h>

#include <cstring>
#include <fstream>
#include <set>

namespace vorrel {
namespace {

constexpr std::array<char, 4> magic{'V', 'K', 'P', 'T'};

// Copied to and from the file as raw memory, so the order and sizes of the fields are the file
// format. Magic and version must stay first: ClearOthers reads only those eight bytes.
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

std::string FileName(std::size_t hash)
{
    // Padded with zeros to at least 16 hexadecimal digits: the hash 255 becomes 00000000000000ff.
    return fmt::format("{:016x}", hash);
}

} // namespace

ByteShelf::ByteShelf(std::optional<std::filesystem::path> folder, std::uint32_t version,
                     std::optional<std::filesystem::path> shipped)
    : folder(std::move(folder)), version(version), shipped(std::move(shipped))
{
}

std::filesystem::path ByteShelf::ShippedFolder()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "made";
}

std::optional<ByteShelf> ByteShelf::InDataFolder(const std::string& name, std::uint32_t version)
{
    const UserData* data = World::Find<UserData>();
    std::optional<std::filesystem::path> writable;
    if (data && data->isWritable)
        writable = data->folder / name;
    std::error_code error;
    // With the error code, a folder that is not there gives false and does not throw.
    std::optional<std::filesystem::path> shipped = ShippedFolder() / name;
    if (!std::filesystem::is_directory(*shipped, error))
        shipped.reset();
    if (!writable && !shipped)
        return std::nullopt;
    ByteShelf shelf(writable, version, shipped);
    // Shared by all shelves of the process. The insertion succeeds only for a path not seen
    // before, so asking for the same shelf again does not scan its folder again.
    static std::set<std::filesystem::path> cleared;
    if (writable && cleared.insert(*writable).second)
        shelf.ClearOthers();
    return shelf;
}

std::optional<std::string> ByteShelf::TakeFrom(const std::filesystem::path& from, std::size_t hash) const
{
    std::optional<std::string> file = ReadFile(from / FileName(hash));
    // Must come before the copy below, which reads a full header from the file's bytes.
    if (!file || file->size() < sizeof(Header))
        return std::nullopt;
    Header header;
    std::memcpy(&header, file->data(), sizeof(Header));
    const std::string_view kept = std::string_view(*file).substr(sizeof(Header));
    // The hash in the header must match too, so a file renamed to another hash is refused. The
    // size is that of the bytes after the header, which catches a file cut short before the
    // checksum is computed.
    if (header.magic != magic || header.version != version || header.hash != hash || header.size != kept.size() ||
        header.checksum != Checksum(kept))
        return std::nullopt;
    return file->substr(sizeof(Header));
}

std::optional<std::string> ByteShelf::Take(std::size_t hash) const
{
    // The player's own folder comes first. A file there that fails its checks does not end the
    // search: the shipped copy under the same hash is still tried.
    for (const std::optional<std::filesystem::path>& from : {folder, shipped}) {
        if (!from)
            continue;
        if (std::optional<std::string> kept = TakeFrom(*from, hash))
            return kept;
    }
    return std::nullopt;
}

int ByteShelf::ClearOthers() const
{
    if (!folder)
        return 0;
    int cleared = 0;
    std::error_code error;
    // A folder that does not exist yet sets the error and gives an empty walk, so the result is 0.
    for (const auto& entry : std::filesystem::directory_iterator(*folder, error)) {
        if (!entry.is_regular_file(error))
            continue;
        const std::filesystem::path& path = entry.path();
        bool isOther = path.extension() == ".new";
        if (!isOther) {
            // Filled with zeros, so an empty or unreadable file fails the comparison with the
            // magic and counts as other.
            std::array<char, sizeof(magic) + sizeof(version)> start{};
            std::ifstream(path, std::ios::binary).read(start.data(), start.size());
            std::uint32_t kept = 0;
            std::memcpy(&kept, start.data() + sizeof(magic), sizeof(kept));
            isOther = !std::equal(magic.begin(), magic.end(), start.begin()) || kept != version;
        }
        if (isOther && std::filesystem::remove(path, error))
            ++cleared;
    }
    return cleared;
}

void ByteShelf::Put(std::size_t hash, std::string_view bytes) const
{
    const Header header{magic, version, hash, bytes.size(), Checksum(bytes)};
    std::string file(sizeof(Header), '\0');
    std::memcpy(file.data(), &header, sizeof(Header));
    file += bytes;
    // Moved into place whole, but not synced: a cache may lose a file to a crash, and syncing each of a town's tiles
    // would slow the first run down more than making them does.
    if (!folder)
        return;
    const std::filesystem::path path = *folder / FileName(hash);
    // The process id gives two running games separate drafts for the same hash. The ending is the
    // one by which ClearOthers knows a draft.
    const std::filesystem::path draft = path.string() + fmt::format(".{}.new", getpid());
    std::error_code error;
    std::filesystem::create_directories(*folder, error);
    // The stream is a temporary, so the file is flushed and closed before the rename. If the draft
    // could not be created, the rename fails and the error is logged below.
    std::ofstream(draft, std::ios::binary).write(file.data(), std::streamsize(file.size()));
    std::filesystem::rename(draft, path, error);
    if (error) {
        LogError("cannot keep {}: {}", path.string(), error.message());
        std::filesystem::remove(draft, error);
    }
}

} // namespace vorrel
