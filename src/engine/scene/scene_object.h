#pragma once

#include "engine/math/rotation.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"
#include "engine/scene/template.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vorrel {

class Scene;

/// Whether a search also looks at inactive objects.
enum class Inactive { Skip, Include };

/// A node of the scene tree: a name, a pose, components and children.
/// Make one with `AddChild`, `Scene::Add`, `NewObject` or `Instantiate`.
class SceneObject : public Referable {
public:
    std::string name;
    std::string tag;

    ~SceneObject();

    /// Counts up in the order of creation, so it is the same in every run.
    int Id() const { return id; }

    Layer GetLayer() const { return layer; }
    /// Colliders read it when they are enabled.
    void SetLayer(Layer newLayer)
    {
        if (newLayer != layer)
            ++layerChanges;
        layer = newLayer;
    }
    /// Counts the changes of any object's layer, so that what was learnt from the layers can tell when it is stale.
    static std::uint64_t LayerChanges() { return layerChanges; }

    /// The template that this object is the root of, if any.
    const Template& Source() const { return source; }

    // Life

    /// Active itself, and so is everything above it.
    bool IsActive() const { return activeInTree; }
    bool IsActiveSelf() const { return activeSelf; }
    void SetActive(bool isActive);

    /// The object and everything below it go at the end of the frame.
    void DestroyLater();
    bool IsDoomed() const { return doomed; }

    /// Makes this a root object that no scene change removes.
    void KeepAcrossScenes();

    // Tree

    SceneObject* Parent() const { return parent; }
    const std::vector<SceneObject*>& Children() const { return children; }
    SceneObject& AddChild(std::string childName, const Vec3& localPosition = {}, const Quat& localRotation = {});

    /// Keeps the world pose and comes last among its new siblings. Null makes it a root. A loop is refused.
    void SetParent(SceneObject* newParent);

    /// Re-parents and sits exactly on the new parent: no offset, no turn, a local scale of 1.
    void AttachTo(SceneObject& newParent);

    /// The first object of that name below this one, in hierarchy order, active or not.
    SceneObject* FindChild(std::string_view childName) const;

    /// True for this object too.
    bool IsWithin(const SceneObject& ancestor) const;

    // Pose relative to the parent

    const Vec3& LocalPosition() const { return localPosition; }
    const Quat& LocalRotation() const { return localRotation; }
    const Vec3& LocalScale() const { return localScale; }
    Vec3 LocalEulerAngles() const { return ToEuler(localRotation); }
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalPose(const Vec3& position, const Quat& rotation);
    void SetLocalScale(const Vec3& scale);
    void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(Euler(degrees)); }

    // Pose in the world

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const;
    /// Exact unless something above is both turned and unevenly scaled.
    Vec3 WorldScale() const;
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    Vec3 Right() const { return Rotation() * axis::right; }
    Vec3 Up() const { return Rotation() * axis::up; }
    Vec3 Forward() const { return Rotation() * axis::forward; }
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetPose(const Vec3& position, const Quat& rotation);
    void SetEulerAngles(const Vec3& degrees) { SetRotation(Euler(degrees)); }
    void LookAt(const Vec3& point) { SetRotation(LookRotation(point - Position())); }

    const Mat4& WorldMatrix() const;
    Vec3 TransformPoint(const Vec3& local) const { return Vec3(WorldMatrix() * Vec4(local, 1.0f)); }
    Vec3 InverseTransformPoint(const Vec3& world) const;

    // Components. Searches go by class, base class or interface, and never find a removed component.

    /// On a live, active object the created and enabled hooks run inside this call.
    template <class T>
    T& Add()
    {
        return static_cast<T&>(Adopt(std::make_unique<T>(), Component::HookProbe<T>::Bits()));
    }

    template <class T>
    T* Get() const
    {
        for (const auto& component : components) {
            if (T* match = Match<T>(*component))
                return match;
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAdd()
    {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    /// On this object or the nearest one above it.
    template <class T>
    T* GetInParents() const
    {
        T* found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }

    /// On this object or below it, in hierarchy order.
    template <class T>
    T* GetInChildren(Inactive inactive = Inactive::Skip) const
    {
        T* found = Get<T>();
        for (auto child = children.begin(); !found && child != children.end(); ++child) {
            if ((*child)->activeSelf || inactive == Inactive::Include)
                found = (*child)->GetInChildren<T>(inactive);
        }
        return found;
    }

    template <class T>
    std::vector<T*> GetAllInChildren(Inactive inactive = Inactive::Skip) const
    {
        std::vector<T*> found;
        Collect(found, inactive);
        return found;
    }

    /// In the order in which they were added, with those removed during this frame.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

private:
    friend class Lifecycle;
    friend class Scene;

    SceneObject(std::string objectName, int objectId);

    template <class T>
    static T* Match(Component& component)
    {
        return component.IsRemoved() ? nullptr : dynamic_cast<T*>(&component);
    }

    template <class T>
    void Collect(std::vector<T*>& found, Inactive inactive) const
    {
        for (const auto& component : components) {
            if (T* match = Match<T>(*component))
                found.push_back(match);
        }
        for (const SceneObject* child : children) {
            if (child->activeSelf || inactive == Inactive::Include)
                child->Collect(found, inactive);
        }
    }

    Component& Adopt(std::unique_ptr<Component> component, std::uint32_t hookBits);
    void Link(SceneObject* newParent, Scene* newScene);
    void Unlink();
    Scene& HomeScene() const;
    void AnnounceNewParent();
    void InvalidatePose();
    void UpdatePose() const;

    int id;
    Layer layer = Layer::Default;
    static inline std::uint64_t layerChanges = 0;
    bool activeSelf = true;
    bool activeInTree = true;
    bool doomed = false;
    bool watchesMoves = false;
    mutable bool poseIsStale = true;

    // Beside the flags, so that a move of a large tree walks it over as few cache lines as it can.
    SceneObject* parent = nullptr;
    std::vector<SceneObject*> children; ///< Owned.
    std::vector<std::unique_ptr<Component>> components;
    Scene* scene = nullptr; ///< Set on root objects only.

    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1.0f};
    mutable Mat4 worldMatrix;
    mutable Quat worldRotation;

    Template source;
};

/// An empty root object in the scene that is being built, or else in the active scene.
SceneObject& NewObject(std::string name);

} // namespace vorrel
