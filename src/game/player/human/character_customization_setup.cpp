/*
 * Carries a saved look between plain fields, a JSON text and a live character. Saving and loading
 * use the same keys and skip the same face shape, so what one writes the other finds. Loading is
 * lenient: each value is checked by itself, and a bad or missing one leaves its field as it was.
 * Applying only reads the fields, so a text must be loaded first to show on the character.
 */
#include "game/player/human/character_customization_setup.h"

#include "game/player/human/character_customization.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace vorrel::Vestiro {
namespace {

nlohmann::json ToJson(const Color& color)
{
    return {{"r", color.r}, {"g", color.g}, {"b", color.b}, {"a", color.a}};
}

/// A number that the field holds as it stands; a damaged one would wrap, or become infinite and spoil the mesh.
template <class T>
bool Fits(const nlohmann::json& value)
{
    // Text, booleans and null stop here; so does a NaN from a saved look, as the library writes it
    // as null.
    if (!value.is_number())
        return false;
    const double number = value.get<double>();
    // For an int field 2.0 passes, 2.5 fails the whole-number test and 3000000000 fails the range.
    return number >= double(std::numeric_limits<T>::lowest()) && number <= double(std::numeric_limits<T>::max()) &&
           (std::is_floating_point_v<T> || number == std::trunc(number));
}

// Channels are taken one by one, so a colour stored with only r and g keeps the b and a it had.
void Read(const nlohmann::json& record, const char* name, Color& color)
{
    const auto found = record.find(name);
    if (found == record.end() || !found->is_object())
        return;
    for (auto [key, channel] : {std::pair{"r", &color.r}, {"g", &color.g}, {"b", &color.b}, {"a", &color.a}}) {
        if (const auto value = found->find(key); value != found->end() && Fits<float>(*value))
            *channel = value->get<float>();
    }
}

template <class T>
void Read(const nlohmann::json& record, const std::string& name, T& field)
{
    if (const auto found = record.find(name); found != record.end() && Fits<T>(*found))
        field = found->get<T>();
}

} // namespace

void CharacterCustomizationSetup::ApplyToCharacter(CharacterCustomization& character) const
{
    character.SetBodyColor(BodyColorPart::Skin, SkinColor);
    character.SetBodyColor(BodyColorPart::Eye, EyeColor);
    character.SetBodyColor(BodyColorPart::Hair, HairColor);
    character.SetBodyColor(BodyColorPart::Underpants, UnderpantsColor);
    for (BodyShapeType type : {BodyShapeType::Fat, BodyShapeType::Muscles, BodyShapeType::Slimness, BodyShapeType::Thin,
                               BodyShapeType::BreastSize})
        character.SetBodyShape(type, bodyShapes[std::size_t(type)]);
    character.SetElementByIndex(ClothesPartType::Accessory, Accessory);
    character.SetElementByIndex(ClothesPartType::Hat, Hat);
    character.SetElementByIndex(ClothesPartType::Pants, Pants);
    character.SetElementByIndex(ClothesPartType::Shoes, Shoes);
    character.SetElementByIndex(ClothesPartType::Shirt, TShirt);
    std::map<FaceShapeType, float> face;
    // Index 19, Eye_OffsetH, is left out, so the map holds 43 of the 44 shapes.
    for (int type = 0; type < faceShapeCount; ++type) {
        if (FaceShapeType(type) != FaceShapeType::Eye_OffsetH)
            face[FaceShapeType(type)] = faceShapes[std::size_t(type)];
    }
    character.SetFaceShapeByArray(face);
    character.SetHairByIndex(Hair);
    character.SetBeardByIndex(Beard);
}

std::string CharacterCustomizationSetup::SerializeToJson() const
{
    nlohmann::json record{{"Hair", Hair},   {"Hat", Hat},     {"TShirt", TShirt},      {"Pants", Pants},
                          {"Shoes", Shoes}, {"Beard", Beard}, {"Accessory", Accessory}};
    // Shapes are keyed by name, so a renamed one is not found in texts saved before and keeps the
    // value it had.
    for (int type = 0; type < bodyShapeCount; ++type)
        record[std::string(bodyShapeNames[std::size_t(type)])] = bodyShapes[std::size_t(type)];
    for (int type = 0; type < faceShapeCount; ++type) {
        if (FaceShapeType(type) != FaceShapeType::Eye_OffsetH)
            record[std::string(faceShapeNames[std::size_t(type)])] = faceShapes[std::size_t(type)];
    }
    record["Height"] = Height;
    record["SkinColor"] = ToJson(SkinColor);
    record["EyeColor"] = ToJson(EyeColor);
    record["HairColor"] = ToJson(HairColor);
    record["UnderpantsColor"] = ToJson(UnderpantsColor);
    return record.dump();
}

bool CharacterCustomizationSetup::DeserializeFromJson(const std::string& text)
{
    // With the last argument false, malformed text gives a discarded value instead of an
    // exception; an array or a bare number is turned away by the object test. No field is written
    // before this point, so a false return changes nothing.
    const nlohmann::json record = nlohmann::json::parse(text, nullptr, false);
    if (record.is_discarded() || !record.is_object())
        return false;
    // The pairs point at the fields themselves, so Read writes straight into this setup; a Hat of
    // 1.5 fails the check and the old hat stays.
    for (auto [name, field] : {std::pair{"Hair", &Hair},
                               {"Hat", &Hat},
                               {"TShirt", &TShirt},
                               {"Pants", &Pants},
                               {"Shoes", &Shoes},
                               {"Beard", &Beard},
                               {"Accessory", &Accessory}})
        Read(record, name, *field);
    for (int type = 0; type < bodyShapeCount; ++type)
        Read(record, std::string(bodyShapeNames[std::size_t(type)]), bodyShapes[std::size_t(type)]);
    for (int type = 0; type < faceShapeCount; ++type) {
        if (FaceShapeType(type) != FaceShapeType::Eye_OffsetH)
            Read(record, std::string(faceShapeNames[std::size_t(type)]), faceShapes[std::size_t(type)]);
    }
    Read(record, "Height", Height);
    Read(record, "SkinColor", SkinColor);
    Read(record, "EyeColor", EyeColor);
    Read(record, "HairColor", HairColor);
    Read(record, "UnderpantsColor", UnderpantsColor);
    return true;
}

} // namespace vorrel::Vestiro
