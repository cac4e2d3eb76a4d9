/*
 * Keeps a flat store of keys and values as one JSON object in memory, mirrored in a file. The
 * constructor reads the file or sets it aside when it is damaged; loads look only at memory, and
 * each change rewrites the whole file through Write. The flag isOnDisk records whether the last
 * write or deletion succeeded, which lets SaveJson skip a value that is already stored. With an
 * empty path the store lives in memory only, and saving counts as successful.
 */
#include "engine/storage/key_value_file.h"

#include "engine/base/log.h"
#include "engine/storage/files.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace vorrel {
namespace {

using Json = nlohmann::json;

/// Far beyond any record. Writing recurses, so nesting without limit could overflow the stack.
constexpr int deepestNesting = 32;

/// No value of the game, a 32-bit int or a float, holds it: converted, it would wrap or become infinite.
bool IsBeyondEveryField(const Json& value)
{
    // Compared as doubles, which hold each 32-bit integer exactly: 2147483647 passes and
    // 2147483648 does not.
    if (value.is_number_integer())
        return value.get<double>() < std::numeric_limits<std::int32_t>::min() ||
               value.get<double>() > std::numeric_limits<std::int32_t>::max();
    return value.is_number_float() && std::abs(value.get<double>()) > std::numeric_limits<float>::max();
}

/// Anything but an object for text that is not a sound store. A number beyond every field reads as null, so that
/// its readers take their defaults.
Json ParseStore(const std::string& text)
{
    bool isTooDeep = false;
    const auto watchDepth = [&](int depth, Json::parse_event_t event, Json& parsed) {
        // Once set, the flag stays set, so everything after the first value that is too deep is
        // discarded as well.
        isTooDeep = isTooDeep || depth > deepestNesting;
        if (event == Json::parse_event_t::value && IsBeyondEveryField(parsed))
            parsed = nullptr;
        return !isTooDeep;
    };
    // Without exceptions, bad syntax gives a discarded value, which is not an object and so fails
    // the constructor's test.
    Json parsed = Json::parse(text, watchDepth, false);
    return isTooDeep ? Json() : parsed;
}

} // namespace

KeyValueFile::KeyValueFile(std::filesystem::path file)
    : path(std::move(file)), values(std::make_unique<Json>(Json::object()))
{
    std::error_code ignored;
    if (path.empty() || !std::filesystem::exists(path, ignored))
        return;
    // A file that exists but cannot be read is parsed as empty text, which is not valid JSON, so
    // it is set aside like a damaged one.
    if (Json stored = ParseStore(ReadFile(path).value_or("")); stored.is_object())
        *values = std::move(stored);
    else
        SetAside();
}

// Defined here because deleting the Json needs its complete type.
KeyValueFile::~KeyValueFile() = default;

void KeyValueFile::SetAside()
{
    std::error_code error;
    std::string aside = path.string() + ".damaged";
    // Earlier damaged files are kept: the names tried are .damaged, then .damaged2, .damaged3 and
    // so on.
    for (int number = 2; std::filesystem::exists(aside, error); ++number)
        aside = fmt::format("{}.damaged{}", path.string(), number);
    std::filesystem::rename(path, aside, error);
    if (error) {
        LogError("{} is damaged and cannot be set aside ({}); nothing will be saved", path.string(), error.message());
        // The damaged file is still at the path, and a later save would replace it. Write refuses
        // from now on, though values still change in memory.
        mayWrite = false;
    } else {
        LogWarning("{} is damaged; it was set aside as {} and the defaults are used", path.string(), aside);
    }
}

// Null when the key is absent. The pointer refers into the store, so it must not be kept across a
// change.
const Json* KeyValueFile::FindJson(std::string_view key) const
{
    const auto found = values->find(key);
    return found == values->end() ? nullptr : &*found;
}

bool KeyValueFile::Load(std::string_view key, bool fallback) const
{
    const Json* value = FindJson(key);
    return value && value->is_boolean() ? value->get<bool>() : fallback;
}

int KeyValueFile::Load(std::string_view key, int fallback) const
{
    const Json* value = FindJson(key);
    // A value of another type, or one that changes when converted to int, gives the fallback.
    const bool fits = value && value->is_number_integer() && value->get<int>() == value->get<double>();
    return fits ? value->get<int>() : fallback;
}

std::string KeyValueFile::Load(std::string_view key, const char* fallback) const
{
    const Json* value = FindJson(key);
    return value && value->is_string() ? value->get<std::string>() : fallback;
}

bool KeyValueFile::Save(std::string_view key, bool value)
{
    return SaveJson(key, value);
}

bool KeyValueFile::Save(std::string_view key, int value)
{
    return SaveJson(key, value);
}

bool KeyValueFile::Save(std::string_view key, const char* value)
{
    return SaveJson(key, value);
}

bool KeyValueFile::SaveJson(std::string_view key, const Json& value)
{
    const Json* stored = FindJson(key);
    // Types are compared as well because Json treats 1 and 1.0 as equal. After a failed write
    // isOnDisk is false, so saving the same value again retries the write.
    if (isOnDisk && stored && stored->type() == value.type() && *stored == value)
        return true;
    (*values)[key] = value;
    return Write();
}

bool KeyValueFile::DeleteKey(std::string_view key)
{
    // A key that is not there is no error; the file is written all the same.
    values->erase(key);
    return Write();
}

bool KeyValueFile::DeleteFile()
{
    values->clear();
    std::error_code error;
    // Removing a file that does not exist sets no error, so deleting twice succeeds.
    if (!path.empty())
        std::filesystem::remove(path, error);
    if (error)
        LogError("cannot delete {}: {}", path.string(), error.message());
    isOnDisk = !error;
    return isOnDisk;
}

bool KeyValueFile::Write()
{
    // Text that is not valid UTF-8 gets replacement characters; the default handler would throw.
    const std::string text = values->dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
    // False also covers a store whose damaged file could not be set aside. The change stays in
    // memory either way.
    isOnDisk = path.empty() || (mayWrite && ReplaceFile(path, text));
    return isOnDisk;
}

} // namespace vorrel
