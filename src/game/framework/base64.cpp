/*
 * Converts bytes to Base64 text and back by gathering 24 bits at a time, as three bytes on one
 * side and four digits of six bits on the other. The decoder checks the whole text before it
 * builds a byte, so its second loop can count on two digits or more in a group.
 */
#include "game/framework/base64.h"

#include <array>

namespace vorrel::com::pelidor::tolvane {
namespace {

constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int notADigit = -1;
constexpr int padding = -2;

// Inverts the alphabet at compile time: 'A' gives 0 and '/' gives 63.
constexpr std::array<int, 256> DigitValues()
{
    std::array<int, 256> values{};
    values.fill(notADigit);
    for (std::size_t i = 0; i < alphabet.size(); ++i)
        values[std::uint8_t(alphabet[i])] = int(i);
    values['='] = padding;
    return values;
}

constexpr std::array<int, 256> digitValues = DigitValues();

} // namespace

std::string EncodeBase64(std::string_view bytes)
{
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t left = bytes.size() - i;
        // The step through uint8_t keeps a byte above 127 from being sign-extended over the rest
        // of the group where char is signed.
        std::uint32_t group = std::uint32_t(std::uint8_t(bytes[i])) << 16;
        if (left > 1)
            group |= std::uint32_t(std::uint8_t(bytes[i + 1])) << 8;
        if (left > 2)
            group |= std::uint8_t(bytes[i + 2]);
        text += alphabet[group >> 18 & 63];
        text += alphabet[group >> 12 & 63];
        // For "Ma" there are 2 bytes left, and the result is "TWE=".
        text += left > 1 ? alphabet[group >> 6 & 63] : '=';
        text += left > 2 ? alphabet[group & 63] : '=';
    }
    return text;
}

std::optional<std::string> DecodeBase64(std::string_view text)
{
    std::vector<int> digits;
    int padCount = 0;
    for (const char c : text) {
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t')
            continue;
        const int value = digitValues[std::uint8_t(c)];
        if (value == notADigit || (padCount > 0 && value != padding))
            return std::nullopt;
        if (value == padding)
            ++padCount;
        else
            digits.push_back(value);
    }
    // A lone last digit is refused because its six bits make no whole byte; this also keeps
    // digits[i + 1] below in range.
    if ((digits.size() + padCount) % 4 != 0 || padCount > 2 || (digits.size() % 4 == 1))
        return std::nullopt;

    // Empty text gets this far and gives an empty string, not nullopt.
    std::string bytes;
    for (std::size_t i = 0; i < digits.size(); i += 4) {
        const std::size_t left = digits.size() - i;
        std::uint32_t group = std::uint32_t(digits[i]) << 18 | std::uint32_t(digits[i + 1]) << 12;
        if (left > 2)
            group |= std::uint32_t(digits[i + 2]) << 6;
        if (left > 3)
            group |= std::uint32_t(digits[i + 3]);
        bytes += char(group >> 16 & 0xFF);
        if (left > 2)
            bytes += char(group >> 8 & 0xFF);
        if (left > 3)
            bytes += char(group & 0xFF);
    }
    return bytes;
}

} // namespace vorrel::com::pelidor::tolvane
