/*
 * Holds preferences in one pool per value type and moves them between memory, JSON text and a
 * checksummed chunk. Saving runs from ToJson through BuildChunk to the Base64 copy and then the
 * file; loading checks the chunk first and parses its JSON into a temporary model, so a bad read
 * cannot leave half the pools replaced. The setters, deletions and loads raise isChanged, without
 * which Save does nothing. The checksum of the last written text then decides whether the disk is
 * touched at all.
 */
#include "game/framework/xplayer_prefs_save_model.h"

#include "engine/base/log.h"
#include "engine/storage/files.h"
#include "engine/storage/user_data.h"
#include "game/framework/base64.h"
#include "game/framework/crc32.h"
#include "game/framework/framework_utils.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace vorrel::com::pelidor::tolvane {
namespace {

constexpr std::string_view firstMagic = "SAVE";
constexpr std::string_view secondMagic = "DATA";
// Two tags of 4 bytes, the checksum at offset 8 and the data length at offset 12; the data starts
// at 16. BuildChunk and ChunkData must agree on this layout.
constexpr std::size_t headerSize = 16;
constexpr const char* emptyBackup = "JTdCJTdE";

using Json = nlohmann::ordered_json;

std::int32_t Crc(std::string_view bytes)
{
    return CRC32::GetCrc32({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}

// Lowest byte first, whatever the machine's own order: the bytes 2C 01 00 00 are taken from the
// last to the first and give 1 * 256 + 44 = 300. The caller must make sure that four bytes follow
// the offset.
std::int32_t ReadInt32(std::string_view bytes, std::size_t offset)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | std::uint8_t(bytes[offset + std::size_t(i)]);
    return std::int32_t(value);
}

// The cast to unsigned keeps the bit pattern of a negative value, so that -255 is written as 01 FF
// FF FF and ReadInt32 gives -255 back.
void AppendInt32(std::string& bytes, std::int32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes += char(std::uint32_t(value) >> (8 * i) & 0xFF);
}

/// The data of a whole, undamaged chunk; nothing for a short, foreign or damaged one. The stored length is only
/// believed as far as the bytes go: a length past the end of the file takes the bytes that are there, and the checksum
/// alone says whether they are whole, so that no preference is lost to a header that overstates its data.
std::optional<std::string_view> ChunkData(std::string_view chunk)
{
    // The size test comes first because substr throws for an offset past the end, and the two
    // reads below do not check their range.
    if (chunk.size() < headerSize || chunk.substr(0, 4) != firstMagic || chunk.substr(4, 4) != secondMagic)
        return std::nullopt;
    const std::int32_t storedCrc = ReadInt32(chunk, 8);
    const std::int32_t length = ReadInt32(chunk, 12);
    // Cast to an unsigned size, a negative length would become a huge one and take the rest of the
    // chunk.
    if (length < 0)
        return std::nullopt;
    // With a stored length of 50 and only 40 bytes left, substr yields the 40. The view points
    // into the caller's bytes, which must outlive it.
    const std::string_view data = chunk.substr(headerSize, std::size_t(length));
    if (Crc(data) != storedCrc)
        return std::nullopt;
    return data;
}

/// At most 9 significant digits that read back to the same float, with ".0" when it would look like an integer.
std::string FloatText(float value)
{
    // For example 5 becomes "5.0", while 0.25 and 1e+20 stay as they are. The search for a digit
    // keeps the suffix off "inf" and "nan".
    std::string text = fmt::format("{}", value);
    if (text.find_first_of(".eE") == std::string::npos && text.find_first_of("0123456789") != std::string::npos)
        text += ".0";
    return text;
}

// The JSON library escapes quotes and control characters here. It throws for text that is not
// valid UTF-8, which ends the whole save in the catch block of Save.
std::string Quoted(std::string_view text)
{
    return Json(std::string(text)).dump();
}

// The member name is the pool's spelling and "Key" is the record's own, and the two can differ:
// SetVector2 with "pos" and later "POS" gives "pos":{"Key":"POS",...}, since Put replaces the
// record but not the spelling.
template <class Record, class WriteFields>
void WritePool(std::string& out, std::string_view name, const PreferencePool<Record>& pool, WriteFields writeFields)
{
    out += Quoted(name) + ":{";
    bool first = true;
    for (const auto& [key, record] : pool.Entries()) {
        if (!std::exchange(first, false))
            out += ',';
        out += Quoted(key) + ":{\"Key\":" + Quoted(record.Key);
        writeFields(out, record);
        out += '}';
    }
    out += '}';
}

// A missing or null pool is read as empty, but a pool or record of the wrong kind throws and so
// fails the whole read. Names that differ only in case merge: after "Gold" and "gold", the second
// record sits under the first spelling.
template <class Record, class ReadFields>
void ReadPool(const Json& json, std::string_view name, PreferencePool<Record>& pool, ReadFields readFields)
{
    pool.Clear();
    const auto member = json.find(name);
    if (member == json.end() || member->is_null())
        return;
    if (!member->is_object())
        throw std::runtime_error(fmt::format("{} is not an object", name));
    for (const auto& [key, value] : member->items()) {
        if (!value.is_object())
            throw std::runtime_error(fmt::format("{}.{} is not a record", name, key));
        Record record;
        if (const auto field = value.find("Key"); field != value.end() && !field->is_null())
            record.Key = field->template get<std::string>();
        readFields(value, record);
        pool.Put(key, std::move(record));
    }
}

/// A number that the field cannot hold as it stands fails the whole read, as a text in its place does: a wrapped,
/// rounded or infinite value would pass for a good one.
template <class T>
void ReadField(const Json& record, const char* name, T& field)
{
    // An absent field keeps the default of its record.
    const auto found = record.find(name);
    if (found == record.end())
        return;
    // The test is made in double, before any narrowing. For a 32-bit integer, 3000000000 is above
    // the maximum and 2.5 differs from its truncation, so both throw, while 3.0 passes.
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
        const double number = found->is_number() ? found->get<double>() : 0.0;
        const bool fits = number >= double(std::numeric_limits<T>::lowest()) &&
                          number <= double(std::numeric_limits<T>::max()) &&
                          (std::is_floating_point_v<T> || number == std::trunc(number));
        // Booleans are refused by name because the library would convert true to 1. A text or null
        // counts as 0.0 in this test and is thrown out by the get below.
        if (found->is_boolean() || !fits)
            throw std::out_of_range(fmt::format("{} {} does not fit its field", name, found->dump()));
    }
    field = found->template get<T>();
}

/// JSON has no text for them: written, they would make the whole file unreadable.
void RefuseNonFinite(std::string_view key, std::initializer_list<float> values)
{
    for (float value : values) {
        if (!std::isfinite(value))
            throw std::invalid_argument(fmt::format("{} cannot hold {}", key, value));
    }
}

} // namespace

// Writing an equal value still raises isChanged; Save finds out from the checksum that nothing
// needs writing. A known record keeps its Key and gets only a new Value.
void XPlayerPrefsSaveModel::SetInt(std::string_view key, std::int32_t value)
{
    isChanged = true;
    if (UInteger* known = intPool.Find(key))
        known->Value = value;
    else
        intPool.Put(key, {std::string(key), value});
}

void XPlayerPrefsSaveModel::SetFloat(std::string_view key, float value)
{
    // The check comes before any change, so a refused value neither marks the store as changed nor
    // touches the record.
    RefuseNonFinite(key, {value});
    isChanged = true;
    if (UFloat* known = floatPool.Find(key))
        known->Value = value;
    else
        floatPool.Put(key, {std::string(key), value});
}

void XPlayerPrefsSaveModel::SetBool(std::string_view key, bool value)
{
    isChanged = true;
    if (UBoolean* known = boolPool.Find(key))
        known->Value = value;
    else
        boolPool.Put(key, {std::string(key), value});
}

// An empty optional is stored as a present key without text. It is saved as null, and GetString
// then returns "" and not the caller's default.
void XPlayerPrefsSaveModel::SetString(std::string_view key, std::optional<std::string> value)
{
    isChanged = true;
    if (UString* known = strPool.Find(key))
        known->Value = std::move(value);
    else
        strPool.Put(key, {std::string(key), std::move(value)});
}

void XPlayerPrefsSaveModel::SetVector2(std::string_view key, const Vec2& value)
{
    RefuseNonFinite(key, {value.x, value.y});
    isChanged = true;
    vector2Pool.Put(key, {std::string(key), value.x, value.y});
}

void XPlayerPrefsSaveModel::SetVector3(std::string_view key, const Vec3& value)
{
    RefuseNonFinite(key, {value.x, value.y, value.z});
    isChanged = true;
    vector3Pool.Put(key, {std::string(key), value.x, value.y, value.z});
}

std::int32_t XPlayerPrefsSaveModel::GetInt(std::string_view key, std::int32_t defaultValue) const
{
    const UInteger* found = intPool.Find(key);
    return found ? found->Value : defaultValue;
}

float XPlayerPrefsSaveModel::GetFloat(std::string_view key, float defaultValue) const
{
    const UFloat* found = floatPool.Find(key);
    return found ? found->Value : defaultValue;
}

bool XPlayerPrefsSaveModel::GetBool(std::string_view key, bool defaultValue) const
{
    const UBoolean* found = boolPool.Find(key);
    return found ? found->Value : defaultValue;
}

std::string XPlayerPrefsSaveModel::GetString(std::string_view key, const std::string& defaultValue) const
{
    const UString* found = strPool.Find(key);
    return found ? found->Value.value_or("") : defaultValue;
}

Vec2 XPlayerPrefsSaveModel::GetVector2(std::string_view key, const Vec2& defaultValue) const
{
    const UVector2* found = vector2Pool.Find(key);
    return found ? found->ToVector2() : defaultValue;
}

Vec3 XPlayerPrefsSaveModel::GetVector3(std::string_view key, const Vec3& defaultValue) const
{
    const UVector3* found = vector3Pool.Find(key);
    return found ? found->ToVector3() : defaultValue;
}

// The same key can exist in several pools at once, and one match is enough. RemoveKey likewise
// takes it out of all six.
bool XPlayerPrefsSaveModel::HasKey(std::string_view key) const
{
    return boolPool.Find(key) || strPool.Find(key) || intPool.Find(key) || floatPool.Find(key) ||
           vector2Pool.Find(key) || vector3Pool.Find(key);
}

void XPlayerPrefsSaveModel::RemoveKey(std::string_view key)
{
    boolPool.Remove(key);
    strPool.Remove(key);
    intPool.Remove(key);
    floatPool.Remove(key);
    vector2Pool.Remove(key);
    vector3Pool.Remove(key);
    isChanged = true;
}

void XPlayerPrefsSaveModel::DeleteAll()
{
    ClearPools();
    isChanged = true;
}

// Leaves isChanged alone; callers that need a save raise it themselves.
void XPlayerPrefsSaveModel::ClearPools()
{
    boolPool.Clear();
    strPool.Clear();
    intPool.Clear();
    floatPool.Clear();
    vector2Pool.Clear();
    vector3Pool.Clear();
}

// The text must come out the same for the same content, since Save compares its checksum with the
// last one. Hence the fixed order of the pools and the stored order of keys within them. IsLoaded
// is written, but ReadPools does not read it back.
std::string XPlayerPrefsSaveModel::ToJson() const
{
    std::string out = "{";
    WritePool(out, "strPool", strPool, [](std::string& o, const UString& r) {
        o += ",\"Value\":" + (r.Value ? Quoted(*r.Value) : std::string("null"));
    });
    out += ',';
    WritePool(out, "floatPool", floatPool,
              [](std::string& o, const UFloat& r) { o += ",\"Value\":" + FloatText(r.Value); });
    out += ',';
    WritePool(out, "intPool", intPool,
              [](std::string& o, const UInteger& r) { o += ",\"Value\":" + std::to_string(r.Value); });
    out += ',';
    WritePool(out, "boolPool", boolPool, [](std::string& o, const UBoolean& r) {
        o += std::string(",\"Value\":") + (r.Value ? "true" : "false");
    });
    out += ',';
    WritePool(out, "vector2Pool", vector2Pool, [](std::string& o, const UVector2& r) {
        o += ",\"ValueX\":" + FloatText(r.ValueX) + ",\"ValueY\":" + FloatText(r.ValueY);
    });
    out += ',';
    WritePool(out, "vector3Pool", vector3Pool, [](std::string& o, const UVector3& r) {
        o += ",\"ValueX\":" + FloatText(r.ValueX) + ",\"ValueY\":" + FloatText(r.ValueY) +
             ",\"ValueZ\":" + FloatText(r.ValueZ);
    });
    out += std::string(",\"IsLoaded\":") + (isLoaded ? "true" : "false") + '}';
    return out;
}

void XPlayerPrefsSaveModel::ReadPools(std::string_view text)
{
    const Json json = FrameworkUtils::ParseJson(text);
    if (!json.is_object())
        throw std::runtime_error("the preference data is not an object");
    XPlayerPrefsSaveModel read;
    // ReadField would throw on null, which is a valid value here and leaves the optional empty.
    ReadPool(json, "strPool", read.strPool, [](const Json& j, UString& r) {
        if (const auto found = j.find("Value"); found != j.end() && !found->is_null())
            r.Value = found->get<std::string>();
    });
    ReadPool(json, "floatPool", read.floatPool, [](const Json& j, UFloat& r) { ReadField(j, "Value", r.Value); });
    ReadPool(json, "intPool", read.intPool, [](const Json& j, UInteger& r) { ReadField(j, "Value", r.Value); });
    ReadPool(json, "boolPool", read.boolPool, [](const Json& j, UBoolean& r) { ReadField(j, "Value", r.Value); });
    ReadPool(json, "vector2Pool", read.vector2Pool, [](const Json& j, UVector2& r) {
        ReadField(j, "ValueX", r.ValueX);
        ReadField(j, "ValueY", r.ValueY);
    });
    ReadPool(json, "vector3Pool", read.vector3Pool, [](const Json& j, UVector3& r) {
        ReadField(j, "ValueX", r.ValueX);
        ReadField(j, "ValueY", r.ValueY);
        ReadField(j, "ValueZ", r.ValueZ);
    });
    // Only a whole read replaces what the store holds.
    strPool = std::move(read.strPool);
    floatPool = std::move(read.floatPool);
    intPool = std::move(read.intPool);
    boolPool = std::move(read.boolPool);
    vector2Pool = std::move(read.vector2Pool);
    vector3Pool = std::move(read.vector3Pool);
}

// The data "{}" gives a chunk of 18 bytes with 2 as its stored length. The checksum covers the
// data only, not the header.
std::string XPlayerPrefsSaveModel::BuildChunk(std::string_view data)
{
    std::string chunk;
    chunk.reserve(headerSize + data.size());
    chunk += firstMagic;
    chunk += secondMagic;
    AppendInt32(chunk, Crc(data));
    AppendInt32(chunk, std::int32_t(data.size()));
    chunk += data;
    return chunk;
}

void XPlayerPrefsSaveModel::Save(const std::string& path, const std::string& fileName,
                                 const std::function<void()>& onComplete)
{
    // The second flag stops a save that is started while another is still writing.
    if (!isChanged || inFSWrite)
        return;
    isChanged = false;
    savePath = path;
    saveName = fileName;
    inFSWrite = true;
    try {
        const std::string data = ToJson();
        const std::int32_t crc = Crc(data);
        // When a value was changed and then set back, the text matches the last write: both writes
        // are skipped, yet onComplete still runs.
        if (crc != lastCrc) {
            if (savePath.empty())
                throw std::runtime_error("there is no folder for " + saveName);
            chunkdata = BuildChunk(data);
            // The copy goes first, and a failure there throws before the file is touched. If only
            // the file fails, lastCrc keeps its old value and the next save writes both again.
            if (!Preferences().Save(saveName + BK_SUFFIX, EncodeBase64(chunkdata).c_str()))
                throw std::runtime_error("the copy of " + saveName + " could not be written");
            if (!ReplaceFile(std::filesystem::path(savePath) / saveName, chunkdata))
                throw std::runtime_error(saveName + " could not be written");
            // Only data that reached the disk counts as written, so that a retry after a failure writes.
            lastCrc = crc;
        }
    } catch (const std::exception& error) {
        LogError("{}", error.what());
        // Raised again because it was lowered before the attempt; otherwise the next save would
        // return at once.
        isChanged = true;
        inFSWrite = false;
        return;
    }
    // Lowered before the callback, so that the callback may itself change values and save.
    inFSWrite = false;
    if (onComplete)
        onComplete();
}

void XPlayerPrefsSaveModel::LoadFromData(const std::string& path, const std::string& fileName)
{
    // Raised even when nothing is read, so the first save after a load goes on to the checksum
    // test without any setter having been called.
    isChanged = true;
    const std::filesystem::path file = std::filesystem::path(path) / fileName;
    std::error_code unused;
    if (path.empty() || !std::filesystem::exists(file, unused))
        return;
    try {
        const std::optional<std::string> bytes = ReadFile(file);
        if (!bytes)
            throw std::runtime_error(fileName + " cannot be read");
        // The copy is tried only when the chunk check fails. A file that cannot be read, or whose
        // checked data is refused by ReadPools, ends in the catch below, and the pools stay as
        // they were.
        const std::optional<std::string_view> data = ChunkData(*bytes);
        if (!data) {
            isLoaded = true;
            LogWarning("{} is damaged; its copy in the preferences is read instead", fileName);
            LoadFromBackup(path, fileName);
            return;
        }
        ReadPools(*data);
    } catch (const std::exception& error) {
        isLoaded = true;
        LogError("{}", error.what());
    }
}

// The copy is the whole chunk in Base64, so after decoding it passes the same header and checksum
// tests as the file. Empty text or text that does not decode returns early without touching the
// pools.
void XPlayerPrefsSaveModel::LoadFromBackup(const std::string& /*path*/, const std::string& fileName)
{
    isChanged = true;
    try {
        const std::string text = Preferences().Load(fileName + BK_SUFFIX, emptyBackup);
        if (text.empty())
            return;
        const std::optional<std::string> chunk = DecodeBase64(text);
        if (!chunk)
            return;
        const std::optional<std::string_view> data = ChunkData(*chunk);
        if (!data) {
            isLoaded = true;
            ClearPools();
            return;
        }
        ReadPools(*data);
    } catch (const std::exception&) {
        // A damaged copy leaves the store empty.
    }
}

} // namespace vorrel::com::pelidor::tolvane
