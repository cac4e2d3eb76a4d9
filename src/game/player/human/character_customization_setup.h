#pragma once

#include "engine/math/color.h"

#include <array>
#include <string>

namespace vorrel::Vestiro {

class CharacterCustomization;

/// A saved look. Every shape is kept under its own name; the indexes say what is worn, −1 for nothing.
struct CharacterCustomizationSetup {
    int Hair = 0;
    int Hat = -1;
    int TShirt = -1;
    int Pants = -1;
    int Shoes = -1;
    int Beard = -1;
    int Accessory = -1;
    std::array<float, 5> bodyShapes{};  ///< Fat, Muscles, Slimness, Thin, BreastSize.
    std::array<float, 44> faceShapes{}; ///< In FaceShapeType order; Eye_OffsetH is never stored.
    float Height = 0.0f;                ///< Kept, never applied.
    Color SkinColor, EyeColor, HairColor, UnderpantsColor;

    void ApplyToCharacter(CharacterCustomization& character) const;

    /// The fields by their names, as they are stored.
    std::string SerializeToJson() const;
    /// False, and unchanged, for a text that is not a record.
    bool DeserializeFromJson(const std::string& text);
};

} // namespace vorrel::Vestiro
