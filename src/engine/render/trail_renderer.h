#pragma once

#include "engine/render/drawable.h"
#include "engine/render/scratch_mesh.h"

namespace vorrel {

/// An unlit band along the way that its object has just come. Disabling it wipes the band.
class TrailRenderer : public Drawable {
public:
    float lifetime = 0.3f;   ///< Seconds of game time that a point of the band lasts.
    float startWidth = 0.2f; ///< At the object.
    float endWidth = 0.0f;
    Color startColor;
    Color endColor = Color::White().WithAlpha(0.0f);
    Blending blending = Blending::Alpha;
    float spacing = 0.15f;  ///< Metres between points, at least.
    bool isEmitting = true; ///< While false, what is there fades and nothing is added.

    /// Call after a teleport, or the band stretches across the jump.
    void Clear() { marks.clear(); }

    void Submit(DrawList& list) override;

protected:
    void OnDisabled() override { Clear(); }
    void OnPresent() override;

private:
    struct Mark {
        Vec3 position;
        float madeAt;
    };

    std::vector<Mark> marks; ///< Oldest first.
    ScratchMesh band;
};

} // namespace vorrel
