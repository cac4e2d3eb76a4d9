#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace vorrel {

template <class E>
concept Enumeration = std::is_enum_v<E>;

/// Typed values by key in one JSON file, written whole and safely at every change.
/// A file that cannot be understood is set aside as "<name>.damaged" and the store starts empty.
/// A value of the wrong type reads as the default. For lists and records see stored_records.h.
class KeyValueFile {
public:
    /// With an empty path it lives in memory only.
    explicit KeyValueFile(std::filesystem::path file);
    ~KeyValueFile();

    bool Load(std::string_view key, bool fallback) const;
    int Load(std::string_view key, int fallback) const;
    std::string Load(std::string_view key, const char* fallback) const;

    template <Enumeration E>
    E Load(std::string_view key, E fallback) const
    {
        return E(Load(key, int(fallback)));
    }

    // These give false, after a log line, when the file could not be written. The change still holds for this run.
    bool Save(std::string_view key, bool value);
    bool Save(std::string_view key, int value);
    bool Save(std::string_view key, const char* value);
    bool SaveJson(std::string_view key, const nlohmann::json& value);
    bool DeleteKey(std::string_view key);
    bool DeleteFile();

    template <Enumeration E>
    bool Save(std::string_view key, E value)
    {
        return Save(key, int(value));
    }

    bool HasKey(std::string_view key) const { return FindJson(key) != nullptr; }
    const nlohmann::json* FindJson(std::string_view key) const;

private:
    void SetAside();
    bool Write();

    std::filesystem::path path;
    std::unique_ptr<nlohmann::json> values;
    bool isOnDisk = true; ///< False while a failed write is owed.
    bool mayWrite = true; ///< False when writing would destroy a damaged file.
};

} // namespace vorrel
