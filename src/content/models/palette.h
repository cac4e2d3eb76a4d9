#pragma once

#include "engine/math/color.h"

/// Every colour of the game's world and interface. Vary one with `Shaded` or `Lerp` before adding another.
namespace vorrel::palette {

// Walls and roofs
constexpr Color cream = Color::Hex(0xF6E7C8);
constexpr Color sand = Color::Hex(0xE9C98F);
constexpr Color brick = Color::Hex(0xC8634A);
constexpr Color teal = Color::Hex(0x3FA7A0);
constexpr Color slate = Color::Hex(0x56647D);
constexpr Color glass = Color::Hex(0x7FC0E3);

// Ground and growth
constexpr Color asphalt = Color::Hex(0x626877);
constexpr Color paving = Color::Hex(0xD9D0C0);
constexpr Color grass = Color::Hex(0x86C45A);
constexpr Color leaf = Color::Hex(0x4FA14B);
constexpr Color wood = Color::Hex(0x9A6740);
constexpr Color sea = Color::Hex(0x3AA6CF);

// Paint and metal
constexpr Color white = Color::Hex(0xFAF7F0);
constexpr Color steel = Color::Hex(0xA9B3BF);
constexpr Color ink = Color::Hex(0x272B3A);
constexpr Color red = Color::Hex(0xE5483F);
constexpr Color orange = Color::Hex(0xF58F3B);
constexpr Color yellow = Color::Hex(0xFBCF45);
constexpr Color blue = Color::Hex(0x3B7BDB);
constexpr Color pink = Color::Hex(0xF39CB0);

// Creatures
constexpr Color deerCoat = Color::Hex(0xC47F42);
constexpr Color deerBelly = Color::Hex(0xF7E6C9);
constexpr Color antler = Color::Hex(0xEBD7AE);
constexpr Color hoof = Color::Hex(0x3D2F2A);
constexpr Color policeBlue = Color::Hex(0x27428F);

// The future
constexpr Color indigo = Color::Hex(0x2B2A66);
constexpr Color cyan = Color::Hex(0x3DEBFF);
constexpr Color magenta = Color::Hex(0xFF4FD2);

// Interface
constexpr Color accent = Color::Hex(0xFF9A2E);
constexpr Color panel = Color::Hex(0x212A45);

} // namespace vorrel::palette
