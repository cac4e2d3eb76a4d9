#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace vorrel {

/// A folder of things that are slow to make, such as baked navigation tiles, kept from one run to the next, each under
/// the hash of what it was made from. A file that is damaged, cut short or of another version is passed over, and the
/// thing is made again. A shelf may also read from a folder that was filled when the game was built, so that even the
/// first run finds what its first frame needs.
class ByteShelf {
public:
    /// `version` is raised with any change to how the things are made or laid out. `shipped`, if given, is only read.
    ByteShelf(std::optional<std::filesystem::path> folder, std::uint32_t version,
              std::optional<std::filesystem::path> shipped = std::nullopt);

    /// The shelf of that name in the data folder, if the game has one that it may write, over the one made at build
    /// time beside the program, if that is there. The first time in a run, files of other versions and drafts that a
    /// crash left behind are cleared from the data folder's shelf.
    static std::optional<ByteShelf> InDataFolder(const std::string& name, std::uint32_t version);

    /// The folder beside the program that the build fills: `made/` under it holds a shelf of each name.
    static std::filesystem::path ShippedFolder();

    std::optional<std::string> Take(std::size_t hash) const;

    /// Into the writable folder only. A failed write is logged and costs no more than making the thing again in the
    /// next run.
    void Put(std::size_t hash, std::string_view bytes) const;

    /// Removes the files of other versions and unfinished drafts; returns how many.
    int ClearOthers() const;

private:
    std::optional<std::string> TakeFrom(const std::filesystem::path& from, std::size_t hash) const;

    std::optional<std::filesystem::path> folder;
    std::uint32_t version;
    std::optional<std::filesystem::path> shipped;
};

} // namespace vorrel
