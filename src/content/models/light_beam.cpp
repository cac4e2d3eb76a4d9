/*
 * Makes a tapering shaft for a beam of light and the see-through, additive material to go with it;
 * the mesh is built anew on every call, whereas the material is made once and shared.
 */
#include "content/models/light_beam.h"

#include "kits/modelling/model_builder.h"

namespace vorrel::models {

MeshPtr LightBeam(const Color& color, float footRadius, float height)
{
    constexpr float narrowing = 0.4f; ///< Of the top against the foot.
    constexpr int sides = 10;
    return ModelBuilder()
        .Use({color, 1.0f, 1.0f})
        .Rod({}, axis::up * height, footRadius, footRadius * narrowing, sides)
        .Finish();
}

MaterialPtr GlowLook()
{
    // A change made through the returned pointer shows on everything that uses it.
    static const auto material = [] {
        auto glow = std::make_shared<Material>();
        glow->blending = Blending::Additive;
        glow->isLit = false;
        glow->color = Color(1.0f, 1.0f, 1.0f, 0.45f);
        return glow;
    }();
    return material;
}

} // namespace vorrel::models
