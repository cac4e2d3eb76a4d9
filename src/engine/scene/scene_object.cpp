/*
 * Keeps the scene tree and each object's pose. The local pose is the stored truth; the world
 * matrix and rotation are caches, marked stale down the tree by InvalidatePose and rebuilt by
 * UpdatePose when next read. Rebuilding refreshes the ancestors first, so invalidation can stop at
 * an object that is already stale. Link and Unlink change the tree alone, and their callers must
 * put right the pose and the activity.
 */
#include "engine/scene/scene_object.h"

#include "engine/base/log.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_manager.h"

namespace vorrel {
namespace {

/// Divides axis by axis; an axis that is squashed flat gives 0.
Vec3 Unscale(const Vec3& v, const Vec3& scale)
{
    const auto divide = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    return {divide(v.x, scale.x), divide(v.y, scale.y), divide(v.z, scale.z)};
}

} // namespace

SceneObject::SceneObject(std::string objectName, int objectId) : name(std::move(objectName)), id(objectId) {}

// Children go too, but the object's own entry in its parent's or scene's list stays, so Unlink
// must come before a lone delete.
SceneObject::~SceneObject()
{
    for (SceneObject* child : children)
        delete child;
}

SceneObject& NewObject(std::string name)
{
    return Scenes().Receiving().Add(std::move(name));
}

void SceneObject::SetActive(bool isActive)
{
    if (activeSelf == isActive)
        return;
    activeSelf = isActive;
    Lifecycle::Current().RefreshTree(*this);
}

void SceneObject::DestroyLater()
{
    if (!std::exchange(doomed, true))
        Lifecycle::Current().Doom(*this);
}

void SceneObject::KeepAcrossScenes()
{
    SetParent(nullptr);
    Unlink();
    Link(nullptr, &Scenes().Persistent());
}

SceneObject& SceneObject::AddChild(std::string childName, const Vec3& position, const Quat& rotation)
{
    auto& child = *new SceneObject(std::move(childName), Lifecycle::Current().NextObjectId());
    child.Link(this, nullptr);
    // Copied without RefreshTree, as a new child has no components whose hooks could be due.
    child.activeInTree = activeInTree;
    child.SetLocalPose(position, rotation);
    return child;
}

void SceneObject::SetParent(SceneObject* newParent)
{
    if (newParent == parent)
        return;
    if (newParent && newParent->IsWithin(*this)) {
        LogError("\"{}\" cannot be put below itself", name);
        return;
    }
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    Scene& home = HomeScene();
    Unlink();
    Link(newParent, newParent ? nullptr : &home);
    // A world scale of 2 under a parent of world scale 4 becomes a local 0.5.
    localScale = newParent ? Unscale(scale, newParent->WorldScale()) : scale;
    // SetPose alone would not do: where the new local values equal the old, SetLocalPose returns
    // early and the world pose from under the old parent would stay cached.
    InvalidatePose();
    SetPose(position, rotation);
    Lifecycle::Current().RefreshTree(*this);
    AnnounceNewParent();
}

void SceneObject::AttachTo(SceneObject& newParent)
{
    SetParent(&newParent);
    SetLocalPose({}, {});
    SetLocalScale(Vec3(1.0f));
}

// Goes depth first: a match deep below the first child wins over the second child itself.
SceneObject* SceneObject::FindChild(std::string_view childName) const
{
    for (SceneObject* child : children) {
        if (SceneObject* found = child->name == childName ? child : child->FindChild(childName))
            return found;
    }
    return nullptr;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const
{
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

void SceneObject::SetLocalPosition(const Vec3& position)
{
    SetLocalPose(position, localRotation);
}

void SceneObject::SetLocalRotation(const Quat& rotation)
{
    SetLocalPose(localPosition, rotation);
}

void SceneObject::SetLocalPose(const Vec3& position, const Quat& rotation)
{
    if (position == localPosition && rotation == localRotation)
        return;
    localPosition = position;
    localRotation = rotation;
    InvalidatePose();
}

void SceneObject::SetLocalScale(const Vec3& scale)
{
    if (scale == localScale)
        return;
    localScale = scale;
    InvalidatePose();
}

Quat SceneObject::Rotation() const
{
    if (poseIsStale)
        UpdatePose();
    return worldRotation;
}

Vec3 SceneObject::WorldScale() const
{
    const Mat4& matrix = WorldMatrix();
    const glm::mat3 axes = glm::mat3_cast(worldRotation);
    if (!parent)
        return localScale;
    // Projecting onto the turned axes keeps the sign that a length would lose: a local -2 under a
    // parent scaled by 3 gives -6.
    return {Dot(Vec3(matrix[0]), axes[0]), Dot(Vec3(matrix[1]), axes[1]), Dot(Vec3(matrix[2]), axes[2])};
}

void SceneObject::SetPosition(const Vec3& position)
{
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(const Quat& rotation)
{
    SetLocalRotation(parent ? glm::normalize(Inverse(parent->Rotation()) * rotation) : rotation);
}

void SceneObject::SetPose(const Vec3& position, const Quat& rotation)
{
    SetPosition(position);
    SetRotation(rotation);
}

const Mat4& SceneObject::WorldMatrix() const
{
    if (poseIsStale)
        UpdatePose();
    return worldMatrix;
}

// Undoes each object's offset, turn and scale from the root downwards without the cached matrix,
// so an axis scaled to 0 gives 0 where a matrix could not be inverted. For a root at x = 10 with
// scale 2 and no turn, world x 14 gives 2.
Vec3 SceneObject::InverseTransformPoint(const Vec3& world) const
{
    const Vec3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    return Unscale(Inverse(localRotation) * (inParent - localPosition), localScale);
}

Component& SceneObject::Adopt(std::unique_ptr<Component> owned, std::uint32_t hookBits)
{
    Component& component = *components.emplace_back(std::move(owned));
    component.ownObject = this;
    component.hookBits = hookBits;
    watchesMoves = watchesMoves || component.Overrides(Hook::Moved);
    // Comes last, as it may run hooks at once, and those rely on the owner and hook bits set
    // above.
    Lifecycle::Current().Admit(component);
    return component;
}

void SceneObject::Link(SceneObject* newParent, Scene* newScene)
{
    parent = newParent;
    scene = newScene;
    (parent ? parent->children : scene->roots).push_back(this);
}

void SceneObject::Unlink()
{
    // `parent` and `scene` keep their old values until Link sets them anew.
    std::erase(parent ? parent->children : scene->roots, this);
}

Scene& SceneObject::HomeScene() const
{
    return parent ? parent->HomeScene() : *scene;
}

void SceneObject::AnnounceNewParent()
{
    // Gathered up front, so that a hook which adds components or moves children does not disturb
    // the loop.
    for (Component* component : GetAllInChildren<Component>()) {
        if (component->Overrides(Hook::Reparented) && component->IsActiveAndEnabled())
            component->OnReparented();
    }
}

void SceneObject::InvalidatePose()
{
    if (poseIsStale) // Then so is everything below, and its watchers have been told.
        return;
    // Set before the hooks, so that an OnMoved which reads this object's world pose gets the new
    // one.
    poseIsStale = true;
    if (watchesMoves) {
        for (const auto& component : components) {
            if (component->Overrides(Hook::Moved) && component->IsActiveAndEnabled())
                component->OnMoved();
        }
    }
    for (SceneObject* child : children)
        child->InvalidatePose();
}

void SceneObject::UpdatePose() const
{
    worldMatrix = Compose(localPosition, localRotation, localScale);
    worldRotation = localRotation;
    if (parent) {
        // WorldMatrix also refreshes the parent's `worldRotation`, which the next line reads
        // directly.
        worldMatrix = parent->WorldMatrix() * worldMatrix;
        worldRotation = parent->worldRotation * localRotation;
    }
    poseIsStale = false;
}

} // namespace vorrel
