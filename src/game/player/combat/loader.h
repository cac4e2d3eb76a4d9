#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"

#include <any>

namespace vorrel {

/// Fetches resources from the catalog by path. Each gives nothing when the resource is missing or of another type.
class Loader {
public:
    /// A new instance of the template "Prefabs/<path>", named after the path's second segment.
    static SceneObject* LoadSceneObject(const std::string& path);

    /// Named by the design; nothing in the game calls it yet.
    static std::any LoadObject(const std::string& path);
    /// Named by the design; nothing in the game calls it yet.
    static MaterialPtr LoadMaterial(const std::string& path);
    /// Named by the design; nothing in the game calls it yet.
    static TexturePtr LoadTexture(const std::string& path);
    /// Named by the design; nothing in the game calls it yet.
    static std::optional<std::string> LoadTextFile(const std::string& path);
    /// Named by the design; nothing in the game calls it yet.
    static AudioClipPtr LoadAudio(const std::string& path);
    /// Named by the design; nothing in the game calls it yet.
    static std::optional<PhysicMaterial> LoadPhysicMaterial(const std::string& path);
};

} // namespace vorrel
