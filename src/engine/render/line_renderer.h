#pragma once

#include "engine/render/drawable.h"
#include "engine/render/scratch_mesh.h"

namespace vorrel {

/// An unlit band through a list of points: beams, ropes, lightning.
class LineRenderer : public Drawable {
public:
    std::vector<Vec3> points;
    bool usesWorldSpace = true; ///< Otherwise the points move with the object.
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor;
    Color endColor;
    Blending blending = Blending::Alpha;

    void Submit(DrawList& list) override;

private:
    ScratchMesh band;
};

} // namespace vorrel
