/*
 * Draws a random look and puts it on a character in one pass. Item numbers are drawn within the
 * character's own settings, corrected for man or woman, then thinned by the exclusion rules before
 * any of them reaches the character. Body weights, colours and face shapes are drawn and set along
 * the way. The returned record holds the weights and three colours, not the items or the face.
 */
#include "game/player/human/character_generator.h"

#include "engine/scene/world.h"

namespace vorrel::Vestiro {
namespace {

/// From `from` up to `to` − 1.
int Between(int from, int to)
{
    return Random().Range(from, to);
}

int Count(const CharacterCustomization& character, ClothesPartType type)
{
    return int(character.getPresetArray(type)->size());
}

/// Chance in percent of keeping the pick.
int KeptOrNone(int pick, int percent)
{
    // The draw is 0 to 99, so a percent of 31 keeps the pick on 31 values of 100; a pick of −1
    // stays −1 either way.
    return Between(0, 100) < percent ? pick : -1;
}

Color Pick(const MinMaxColor& colors)
{
    // The shorter list sets the number of pairs, so an unmatched colour is never used; with no
    // pair the result is a default Color.
    const std::size_t pairs = std::min(colors.minColors.size(), colors.maxColors.size());
    if (pairs == 0)
        return {};
    const std::size_t i = std::size_t(Between(0, int(pairs)));
    return Lerp(colors.minColors[i], colors.maxColors[i], Random().Value());
}

} // namespace

int MinMaxIndex::GetRandom(int count) const
{
    return std::clamp(Between(Min, Max), -1, count);
}

BodyInfo CharacterGenerator::Generate(CharacterCustomization& character, bool isFemale)
{
    const CharacterGeneratorSettings& s = character.CharacterGeneratorSettings;
    std::array<int, 7> chosen{}; // By ExcludeItem.
    // These names bind by position and must follow the order of ExcludeItem, since the rules below
    // reach the same numbers by enum value.
    auto& [hair, beard, hat, accessory, shirt, pants, shoes] = chosen;
    hair = s.hair.GetRandom(int(character.hairPresets.size()));
    beard = KeptOrNone(s.beard.GetRandom(int(character.beardPresets.size())), 31);
    hat = s.hat.GetRandom(Count(character, ClothesPartType::Hat));
    if (hat == 4 || hat == 6)
        hat = -1;
    hat = KeptOrNone(hat, 51);
    accessory = s.accessory.GetRandom(Count(character, ClothesPartType::Accessory));
    if (accessory == 5 || accessory == 9)
        accessory = -1;
    accessory = KeptOrNone(accessory, 51);
    shirt = s.shirt.GetRandom(Count(character, ClothesPartType::Shirt));
    if (isFemale && (shirt == 0 || shirt == 1 || shirt == 3 || shirt == 4 || shirt == 5 || shirt == 11))
        shirt = 2;
    else if (!isFemale && shirt == 11)
        shirt = 0;
    pants = s.pants.GetRandom(Count(character, ClothesPartType::Pants));
    if (isFemale && pants == 10)
        pants = 0;
    else if (!isFemale && pants == 11)
        pants = 0;
    shoes = s.shoes.GetRandom(Count(character, ClothesPartType::Shoes));
    if (isFemale && (shoes == 3 || shoes == 5))
        shoes = 0;

    // Rules run in order and see what earlier ones removed: once hat 2 is taken off, a later rule
    // that asks for hat 2 no longer applies.
    for (const GeneratorExclude& rule : s.excludes) {
        const bool applies = rule.exclude.empty() || std::ranges::any_of(rule.exclude, [&](const ExcludeIndexes& pair) {
                                 return chosen[std::size_t(pair.item)] == pair.index;
                             });
        int& item = chosen[std::size_t(rule.ExcludeItem)];
        if (applies && item == rule.targetIndex)
            item = -1;
    }

    character.SetHairByIndex(hair);
    character.SetBeardByIndex(beard);
    BodyInfo info;
    for (BodyShapeType type : {BodyShapeType::Fat, BodyShapeType::Muscles, BodyShapeType::Slimness, BodyShapeType::Thin,
                               BodyShapeType::BreastSize}) {
        // BreastSize gets a whole weight from 0 to 29, the others 0 to 99.
        const int weight = type == BodyShapeType::BreastSize ? Between(0, 30) : Between(0, 100);
        character.SetBodyShape(type, float(weight));
        info.BodyShapes[std::size_t(type)] = weight;
    }
    character.SetElementByIndex(ClothesPartType::Accessory, accessory);
    character.SetElementByIndex(ClothesPartType::Shirt, shirt);
    character.SetElementByIndex(ClothesPartType::Pants, pants);
    character.SetElementByIndex(ClothesPartType::Shoes, shoes);
    character.SetElementByIndex(ClothesPartType::Hat, hat);

    info.Colors = {Pick(s.skinColors), Pick(s.hairColors), Pick(s.eyeColors)};
    character.SetBodyColor(BodyColorPart::Skin, info.Colors[0]);
    character.SetBodyColor(BodyColorPart::Hair, info.Colors[1]);
    character.SetBodyColor(BodyColorPart::Eye, info.Colors[2]);

    std::map<FaceShapeType, float> face;
    // Mouth_Open stays out of the map; the other 43 shapes get −100 to 99.
    for (int type = 0; type < faceShapeCount; ++type) {
        if (FaceShapeType(type) != FaceShapeType::Mouth_Open)
            face[FaceShapeType(type)] = float(Between(-100, 100));
    }
    character.SetFaceShapeByArray(face);
    return info;
}

} // namespace vorrel::Vestiro
