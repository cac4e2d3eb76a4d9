#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/view.h"

#include <optional>
#include <span>

namespace vorrel {

/// One copy of a mesh. What it points to must last until the frame has been drawn.
struct DrawItem {
    const MeshPtr* mesh = nullptr;
    const Material* material = nullptr; ///< Optional.
    Mat4 pose;
    Bounds bounds; ///< In the world.
    Color tint;
    bool castsShadow = false;
    float drawDistance = 0.0f; ///< 0 leaves it to its size on the screen.
    int firstBone = -1;        ///< From `DrawList::AddBones`; it replaces the pose.

    std::optional<Vec3> sortPoint; ///< Orders it among see-through things; unless set, the middle of its bounds.

    // Filled in by the list.
    float distance = 0.0f; ///< From the camera to the nearest point of the bounds.
    float detail = 0.0f;   ///< Metres too small to make out at that distance.
    bool isNear = false;   ///< Near enough to keep its full detail while the view is not crowded.
    bool isInView = false;

    bool IsSeeThrough() const
    {
        return tint.a < 1.0f || material->blending != Blending::Opaque || material->ignoresDepth;
    }
};

/// All that may show in one frame, in view or through its shadow.
class DrawList {
public:
    /// Asks every running Drawable.
    explicit DrawList(const View& cameraView);

    const View& GetView() const { return view; }

    /// Drops it if it is too far off, or too small to make out. Returns the item as kept, until the next `Add`, or
    /// null.
    DrawItem* Add(DrawItem item);

    /// Takes the matrices from a skinned mesh's space into the world, and returns the item's `firstBone`.
    int AddBones(std::span<const Mat4> matrices);

    const std::vector<DrawItem>& Items() const { return items; }

    /// The top three rows of each bone's matrix.
    const std::vector<Vec4>& BoneRows() const { return boneRows; }

private:
    /// Takes out of view what solid boxes nearer the camera cover; it still casts its shadow.
    void LeaveOutWhatSolidsHide();

    View view;
    std::vector<DrawItem> items;
    std::vector<Vec4> boneRows;
};

} // namespace vorrel
