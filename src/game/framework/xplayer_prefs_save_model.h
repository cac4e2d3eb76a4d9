#pragma once

#include "engine/math/vector.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorrel::com::pelidor::tolvane {

struct UString {
    std::string Key;
    std::optional<std::string> Value;
};

struct UFloat {
    std::string Key;
    float Value = 0.0f;
};

struct UInteger {
    std::string Key;
    std::int32_t Value = 0;
};

struct UBoolean {
    std::string Key;
    bool Value = false;
};

struct UVector2 {
    std::string Key;
    float ValueX = 0.0f;
    float ValueY = 0.0f;

    Vec2 ToVector2() const { return {ValueX, ValueY}; }
};

struct UVector3 {
    std::string Key;
    float ValueX = 0.0f;
    float ValueY = 0.0f;
    float ValueZ = 0.0f;

    Vec2 ToVector2() const { return {ValueX, ValueY}; }
    Vec3 ToVector3() const { return {ValueX, ValueY, ValueZ}; }
};

/// Records by key, where keys that differ only in the case of their letters are one key. It keeps the spelling under
/// which a key was first stored, and yields keys in the order in which they were stored.
template <class Record>
class PreferencePool {
public:
    Record* Find(std::string_view key)
    {
        for (auto& [spelling, record] : entries) {
            if (SameKey(spelling, key))
                return &record;
        }
        return nullptr;
    }
    const Record* Find(std::string_view key) const { return const_cast<PreferencePool*>(this)->Find(key); }

    /// A new key goes last; a known one keeps its spelling and place.
    void Put(std::string_view key, Record record)
    {
        if (Record* known = Find(key))
            *known = std::move(record);
        else
            entries.emplace_back(std::string(key), std::move(record));
    }

    void Remove(std::string_view key)
    {
        std::erase_if(entries, [key](const auto& entry) { return SameKey(entry.first, key); });
    }

    void Clear() { entries.clear(); }
    bool IsEmpty() const { return entries.empty(); }
    const std::vector<std::pair<std::string, Record>>& Entries() const { return entries; }

    static bool SameKey(std::string_view a, std::string_view b)
    {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        return a.size() == b.size() &&
               std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
    }

private:
    std::vector<std::pair<std::string, Record>> entries;
};

/// The maker's typed preferences in memory, and their file: one checksummed chunk holding them as JSON, with a Base64
/// copy of the same chunk in the engine preferences to fall back on when the file is damaged.
class XPlayerPrefsSaveModel {
public:
    static constexpr const char* BK_SUFFIX = "_bkdata";

    PreferencePool<UString> strPool;
    PreferencePool<UFloat> floatPool;
    PreferencePool<UInteger> intPool;
    PreferencePool<UBoolean> boolPool;
    PreferencePool<UVector2> vector2Pool;
    PreferencePool<UVector3> vector3Pool;

    /// The float setters throw std::invalid_argument for an infinite or NaN component, and keep the stored value.
    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetBool(std::string_view key, bool value);
    void SetString(std::string_view key, std::optional<std::string> value);
    void SetVector2(std::string_view key, const Vec2& value);
    void SetVector3(std::string_view key, const Vec3& value);

    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const;
    float GetFloat(std::string_view key, float defaultValue) const;
    bool GetBool(std::string_view key, bool defaultValue) const;
    std::string GetString(std::string_view key, const std::string& defaultValue) const;
    Vec2 GetVector2(std::string_view key, const Vec2& defaultValue) const;
    Vec3 GetVector3(std::string_view key, const Vec3& defaultValue) const;

    bool HasKey(std::string_view key) const;
    void RemoveKey(std::string_view key);
    void DeleteAll();

    /// Writes the file and its copy when something changed since the last save and the text differs from what was last
    /// written; then runs `onComplete`. A failure is logged, runs nothing and leaves the data to be written next time.
    void Save(const std::string& path, const std::string& fileName, const std::function<void()>& onComplete);

    /// A missing file leaves the store empty. A short, foreign or damaged one falls back to the copy.
    void LoadFromData(const std::string& path, const std::string& fileName);

    /// A load met a damaged file or failed.
    bool IsLoaded() const { return isLoaded; }
    bool IsChanged() const { return isChanged; }

    /// The compact JSON that a save writes.
    std::string ToJson() const;

    /// The whole file for the given data.
    static std::string BuildChunk(std::string_view data);

private:
    void LoadFromBackup(const std::string& path, const std::string& fileName);
    void ReadPools(std::string_view json);
    void ClearPools();

    bool isLoaded = false;
    bool isChanged = false;
    std::string savePath;
    std::string saveName;
    std::int32_t lastCrc = -255;
    bool inFSWrite = false;
    std::string chunkdata;
};

} // namespace vorrel::com::pelidor::tolvane
