/*
 * Builds a look from presets, named blend shapes and body colours, and turns it into a setup that
 * can be saved and worn again. The setters change the renderers and also record the choice as a
 * weight, an active index or a colour; GetSetup reads those records, not the meshes. The records
 * outlive a mesh, so clothing, hair or a beard put on later takes the stored weights. Setup leaves
 * the figure plain, so a look must be applied after it. A look can be read only once the figure
 * has its own copy of the material.
 */
#include "game/player/human/character_customization.h"

#include "engine/base/log.h"
#include "engine/storage/user_data.h"
#include "game/core/save_key_utility.h"
#include "game/player/human/character_generator.h"

#include <fmt/format.h>

namespace vorrel::Vestiro {

// The constructor makes these the keys of the weight map. GetSetup reads the map with at(), which
// throws on a missing key, so whatever Name returns for a face shape must stand here.
const std::array<std::string_view, faceShapeCount> faceShapeNames{
    "Neck_Width",  "Ear_Size",       "Ear_Angle",         "Jaw_Width",     "Jaw_Offset",  "Jaw_Shift",
    "Cheek_Size",  "Chin_Offset",    "Eye_Width",         "Eye_Form",      "Eye_InnerCorner", "Eye_Corner",
    "Eye_Rotation", "Eye_ScaleX",    "Eye_ScaleY",        "Eye_Size",      "Eye_Close",   "Eye_Height",
    "Eye_Offset",  "Eye_OffsetH",    "Brow_Height",       "Brow_Shape",    "Brow_Thickness", "Brow_Length",
    "Nose_Length", "Nose_Size",      "Nose_Angle",        "Nose_Offset",   "Nose_Bridge", "Nose_Hump",
    "Mouth_Offset", "Mouth_Width",   "Mouth_Size",        "Mouth_Open",    "Mouth_Bulging", "LipsCorners_Offset",
    "Face_Form",   "Chin_Width",     "Chin_Form",         "Smile",         "Sadness",     "Surprise",
    "Thoughtful",  "Angry"};

namespace {

constexpr float fullWeight = 100.0f; ///< A blend shape at this weight moves its vertices all the way.
constexpr int noIndex = -1;

/// Left as they are on the meshes when all shapes are applied again.
bool IsKeptOnRecalculation(FaceShapeType type)
{
    using enum FaceShapeType;
    // Only RecalculateBodyShapes leaves these four out. ResetAll still sets them to 0, and a newly
    // worn mesh takes their stored weights like those of the other shapes.
    return type == Jaw_Shift || type == Eye_OffsetH || type == Mouth_Bulging || type == LipsCorners_Offset;
}

bool Contains(const std::vector<std::string>& names, const std::string& name)
{
    return std::ranges::find(names, name) != names.end();
}

} // namespace

CharacterCustomization::CharacterCustomization()
{
    // The header gives this array no initial values, so −1, nothing worn, must be in place before
    // an index is read.
    clothesActiveIndexes.fill(noIndex);
    for (std::string_view name : bodyShapeNames)
        bodyShapeWeight[std::string(name)] = 0.0f;
    for (std::string_view name : faceShapeNames)
        bodyShapeWeight[std::string(name)] = 0.0f;
    bodyShapeWeight["Head_Offset"] = 0.0f;
    // All four channels at 0 mark a colour as not yet set; GetSetup then takes the material's
    // colour instead.
    bodyColors.fill({0.0f, 0.0f, 0.0f, 0.0f});
}

void CharacterCustomization::OnCreated()
{
    UpdateFromEx::OnCreated();
    if (!startingLook && !wearsSavedLook)
        return;
    // Setup comes first because it ends in ResetAll, which would wipe a look applied earlier. The
    // saved look follows the starting one and so wins over it.
    Setup();
    if (startingLook)
        startingLook->ApplyToCharacter(*this);
    if (wearsSavedLook)
        LoadFromFile();
}

void CharacterCustomization::Setup()
{
    // This gives the figure its own material copy on the first call. Whatever the next two steps
    // put on the meshes, ResetAll then brings colours, weights and clothes back to plain.
    InitColors();
    ResetBodyMaterial();
    RecalculateBodyShapes();
    ResetAll();
}

void CharacterCustomization::StartupSerializationApply()
{
    // Unlike Setup, this resets no records: weights, clothes and hair stay as stored, and only the
    // parts' tints and the mesh weights are refreshed.
    ResetBodyMaterial();
    RecalculateBodyShapes();
}

void CharacterCustomization::SetShape(SkinnedMeshRenderer& renderer, const std::string& name, float weight)
{
    if (!renderer.mesh)
        return;
    const auto& shapes = renderer.mesh->blendShapes;
    const auto found = std::ranges::find(shapes, name, &BlendShape::name);
    // A mesh without the shape is passed over silently, which lets callers offer one name to body
    // parts and clothes alike.
    if (found == shapes.end())
        return;
    const std::size_t index = std::size_t(found - shapes.begin());
    // The weights may be fewer than the mesh's shapes, as after a change of mesh has cleared them;
    // the added ones start at 0.
    if (renderer.blendShapeWeights.size() < shapes.size())
        renderer.blendShapeWeights.resize(shapes.size(), 0.0f);
    // Renderers count full weight as 1, so 100 becomes 1.0 and −50 becomes −0.5.
    renderer.blendShapeWeights[index] = weight / fullWeight;
}

void CharacterCustomization::ApplyStoredShapes(SkinnedMeshRenderer& renderer) const
{
    if (!renderer.mesh)
        return;
    // Brings a mesh that has just been put on to the build and face of the figure. Shapes the map
    // does not know keep the weight they have.
    for (const BlendShape& shape : renderer.mesh->blendShapes) {
        if (const auto weight = bodyShapeWeight.find(shape.name); weight != bodyShapeWeight.end())
            SetShape(renderer, shape.name, weight->second);
    }
}

void CharacterCustomization::SetBodyShape(BodyShapeType type, float weight, const std::vector<std::string>& forPart,
                                          const std::vector<ClothesPartType>& forClothPart)
{
    const std::string name = Name(type);
    // An empty list means no restriction: with both lists empty, all parts and all clothes anchors
    // get the weight.
    for (CharacterPart& part : characterParts) {
        if (part.skinnedMesh && (forPart.empty() || Contains(forPart, part.name)))
            SetShape(*part.skinnedMesh, name, weight);
    }
    for (ClothesAnchor& anchor : clothesAnchors) {
        if (!forClothPart.empty() && std::ranges::find(forClothPart, anchor.partType) == forClothPart.end())
            continue;
        for (const Ref<SkinnedMeshRenderer>& renderer : anchor.skinnedMesh) {
            if (renderer)
                SetShape(*renderer, name, weight);
        }
    }
    // There is one stored weight per shape for the whole figure. Even if the lists narrowed this
    // change, a mesh put on later takes the new weight.
    bodyShapeWeight[name] = weight;
}

void CharacterCustomization::SetFaceShape(FaceShapeType type, float weight)
{
    const std::string name = Name(type);
    for (const char* partName : {"Head", "Beard"}) {
        if (CharacterPart* part = GetCharacterPart(partName); part && part->skinnedMesh)
            SetShape(*part->skinnedMesh, name, weight);
    }
    for (ClothesAnchor& anchor : clothesAnchors) {
        // Anchors with nothing worn can be skipped, because SetElementByIndex applies the stored
        // weights when something is put on.
        if (ActiveIndex(anchor.partType) == noIndex)
            continue;
        for (const Ref<SkinnedMeshRenderer>& renderer : anchor.skinnedMesh) {
            if (renderer)
                SetShape(*renderer, name, weight);
        }
    }
    bodyShapeWeight[name] = weight;
}

void CharacterCustomization::SetMouthOpen(float weight)
{
    // Reaches the head and beard only, whereas SetFaceShape with the same shape would also move
    // the worn clothes.
    for (const char* partName : {"Head", "Beard"}) {
        if (CharacterPart* part = GetCharacterPart(partName); part && part->skinnedMesh)
            SetShape(*part->skinnedMesh, "Mouth_Open", weight);
    }
    bodyShapeWeight["Mouth_Open"] = weight;
}

void CharacterCustomization::SetFaceShapeByArray(const std::map<FaceShapeType, float>& shapes)
{
    for (const auto& [type, weight] : shapes)
        SetFaceShape(type, weight);
    if (shapes.contains(FaceShapeType::Neck_Width) && ActiveIndex(ClothesPartType::Shirt) != noIndex) {
        if (ClothesAnchor* shirt = GetClothesAnchor(ClothesPartType::Shirt)) {
            for (const Ref<SkinnedMeshRenderer>& renderer : shirt->skinnedMesh) {
                if (renderer)
                    SetShape(*renderer, "Neck_Width", shapes.at(FaceShapeType::Neck_Width));
            }
        }
    }
}

void CharacterCustomization::RecalculateBodyShapes()
{
    // Sends the stored weights to the meshes again. The setters write the same values back, so the
    // map does not change.
    for (int type = 0; type < bodyShapeCount; ++type)
        SetBodyShape(BodyShapeType(type), bodyShapeWeight[Name(BodyShapeType(type))]);
    std::map<FaceShapeType, float> face;
    for (int type = 0; type < faceShapeCount; ++type) {
        if (!IsKeptOnRecalculation(FaceShapeType(type)))
            face[FaceShapeType(type)] = bodyShapeWeight[Name(FaceShapeType(type))];
    }
    SetFaceShapeByArray(face);
}

float CharacterCustomization::GetBodyShapeWeight(const std::string& name) const
{
    // Body and face shapes share one map, so either kind of name works. An unknown name is logged
    // and gives 0, which looks the same as a shape at rest.
    if (const auto found = bodyShapeWeight.find(name); found != bodyShapeWeight.end())
        return found->second;
    LogError("Not found body shape <{}>", name);
    return 0.0f;
}

const std::vector<ClothPreset>* CharacterCustomization::getPresetArray(ClothesPartType type) const
{
    switch (type) {
    case ClothesPartType::Hat:
        return &hatsPresets;
    case ClothesPartType::Shirt:
        return &shirtsPresets;
    case ClothesPartType::Pants:
        return &pantsPresets;
    case ClothesPartType::Shoes:
        return &shoesPresets;
    case ClothesPartType::Accessory:
        return &accessoryPresets;
    }
    return nullptr;
}

const ClothPreset* CharacterCustomization::getPreset(ClothesPartType type, int index) const
{
    const std::vector<ClothPreset>* presets = getPresetArray(type);
    // The −1 for nothing worn ends here too, so callers may pass an active index without checking
    // it.
    if (!presets || index < 0 || index >= int(presets->size()))
        return nullptr;
    return &(*presets)[std::size_t(index)];
}

ClothesAnchor* CharacterCustomization::GetClothesAnchor(ClothesPartType type)
{
    const auto found = std::ranges::find(clothesAnchors, type, &ClothesAnchor::partType);
    return found == clothesAnchors.end() ? nullptr : &*found;
}

CharacterPart* CharacterCustomization::GetCharacterPart(const std::string& name)
{
    // The first part of that name is taken. The pointer leads into the vector and holds only as
    // long as characterParts is not resized.
    const auto found = std::ranges::find(characterParts, name, &CharacterPart::name);
    return found == characterParts.end() ? nullptr : &*found;
}

void CharacterCustomization::SetElementByIndex(ClothesPartType type, int index)
{
    ClothesAnchor* anchor = GetClothesAnchor(type);
    int& active = clothesActiveIndexes[std::size_t(type)];
    const ClothPreset* old = getPreset(type, active);
    const ClothPreset* worn = getPreset(type, index);
    // What the old preset hid returns only if the change will go through, to nothing or to a valid
    // preset. The old index is still active at this point, so the type is passed along to keep the
    // old preset from counting as a reason to stay hidden.
    if (old && (index == noIndex || worn))
        UnHideParts(old->hideParts, type);
    if (worn) {
        if (anchor && !anchor->skinnedMesh.empty() && anchor->skinnedMesh.front() && !worn->mesh.empty()) {
            SkinnedMeshRenderer& renderer = *anchor->skinnedMesh.front();
            renderer.mesh = worn->mesh.front();
            // Weights are stored by position in the mesh's own list of shapes, so those of the old
            // mesh would move the wrong shapes on the new one. They are cleared and then filled
            // again by name.
            renderer.blendShapeWeights.clear();
            if (!worn->mats.empty())
                renderer.material = worn->mats.front();
            ApplyStoredShapes(renderer);
        }
        // Hiding comes after the unhiding above, so a part covered by both the old and the new
        // preset ends up hidden.
        HideParts(worn->hideParts);
        // The index is recorded even when no anchor could take the mesh, so GetSetup still reports
        // the choice.
        active = index;
        return;
    }
    if (index == noIndex) {
        if (anchor) {
            // Putting on fills only the first renderer, but taking off empties every renderer of
            // the anchor.
            for (const Ref<SkinnedMeshRenderer>& renderer : anchor->skinnedMesh) {
                if (renderer)
                    renderer->mesh = nullptr;
            }
        }
        active = noIndex;
        return;
    }
    LogError("Element <{0}> with index {1} not found. Please check Character Presets arrays.",
             clothesNames[std::size_t(type)], index);
    // A wrong index falls back to the first preset: with three shirts, 7 is logged and shirt 0 is
    // worn. With no shirts, 7 and then 0 are logged, and the test against 0 ends the recursion.
    if (index != 0)
        SetElementByIndex(type, 0);
}

void CharacterCustomization::SetHairByIndex(int index)
{
    WearPreset("Hair", hairPresets, index, hairActiveIndex);
}

void CharacterCustomization::SetBeardByIndex(int index)
{
    WearPreset("Beard", beardPresets, index, beardActiveIndex);
}

void CharacterCustomization::WearPreset(const std::string& partName, const std::vector<HairPreset>& presets, int index,
                                        int& active)
{
    CharacterPart* part = GetCharacterPart(partName);
    // Without the part or its renderer the active index stays as it was too, so the record does
    // not claim hair or a beard that could not be worn.
    if (!part || !part->skinnedMesh)
        return;
    if (index == noIndex) {
        part->skinnedMesh->mesh = nullptr;
        active = noIndex;
        return;
    }
    // Unlike clothes, a wrong index does not fall back to the first preset; the present hair or
    // beard stays on.
    if (index < 0 || index >= int(presets.size()) || presets[std::size_t(index)].mesh.empty()) {
        if (partName == "Beard")
            LogError("Beard with index {0} not found", index);
        else
            LogError("Hair with index {0} not found", index);
        return;
    }
    part->skinnedMesh->mesh = presets[std::size_t(index)].mesh.front();
    part->skinnedMesh->blendShapeWeights.clear();
    ApplyStoredShapes(*part->skinnedMesh);
    active = index;
}

void CharacterCustomization::HideParts(const std::vector<std::string>& parts)
{
    for (const std::string& name : parts) {
        for (CharacterPart& part : characterParts) {
            if (part.name == name && part.skinnedMesh && part.skinnedMesh->IsEnabled()) {
                part.skinnedMesh->SetEnabled(false);
                break;
            }
        }
    }
}

void CharacterCustomization::UnHideParts(const std::vector<std::string>& parts, ClothesPartType hidePartsForElement)
{
    for (const std::string& name : parts) {
        bool isStillHidden = false;
        for (ClothesPartType other : {ClothesPartType::Shirt, ClothesPartType::Pants, ClothesPartType::Shoes}) {
            // A part hidden by two garments returns only when both are off. If shirt and pants
            // both hide it, taking off the shirt finds the pants' preset and leaves the part
            // hidden.
            const ClothPreset* worn = other == hidePartsForElement ? nullptr : getPreset(other, ActiveIndex(other));
            isStillHidden |= worn && Contains(worn->hideParts, name);
        }
        CharacterPart* part = GetCharacterPart(name);
        if (part && part->skinnedMesh && !isStillHidden)
            part->skinnedMesh->SetEnabled(true);
    }
}

void CharacterCustomization::InitColors()
{
    // Only the first call has an effect, so running Setup again does not go through the colours
    // here a second time.
    if (_bodyMaterialInstance)
        return;
    // This is a copy. Later colour changes go into it, and bodyMaterial keeps the defaults that
    // ResetBodyColors returns to.
    _bodyMaterialInstance = bodyMaterial;
    // The material already holds this colour; the call is there to record it in bodyColors and
    // tint the parts.
    SetBodyColor(BodyColorPart::Skin, _bodyMaterialInstance->_SkinColor);
    SetBodyColor(BodyColorPart::Eye, _bodyMaterialInstance->_EyeColor);
    SetBodyColor(BodyColorPart::Hair, _bodyMaterialInstance->_HairColor);
    SetBodyColor(BodyColorPart::Underpants, _bodyMaterialInstance->_UnderpantsColor);
}

void CharacterCustomization::SetBodyColor(BodyColorPart part, const Color& color)
{
    if (!_bodyMaterialInstance)
        _bodyMaterialInstance = bodyMaterial;
    switch (part) {
    case BodyColorPart::Skin:
        _bodyMaterialInstance->_SkinColor = color;
        break;
    case BodyColorPart::Eye:
        _bodyMaterialInstance->_EyeColor = color;
        break;
    case BodyColorPart::Hair:
        _bodyMaterialInstance->_HairColor = color;
        break;
    case BodyColorPart::Underpants:
        _bodyMaterialInstance->_UnderpantsColor = color;
        break;
    // These two leave the material as it is; the colour is only recorded.
    case BodyColorPart::OralCavity:
    case BodyColorPart::Teeth:
        break;
    }
    bodyColors[std::size_t(part)] = color;
    TintParts();
}

/// Each part wears the colour of its paint, from this character's own copy of the material once there is one.
void CharacterCustomization::TintParts()
{
    const BodyMaterial& colors = _bodyMaterialInstance ? *_bodyMaterialInstance : bodyMaterial;
    for (CharacterPart& part : characterParts) {
        if (!part.skinnedMesh)
            continue;
        switch (part.colorPart) {
        case BodyColorPart::Eye:
            part.skinnedMesh->tint = colors._EyeColor;
            break;
        case BodyColorPart::Hair:
            part.skinnedMesh->tint = colors._HairColor;
            break;
        case BodyColorPart::Underpants:
            part.skinnedMesh->tint = colors._UnderpantsColor;
            break;
        default:
            part.skinnedMesh->tint = colors._SkinColor;
            break;
        }
    }
}

void CharacterCustomization::ResetBodyColors()
{
    // Going through SetBodyColor also makes the material copy if there was none, so after a reset
    // GetSetup has a look to give, even a plain one.
    SetBodyColor(BodyColorPart::Skin, bodyMaterial._SkinColor);
    SetBodyColor(BodyColorPart::Eye, bodyMaterial._EyeColor);
    SetBodyColor(BodyColorPart::Hair, bodyMaterial._HairColor);
    SetBodyColor(BodyColorPart::Underpants, bodyMaterial._UnderpantsColor);
}

void CharacterCustomization::ResetBodyMaterial()
{
    // The figure's own copy is set aside so that TintParts falls back to bodyMaterial, and is put
    // back afterwards. The parts then show the default colours while the chosen ones stay
    // recorded, and the next SetBodyColor tints from the copy again.
    const std::optional<BodyMaterial> own = std::exchange(_bodyMaterialInstance, std::nullopt);
    TintParts();
    _bodyMaterialInstance = own;
}

void CharacterCustomization::ResetAll()
{
    ResetBodyColors();
    for (int type = 0; type < bodyShapeCount; ++type)
        SetBodyShape(BodyShapeType(type), 0.0f);
    for (int type = 0; type < faceShapeCount; ++type)
        SetFaceShape(FaceShapeType(type), 0.0f);
    SetBeardByIndex(noIndex);
    // The plain figure has no beard, but it wears the first hair preset rather than none.
    SetHairByIndex(0);
    for (ClothesPartType type : {ClothesPartType::Accessory, ClothesPartType::Hat, ClothesPartType::Pants,
                                 ClothesPartType::Shirt, ClothesPartType::Shoes})
        SetElementByIndex(type, noIndex);
    // This must follow the clothes. It shows the parts again whatever hid them, and a part with an
    // original mesh gets that one back, even over a preset set just before.
    ResetSkin();
}

void CharacterCustomization::ResetSkin()
{
    for (CharacterPart& part : characterParts) {
        if (!part.skinnedMesh)
            continue;
        part.skinnedMesh->SetEnabled(true);
        // A part without an original mesh keeps the one it wears now.
        if (part.originalMesh)
            part.skinnedMesh->mesh = part.originalMesh;
    }
}

std::optional<CharacterCustomizationSetup> CharacterCustomization::GetSetup() const
{
    if (!_bodyMaterialInstance) {
        Log("_bodyMaterialInstance がない");
        return std::nullopt;
    }
    CharacterCustomizationSetup setup;
    for (int type = 0; type < bodyShapeCount; ++type)
        setup.bodyShapes[std::size_t(type)] = bodyShapeWeight.at(Name(BodyShapeType(type)));
    for (int type = 0; type < faceShapeCount; ++type) {
        // Eye_OffsetH is not carried over; its place in the setup keeps its initial value.
        if (FaceShapeType(type) != FaceShapeType::Eye_OffsetH)
            setup.faceShapes[std::size_t(type)] = bodyShapeWeight.at(Name(FaceShapeType(type)));
    }
    setup.Hair = hairActiveIndex;
    setup.Beard = beardActiveIndex;
    setup.Hat = ActiveIndex(ClothesPartType::Hat);
    setup.TShirt = ActiveIndex(ClothesPartType::Shirt);
    setup.Pants = ActiveIndex(ClothesPartType::Pants);
    setup.Shoes = ActiveIndex(ClothesPartType::Shoes);
    setup.Accessory = ActiveIndex(ClothesPartType::Accessory);
    const auto colorOf = [&](BodyColorPart part, const Color& fallback) {
        const Color& stored = bodyColors[std::size_t(part)];
        // Only a colour with all four channels at 0 counts as unset. Black with an alpha of 1 is a
        // real choice and is kept.
        return stored.a == 0.0f && stored.r == 0.0f && stored.g == 0.0f && stored.b == 0.0f ? fallback : stored;
    };
    setup.SkinColor = colorOf(BodyColorPart::Skin, _bodyMaterialInstance->_SkinColor);
    setup.EyeColor = colorOf(BodyColorPart::Eye, _bodyMaterialInstance->_EyeColor);
    setup.HairColor = colorOf(BodyColorPart::Hair, _bodyMaterialInstance->_HairColor);
    setup.UnderpantsColor = colorOf(BodyColorPart::Underpants, _bodyMaterialInstance->_UnderpantsColor);
    return setup;
}

void CharacterCustomization::SaveToFile()
{
    // Without a look of its own there is nothing to save, and the stored one must not be wiped.
    if (const std::optional<CharacterCustomizationSetup> setup = GetSetup())
        SaveStore().Save(SaveKeyUtility::CharacterCustom, setup->SerializeToJson().c_str());
}

void CharacterCustomization::LoadFromFile()
{
    if (!SaveStore().HasKey(SaveKeyUtility::CharacterCustom))
        return;
    CharacterCustomizationSetup setup;
    // The figure is touched only if the stored text could be read; otherwise it keeps its present
    // look.
    if (setup.DeserializeFromJson(SaveStore().Load(SaveKeyUtility::CharacterCustom, "")))
        setup.ApplyToCharacter(*this);
}

void CharacterCustomization::ClearFromFile()
{
    // Deletes only what is stored. The figure goes on wearing its look until something resets it.
    SaveStore().DeleteKey(SaveKeyUtility::CharacterCustom);
}

BodyInfo CharacterCustomization::Randomize(bool isFemale)
{
    return CharacterGenerator::Generate(*this, isFemale);
}

BodyInfo CharacterCustomization::GetBodyInfo() const
{
    BodyInfo info;
    // The cast cuts off the fraction, so 56.9 becomes 56. BodyShapes has five places, which
    // bodyShapeCount must not exceed.
    for (int type = 0; type < bodyShapeCount; ++type)
        info.BodyShapes[std::size_t(type)] = int(bodyShapeWeight.at(Name(BodyShapeType(type))));
    info.Colors = {GetBodyColor(BodyColorPart::Skin), GetBodyColor(BodyColorPart::Hair), GetBodyColor(BodyColorPart::Eye)};
    return info;
}

} // namespace vorrel::Vestiro
