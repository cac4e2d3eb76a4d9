#pragma once

namespace vorrel {

struct ConstantScriptable {
    // Strengths of a blow-away, as changes of speed in m/s.
    float FORCE_SMALL = 0.0f;
    float FORCE_MEDIUM = 0.0f;
    float FORCE_LARGE = 0.0f;

    /// How much the ragdoll shows through the deer's animation once it has got up, 0..1.
    float NormalMappingWeight = 0.0f;

    static constexpr const char* Tag_Zone = "Zone";
    static constexpr const char* Tag_Civil = "Civil";
    static constexpr const char* Tag_Equip = "EquipTrigger";
    static constexpr const char* Tag_MountTrigger = "MountTrigger";
    static constexpr const char* Tag_Grabbable = "Grabbable";

    // The mixer's groups.
    static constexpr const char* Sound_Master = "Master";
    static constexpr const char* Sound_BGM = "BGM";
    static constexpr const char* Sound_SE = "SE";
    static constexpr const char* Sound_SE_Timeline = "SE_Timeline";
};

} // namespace vorrel
