/*
 * Builds a human's customizable look by hanging one skinned renderer per body part and per kind of
 * clothing on the model, and handing them all to a single CharacterCustomization. Every renderer
 * gets the bone list of the human's existing skin, so body and clothes bend with one skeleton.
 * Hair, beard and clothes start with a null mesh, while the other parts are filled at once. The
 * component also receives the wardrobe's presets and the ranges for a generated look. FirstLook
 * stands apart: it returns a plain value and touches no scene object.
 */
#include "content/player/human/human_look.h"

#include "content/creatures/human/human_look_parts.h"
#include "content/models/palette.h"

namespace vorrel::player {
namespace {

using namespace Vestiro;
using namespace palette;

// Shared by the default body material, FirstLook and the first skin range in Limits, so a change
// here moves all three.
constexpr Color fair = Lerp(cream, pink, 0.3f);
constexpr Color dark = Lerp(wood, ink, 0.35f);

SkinnedMeshRenderer& AddRenderer(SceneObject& look, const std::string& name, const MeshPtr& mesh,
                                 const std::vector<Ref<SceneObject>>& bones)
{
    auto& renderer = look.AddChild(name).Add<SkinnedMeshRenderer>();
    renderer.mesh = mesh;
    renderer.bones = bones;
    return renderer;
}

/// Each pair gives a range of colours to pick from.
MinMaxColor Ranges(std::initializer_list<std::pair<Color, Color>> pairs)
{
    // Both lists grow together, so index i in each describes one range. For the skin colours,
    // minColors holds fair and the sand-brick mix, and maxColors holds that same mix and dark: the
    // first range ends where the second begins, leaving no gap between fair and dark.
    MinMaxColor colors;
    for (const auto& [from, to] : pairs) {
        colors.minColors.push_back(from);
        colors.maxColors.push_back(to);
    }
    return colors;
}

CharacterGeneratorSettings Limits()
{
    return {.hair = {0, 8},
            .beard = {0, 5},
            .hat = {0, 7},
            .accessory = {0, 10},
            .shirt = {0, 12},
            .pants = {0, 12},
            .shoes = {0, 6},
            .skinColors = Ranges({{fair, Lerp(sand, brick, 0.3f)}, {Lerp(sand, brick, 0.3f), dark}}),
            .eyeColors = Ranges({{wood, ink}, {blue, teal}, {leaf, Lerp(leaf, wood, 0.5f)}}),
            .hairColors = Ranges({{ink, wood}, {yellow, Lerp(yellow, orange, 0.5f)}, {brick, red}, {steel, white}}),
            // A top hat does not go over a crest, nor a backpack with a hood.
            .excludes = {{ExcludeItem::Hat, 3, {{ExcludeItem::Hair, 5}}}, {ExcludeItem::Accessory, 3, {{ExcludeItem::Shirt, 6}}}}};
}

} // namespace

// Kinds not set here, such as beard and hat, keep the defaults of the setup type. The four colours
// are the same ones AddHumanLook puts in the body material, so change them in both places.
CharacterCustomizationSetup FirstLook()
{
    CharacterCustomizationSetup look;
    look.Hair = 0;
    look.TShirt = 6;
    look.Pants = 0;
    look.Shoes = 0;
    look.SkinColor = fair;
    look.EyeColor = wood;
    look.HairColor = wood;
    look.UnderpantsColor = blue;
    return look;
}

CharacterCustomization& AddHumanLook(const Creature& human, bool isFemale)
{
    const HumanBodyParts& body = MakeHumanBodyParts(isFemale);
    const HumanWardrobe& wardrobe = MakeHumanWardrobe();
    SceneObject& look = human.model->AddChild("Look");
    const std::vector<Ref<SceneObject>>& bones = human.skin->bones;

    auto& character = human.model->Add<CharacterCustomization>();
    character.bodyMaterial = {.name = "Body", ._SkinColor = fair, ._EyeColor = wood, ._HairColor = wood,
                              ._UnderpantsColor = blue};
    // Only the mesh is swapped. The bones of this skin stay as they are, because every renderer
    // made below uses them too.
    human.skin->mesh = body.torso;
    const std::pair<const char*, std::pair<MeshPtr, BodyColorPart>> parts[] = {
        {"Head", {body.head, BodyColorPart::Skin}},     {"Eyes", {body.eyes, BodyColorPart::Eye}},
        {"Hair", {nullptr, BodyColorPart::Hair}},       {"Beard", {nullptr, BodyColorPart::Hair}},
        {"Arms", {body.arms, BodyColorPart::Skin}},     {"Hands", {body.hands, BodyColorPart::Skin}},
        {"Legs", {body.legs, BodyColorPart::Skin}},     {"Feet", {body.feet, BodyColorPart::Skin}},
        {"Underpants", {body.underpants, BodyColorPart::Underpants}}};
    // The torso is listed apart from the table because its renderer already exists; going through
    // AddRenderer would make a second one.
    character.characterParts.push_back({"Torso", *human.skin, body.torso, BodyColorPart::Skin});
    for (const auto& [name, part] : parts) {
        SkinnedMeshRenderer& renderer = AddRenderer(look, name, part.first, bones);
        character.characterParts.push_back({name, renderer, part.first, part.second});
    }
    // The loop number serves both as the ClothesPartType value and as the index into clothesNames,
    // so the enum must count up from 0 in the same order as the names.
    for (int kind = 0; kind < clothesKindCount; ++kind) {
        SkinnedMeshRenderer& renderer = AddRenderer(look, std::string(clothesNames[std::size_t(kind)]), nullptr, bones);
        character.clothesAnchors.push_back({ClothesPartType(kind), {renderer}});
    }
    character.hairPresets = wardrobe.hair;
    character.beardPresets = wardrobe.beards;
    character.hatsPresets = wardrobe.hats;
    character.shirtsPresets = wardrobe.shirts;
    character.pantsPresets = wardrobe.pants;
    character.shoesPresets = wardrobe.shoes;
    character.accessoryPresets = wardrobe.accessories;
    character.CharacterGeneratorSettings = Limits();
    return character;
}

} // namespace vorrel::player
