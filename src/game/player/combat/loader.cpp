/*
 * Each function looks a path up in the resource catalog, most of them under a folder of their own.
 * LoadSceneObject also puts a new instance into the scene, while the typed loads go through
 * LoadAs.
 */
#include "game/player/combat/loader.h"

#include "engine/scene/catalog.h"

namespace vorrel {
namespace {

// The pointer form of any_cast gives null for an empty or differently typed value, where the value
// form would throw.
template <class T>
std::optional<T> LoadAs(const std::string& path)
{
    const std::any resource = Resources().FindResource(path);
    const T* typed = std::any_cast<T>(&resource);
    return typed ? std::optional(*typed) : std::nullopt;
}

} // namespace

SceneObject* Loader::LoadSceneObject(const std::string& path)
{
    const Template source = Resources().FindTemplate("Prefabs/" + path);
    if (!source)
        return nullptr;
    SceneObject& object = Instantiate(source);
    // "Effects/Ricochet_Prefab" gives "Ricochet_Prefab". Without a slash, npos + 1 wraps to 0 and
    // the whole path is the name.
    const std::string afterFolder = path.substr(path.find('/') + 1);
    object.name = afterFolder.substr(0, afterFolder.find('/'));
    return &object;
}

std::any Loader::LoadObject(const std::string& path)
{
    return Resources().FindResource(path);
}

MaterialPtr Loader::LoadMaterial(const std::string& path)
{
    return LoadAs<MaterialPtr>("Materials/" + path).value_or(nullptr);
}

TexturePtr Loader::LoadTexture(const std::string& path)
{
    return LoadAs<TexturePtr>("Textures/" + path).value_or(nullptr);
}

// No folder is added here, so the path must be complete.
std::optional<std::string> Loader::LoadTextFile(const std::string& path)
{
    return LoadAs<std::string>(path);
}

AudioClipPtr Loader::LoadAudio(const std::string& path)
{
    return LoadAs<AudioClipPtr>("Audio/" + path).value_or(nullptr);
}

std::optional<PhysicMaterial> Loader::LoadPhysicMaterial(const std::string& path)
{
    return LoadAs<PhysicMaterial>("PhysicMaterials/" + path);
}

} // namespace vorrel
