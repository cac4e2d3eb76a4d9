#pragma once

#include "game/framework/base64.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace vorrel::com::pelidor::tolvane {

/// The framework's JSON helpers. A type takes part through its own to_json and from_json; from_json fills the object
/// that it is given and leaves the members that the text lacks as they are.
class FrameworkUtils {
public:
    /// Members in declaration order; indented when `isIntend`.
    template <class T>
    static std::string JsonSerialize(const T& inputClass, bool isIntend)
    {
        const nlohmann::ordered_json json = inputClass;
        return json.dump(isIntend ? indentation : -1);
    }

    /// Byte-order marks at either end are ignored; "null" gives nothing. Errors of the reader reach the caller.
    template <class T>
    static std::optional<T> JsonDeserialize(std::string_view json)
    {
        const nlohmann::ordered_json parsed = ParseJson(TrimByteOrderMarks(json));
        if (parsed.is_null())
            return std::nullopt;
        T value{};
        parsed.get_to(value);
        return value;
    }

    /// Compact JSON in standard Base64; "" on any error.
    template <class T>
    static std::string JsonSerializeWithBase64(const T& inputClass)
    {
        try {
            return EncodeBase64(JsonSerialize(inputClass, false));
        } catch (const std::exception&) {
            return "";
        }
    }

    /// Nothing on any error.
    template <class T>
    static std::optional<T> JsonDeserializeWithBase64(std::string_view b)
    {
        try {
            const std::optional<std::string> json = DecodeBase64(TrimByteOrderMarks(b));
            return json ? JsonDeserialize<T>(*json) : std::nullopt;
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }

    /// One id for this installation, made on first use and kept in the engine preferences.
    static std::string GetRandomUserId();

    static std::string_view TrimByteOrderMarks(std::string_view text);

    /// Throws what the reader throws, and also for nesting far beyond any record's: copying so deep a value, as an
    /// ordered object does when it grows, would overflow the stack.
    static nlohmann::ordered_json ParseJson(std::string_view text);

private:
    static constexpr int indentation = 4;
};

} // namespace vorrel::com::pelidor::tolvane
