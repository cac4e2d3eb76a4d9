#include "engine/render/gl/shadow_pass.h"

#include "engine/math/rotation.h"
#include "engine/time/clock.h"

#include <glm/gtc/matrix_transform.hpp>

namespace vorrel::gl {
namespace {

constexpr float nearRadius = 17.0f;
constexpr float farRadius = 110.0f;
constexpr float widestRadius = 260.0f;
constexpr float leadAhead = 0.7f; ///< How far ahead of the camera a cascade's middle lies, in radii.
constexpr float halfDepth = 400.0f;
constexpr float smallestCaster = 6.0f;         ///< In texels across.
constexpr std::array casterDetail{1.0f, 3.5f}; ///< Texels that a caster may lose, by cascade.
constexpr float lowestGround = -5.0f;          ///< Shadows are not followed further down than this.
/// Of the near cascade's half width: within it the map's near half alone is read, also where the two are blended.
constexpr float nearCore = 0.78f;
/// Of the far cascade's radius: a kept far cascade is drawn again once the view has moved this far from it, so that
/// a cut or a fast flight never leaves the view beyond its shadows.
constexpr float farDrift = 0.05f;

/// More of the town is seen from higher up. It grows in steps, because every change stirs the shadows' edges.
float FarRadius(const View& view)
{
    constexpr float step = 15.0f;
    return std::clamp(farRadius + 1.5f * step * std::floor(view.position.y / step), farRadius, widestRadius);
}

void MoveCascade(Cascade& cascade, const View& view, const Vec3& towardsSun, float radius, int size)
{
    const Quat toLight = Inverse(LookRotation(-towardsSun));
    cascade.texelSize = 2.0f * radius / float(size);
    // Moving by whole texels keeps the edges of shadows still while the camera moves. Counting them from the last
    // centre makes the grid turn about the viewer as the sun travels, where the turning shows least.
    const Vec3 wanted = view.position + view.forward * (radius * leadAhead);
    const Vec3 texels = glm::round(toLight * (wanted - cascade.centre) / cascade.texelSize);
    if (IsFinite(texels))
        cascade.centre += Inverse(toLight) * (texels * cascade.texelSize);
    const Mat4 projection = glm::orthoLH_NO(-radius, radius, -radius, radius, -halfDepth, halfDepth);
    cascade.worldToClip = glm::translate(projection * glm::mat4_cast(toLight), -cascade.centre);
}

/// Seen from the sun, a caster shades only what lies behind it, so one that stands within the near cascade's core
/// darkens nothing that the far cascade is read for.
bool IsWithinCore(const Bounds& bounds, const Cascade& near)
{
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point{corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                         corner & 4 ? bounds.max.z : bounds.min.z};
        const Vec4 clip = near.worldToClip * Vec4(point, 1.0f);
        if (std::max(std::abs(clip.x), std::abs(clip.y)) > nearCore)
            return false;
    }
    return true;
}

/// `inner` is a finer cascade that the map shows where it reaches, if any.
std::vector<const DrawItem*> Casters(const DrawList& list, const Cascade& cascade, const Cascade* inner,
                                     const Vec3& towardsSun)
{
    const Frustum covered(cascade.worldToClip);
    std::vector<const DrawItem*> casters;
    for (const DrawItem& item : list.Items()) {
        if (!item.castsShadow || Length(item.bounds.Size()) < smallestCaster * cascade.texelSize ||
            !covered.Touches(item.bounds) || (inner && IsWithinCore(item.bounds, *inner)))
            continue;
        const float reach = std::abs(item.bounds.max.y - lowestGround) / std::max(towardsSun.y, 0.1f);
        if (item.isInView || list.GetView().frustum.TouchesSwept(item.bounds, -towardsSun * reach))
            casters.push_back(&item);
    }
    return casters;
}

} // namespace

ShadowPass::ShadowPass(int cascadeSize, int farEvery)
    : size(cascadeSize), farEvery(std::max(farEvery, 1)), rigid("shadow"), skinned("shadow", "#define SKINNED\n")
{
    BindTexture(Unit::Shadow, map);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT32F, 2 * size, size);
    SetSampling(GL_LINEAR, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, map, 0);
    const GLenum noColor = GL_NONE;
    glDrawBuffers(1, &noColor);
}

const Cascades& ShadowPass::Fit(const View& view, const Vec3& towardsSun)
{
    MoveCascade(cascades[0], view, towardsSun, nearRadius, size);
    // A lone frame, such as the first or a screenshot, is drawn whole.
    const std::int64_t since = Time().Frame() - farFrame;
    isFarDue =
        farFrame < 0 || since <= 0 || since >= farEvery || Distance(view.position, farEye) > farDrift * FarRadius(view);
    if (isFarDue) {
        MoveCascade(cascades[1], view, towardsSun, FarRadius(view), size);
        farFrame = Time().Frame();
        farEye = view.position;
    }
    return cascades;
}

int ShadowPass::Draw(const DrawList& list, const Vec3& towardsSun, Batcher& batcher)
{
    int triangles = 0;
    budget.BeginFrame(batcher.TrianglesInView());
    BindTexture(Unit::Shadow, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    const int drawn = isFarDue ? int(cascades.size()) : 1;
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, drawn * size, size);
    glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    for (int i = 0; i < drawn; ++i) {
        glViewport(i * size, 0, size, size);
        for (const Program* program : {&rigid, &skinned}) {
            program->Use();
            program->Set("worldToCascade", cascades[i].worldToClip);
        }
        const auto prepare = [this](const DrawItem& item) { (item.firstBone < 0 ? rigid : skinned).Use(); };
        const float coarseness = casterDetail[i] * cascades[i].texelSize;
        std::vector<const DrawItem*> casters =
            Casters(list, cascades[i], i > 0 ? &cascades[i - 1] : nullptr, towardsSun);
        budget.Spend(casters, [&](const DrawItem& item) { return batcher.Triangles(item, coarseness); });
        triangles +=
            batcher.Draw(casters, {.prepare = prepare, .purpose = Purpose::Shadow, .coarseness = coarseness}).triangles;
    }
    BindTexture(Unit::Shadow, map);
    return triangles;
}

} // namespace vorrel::gl
