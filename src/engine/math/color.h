#pragma once

#include <cstdint>

namespace vorrel {

/// An sRGB colour with straight alpha, each in 0..1. It starts as opaque white.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb)
    {
        return {float(rgb >> 16 & 0xFF) / 255.0f, float(rgb >> 8 & 0xFF) / 255.0f, float(rgb & 0xFF) / 255.0f};
    }
    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    /// Darker below 1, lighter above; the alpha stays.
    constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }

    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Color&) const = default;
};

} // namespace vorrel
