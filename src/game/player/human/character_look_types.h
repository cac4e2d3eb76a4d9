#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/skinned_mesh_renderer.h"

#include <array>
#include <string_view>

namespace vorrel::Vestiro {

enum class ClothesPartType { Hat, Shirt, Pants, Shoes, Accessory };
enum class BodyShapeType { Fat, Muscles, Slimness, Thin, BreastSize };
enum class BodyColorPart { Skin, Eye, Hair, Underpants, OralCavity, Teeth };
enum class ExcludeItem { Hair, Beard, Hat, Accessory, Shirt, Pants, Shoes };

/// Each one's name is also that of the blend shape that it drives.
enum class FaceShapeType {
    Neck_Width, Ear_Size, Ear_Angle, Jaw_Width, Jaw_Offset, Jaw_Shift, Cheek_Size, Chin_Offset, Eye_Width, Eye_Form,
    Eye_InnerCorner, Eye_Corner, Eye_Rotation, Eye_ScaleX, Eye_ScaleY, Eye_Size, Eye_Close, Eye_Height, Eye_Offset,
    Eye_OffsetH, Brow_Height, Brow_Shape, Brow_Thickness, Brow_Length, Nose_Length, Nose_Size, Nose_Angle,
    Nose_Offset, Nose_Bridge, Nose_Hump, Mouth_Offset, Mouth_Width, Mouth_Size, Mouth_Open, Mouth_Bulging,
    LipsCorners_Offset, Face_Form, Chin_Width, Chin_Form, Smile, Sadness, Surprise, Thoughtful, Angry,
};

constexpr int faceShapeCount = 44;
constexpr int bodyShapeCount = 5;
constexpr int clothesKindCount = 5;

inline constexpr std::array<std::string_view, bodyShapeCount> bodyShapeNames{"Fat", "Muscles", "Slimness", "Thin",
                                                                              "BreastSize"};
inline constexpr std::array<std::string_view, clothesKindCount> clothesNames{"Hat", "Shirt", "Pants", "Shoes",
                                                                              "Accessory"};
extern const std::array<std::string_view, faceShapeCount> faceShapeNames;

inline std::string Name(BodyShapeType type)
{
    return std::string(bodyShapeNames[std::size_t(type)]);
}

inline std::string Name(FaceShapeType type)
{
    return std::string(faceShapeNames[std::size_t(type)]);
}

/// A piece of the body that clothes may hide, and which of the body's colours it wears.
struct CharacterPart {
    std::string name; ///< "Head", "Beard", "Hair", or what clothes hide.
    Ref<SkinnedMeshRenderer> skinnedMesh;
    MeshPtr originalMesh;
    BodyColorPart colorPart = BodyColorPart::Skin;
};

/// Where one kind of clothing is worn; the first renderer takes the preset's mesh.
struct ClothesAnchor {
    ClothesPartType partType;
    std::vector<Ref<SkinnedMeshRenderer>> skinnedMesh;
};

struct HairPreset {
    std::string name;
    std::vector<MeshPtr> mesh;
};

using BeardPreset = HairPreset;

struct ClothPreset {
    std::string name;
    std::vector<MeshPtr> mesh;
    std::vector<std::string> hideParts; ///< Body parts hidden while it is worn.
    std::vector<MaterialPtr> mats;
};

/// The body's shared colours, by the names that the parts are painted with.
struct BodyMaterial {
    std::string name = "Body";
    Color _SkinColor, _EyeColor, _HairColor, _UnderpantsColor;
};

} // namespace vorrel::Vestiro
