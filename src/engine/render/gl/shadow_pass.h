#pragma once

#include "engine/render/gl/batcher.h"
#include "engine/render/gl/program.h"
#include "engine/render/shadow_budget.h"

namespace vorrel::gl {

/// One square of the shadow map.
struct Cascade {
    Vec3 centre;
    Mat4 worldToClip;
    float texelSize = 0.0f; ///< In metres.
};

/// A sharp one around the camera, and a coarse one for the town beyond.
using Cascades = std::array<Cascade, 2>;

/// Draws what the sun sees into the shadow map, whose two cascades lie side by side.
class ShadowPass {
public:
    explicit ShadowPass(int cascadeSize);

    int CascadeSize() const { return size; }

    /// Moves the cascades to the view.
    const Cascades& Fit(const View& view, const Vec3& towardsSun);

    /// Draws the casters that the shadows' budget allows, and leaves the map bound to its unit. Returns the triangles
    /// drawn.
    int Draw(const DrawList& list, const Vec3& towardsSun, Batcher& batcher);

private:
    int size;
    Cascades cascades;
    TextureName map;
    Framebuffer target;
    Program rigid;
    Program skinned;
    ShadowBudget budget;
};

} // namespace vorrel::gl
