#pragma once

#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/scene_object.h"

namespace vorrel {

/// Draws a mesh at its object's pose while it is enabled. Renderers that share mesh and material are drawn together.
class MeshRenderer : public Drawable {
public:
    MeshPtr mesh;
    MaterialPtr material; ///< Optional.
    Color tint;           ///< Multiplies this copy alone, at no cost. An alpha below 1 makes it see-through.
    bool castsShadow = true;
    float drawDistance = 0.0f; ///< Metres beyond which it is left out; 0 leaves that to its size on the screen.

    /// Empty without a mesh.
    virtual Bounds WorldBounds() const;

    void Submit(DrawList& list) override;
};

} // namespace vorrel
