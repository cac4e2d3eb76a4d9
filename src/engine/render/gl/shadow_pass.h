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
    /// `farEvery` is how many frames the far cascade is kept for while the view moves little: where shadows cost much,
    /// 2 halves its cost, and far shadows then follow what moves a frame late.
    explicit ShadowPass(int cascadeSize, int farEvery = 1);

    int CascadeSize() const { return size; }

    /// Moves the cascades to the view, the far one only when it is due to be drawn again.
    const Cascades& Fit(const View& view, const Vec3& towardsSun);

    /// Draws the casters that the shadows' budget allows, and leaves the map bound to its unit. Returns the triangles
    /// drawn.
    int Draw(const DrawList& list, const Vec3& towardsSun, Batcher& batcher);

private:
    int size;
    int farEvery;
    Cascades cascades;
    bool isFarDue = true;
    std::int64_t farFrame = -1; ///< When the far cascade was last drawn.
    Vec3 farEye;                ///< Where the view was then.
    TextureName map;
    Framebuffer target;
    Program rigid;
    Program skinned;
    ShadowBudget budget;
};

} // namespace vorrel::gl
