#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace vorrel {

/// A folder of things that are slow to make, such as baked navigation tiles, kept from one run to the next, each under
/// the hash of what it was made from. A file that is damaged, cut short or of another version is passed over, and the
/// thing is made again.
class ByteShelf {
public:
    /// `version` is raised with any change to how the things are made or laid out.
    ByteShelf(std::filesystem::path folder, std::uint32_t version) : folder(std::move(folder)), version(version) {}

    /// The shelf of that name in the data folder, if the game has one that it may write.
    static std::optional<ByteShelf> InDataFolder(const std::string& name, std::uint32_t version);

    std::optional<std::string> Take(std::size_t hash) const;

    /// A failed write is logged and costs no more than making the thing again in the next run.
    void Put(std::size_t hash, std::string_view bytes) const;

private:
    std::filesystem::path PathOf(std::size_t hash) const;

    std::filesystem::path folder;
    std::uint32_t version;
};

} // namespace vorrel
