#pragma once

#include <stdexcept>
#include <string>

namespace vorrel::com::pelidor::tolvane {

/// What the persisted containers throw. The message is the name of the message, such as "Argument_AddingDuplicate".
class CollectionError : public std::runtime_error {
public:
    enum class Kind { Argument, ArgumentNull, ArgumentOutOfRange, KeyNotFound, InvalidOperation, NotSupported };

    CollectionError(Kind kind, std::string message, std::string parameter = {})
        : std::runtime_error(message), kind(kind), parameter(std::move(parameter))
    {
    }

    const Kind kind;
    const std::string parameter;
};

/// The message table: every message is its own name.
struct SR {
    static constexpr const char* Arg_ArrayPlusOffTooSmall = "Arg_ArrayPlusOffTooSmall";
    static constexpr const char* Arg_HTCapacityOverflow = "Arg_HTCapacityOverflow";
    static constexpr const char* ArgumentOutOfRange_Index = "ArgumentOutOfRange_Index";
    static constexpr const char* Argument_AddingDuplicate = "Argument_AddingDuplicate";
    static constexpr const char* InvalidOperation_EnumFailedVersion = "InvalidOperation_EnumFailedVersion";
    static constexpr const char* InvalidOperation_EnumOpCantHappen = "InvalidOperation_EnumOpCantHappen";
    static constexpr const char* NotSupported_KeyCollectionSet = "NotSupported_KeyCollectionSet";
    static constexpr const char* NotSupported_ValueCollectionSet = "NotSupported_ValueCollectionSet";
    /// Stored slots that point outside the table or round in a loop.
    static constexpr const char* Serialization_CorruptLinks = "Serialization_CorruptLinks";

    /// No message holds a placeholder, so this is the message itself.
    static std::string Format(const char* f) { return f; }
};

} // namespace vorrel::com::pelidor::tolvane
