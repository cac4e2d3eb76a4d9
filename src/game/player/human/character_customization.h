#pragma once

#include "game/core/update_from_ex.h"
#include "game/player/human/character_customization_setup.h"
#include "game/player/human/character_generator_settings.h"

#include <map>
#include <optional>

namespace vorrel::Vestiro {

/// The five body weights, truncated, and the skin, hair and eye colours.
struct BodyInfo {
    std::array<int, 5> BodyShapes{};
    std::array<Color, 3> Colors;
};

/// Puts a look together on one skinned body: meshes for hair, beard and five kinds of clothing, named blend shapes for
/// the build and the face, and four colours of the body's material. Weights are those of the generator: 0..99 for the
/// body, −100..99 for the face, and a blend shape at full weight counts as 100.
class CharacterCustomization : public UpdateFromEx {
public:
    std::vector<CharacterPart> characterParts;
    BodyMaterial bodyMaterial;
    std::vector<ClothesAnchor> clothesAnchors;
    std::vector<HairPreset> hairPresets;
    std::vector<BeardPreset> beardPresets;
    std::vector<ClothPreset> hatsPresets, shirtsPresets, pantsPresets, shoesPresets, accessoryPresets;
    Vestiro::CharacterGeneratorSettings CharacterGeneratorSettings;

    int hairActiveIndex = 0;
    int beardActiveIndex = -1;

    /// Worn from the start: this look, and over it the saved one, if any.
    std::optional<CharacterCustomizationSetup> startingLook;
    bool wearsSavedLook = false;

    CharacterCustomization();

    void Setup();
    /// Named by the design; nothing in the game calls it yet.
    void StartupSerializationApply();

    void SetBodyShape(BodyShapeType type, float weight, const std::vector<std::string>& forPart = {},
                      const std::vector<ClothesPartType>& forClothPart = {});
    void SetFaceShape(FaceShapeType type, float weight);
    void SetMouthOpen(float weight);
    void SetFaceShapeByArray(const std::map<FaceShapeType, float>& shapes);
    void RecalculateBodyShapes();
    /// Named by the design; nothing in the game calls it yet.
    float GetBodyShapeWeight(const std::string& name) const;

    void SetElementByIndex(ClothesPartType type, int index);
    void SetHairByIndex(int index);
    void SetBeardByIndex(int index);
    void HideParts(const std::vector<std::string>& parts);
    void UnHideParts(const std::vector<std::string>& parts, ClothesPartType hidePartsForElement);
    ClothesAnchor* GetClothesAnchor(ClothesPartType type);
    CharacterPart* GetCharacterPart(const std::string& name);
    const ClothPreset* getPreset(ClothesPartType type, int index) const;
    const std::vector<ClothPreset>* getPresetArray(ClothesPartType type) const;
    int ActiveIndex(ClothesPartType type) const { return clothesActiveIndexes[std::size_t(type)]; }

    void InitColors();
    void SetBodyColor(BodyColorPart part, const Color& color);
    Color GetBodyColor(BodyColorPart part) const { return bodyColors[std::size_t(part)]; }
    void ResetBodyColors();
    void ResetBodyMaterial();
    /// Named by the design; nothing in the game calls it yet.
    const BodyMaterial* GetBodyMaterialInstance() const
    {
        return _bodyMaterialInstance ? &*_bodyMaterialInstance : nullptr;
    }

    void ResetAll();
    void ResetSkin();

    /// Nothing while there is no material instance of its own.
    std::optional<CharacterCustomizationSetup> GetSetup() const;
    void SetCharacterSetup(const CharacterCustomizationSetup& setup) { setup.ApplyToCharacter(*this); }

    /// The look, under "CharacterCustom". Without a look of its own to save, what is stored stays.
    void SaveToFile();
    /// Nothing without a stored look.
    void LoadFromFile();
    void ClearFromFile();

    BodyInfo Randomize(bool isFemale);
    /// Named by the design; nothing in the game calls it yet.
    BodyInfo GetBodyInfo() const;

protected:
    void OnCreated() override;

private:
    static void SetShape(SkinnedMeshRenderer& renderer, const std::string& name, float weight);
    void ApplyStoredShapes(SkinnedMeshRenderer& renderer) const;
    /// Hair and beards: a part that takes one of its presets' meshes, or none at −1.
    void WearPreset(const std::string& partName, const std::vector<HairPreset>& presets, int index, int& active);
    void TintParts();
    std::optional<BodyMaterial> _bodyMaterialInstance;
    std::map<std::string, float> bodyShapeWeight;
    std::array<int, clothesKindCount> clothesActiveIndexes;
    std::array<Color, 6> bodyColors{};
};

} // namespace vorrel::Vestiro
