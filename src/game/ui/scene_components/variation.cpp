/*
 * Varies or animates scene objects through small independent components. RandomActiveChildren and
 * ZFighter act once, on the first frame, while GamingFlash and ConeRot work frame by frame.
 * DestroyParticlesBelow uses its first frame to start a routine that then sweeps on its own.
 */
#include "game/ui/scene_components/variation.h"

#include "engine/input/input_state.h"
#include "engine/math/random_source.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/world.h"

namespace vorrel {
namespace {

constexpr int coinSides = 100;
constexpr int hiddenBelow = 50;
constexpr RealSeconds particleSweep{0.1f};

/// Hue, saturation and value all 0..1.
Color FromHsv(float hue, float saturation, float value)
{
    // Hue 0 at full saturation and value gives k = (5, 3, 1), a clamped term of (0, 1, 1) and so
    // red, (1, 0, 0).
    const Vec3 k = glm::mod(Vec3(5.0f, 3.0f, 1.0f) + hue * 6.0f, 6.0f);
    const Vec3 rgb = value - value * saturation * glm::clamp(glm::min(k, 4.0f - k), 0.0f, 1.0f);
    return {rgb.x, rgb.y, rgb.z, 1.0f};
}

} // namespace

void RandomActiveChildren::OnFirstFrame()
{
    for (SceneObject* child : Object().Children()) {
        if (Random().Range(0, coinSides) < hiddenBelow)
            child->SetActive(false);
    }
}

void ZFighter::OnFirstFrame()
{
    if (!parent)
        return;
    for (SceneObject* child : parent->Children())
        child->SetPosition(child->Position() + child->Up() * Random().Range(zMin, zMax));
}

void GamingFlash::OnFrame()
{
    if (!started) {
        if (!material || !Input().Mouse(MouseButton::Left).wentDown)
            return;
        started = true;
        // The copy takes the colour changes, so whatever else uses the shared material keeps its
        // own colour.
        own = std::make_shared<Material>(*material);
        if (auto* skin = Object().GetInChildren<SkinnedMeshRenderer>())
            skin->material = own;
    }
    if (Time().Now() - lastFlash <= interval)
        return;
    lastFlash = Time().Now();
    own->color = FromHsv(Random().Range(0.0f, 1.0f), 1.0f, Random().Range(0.0f, 1.0f));
}

void DestroyParticlesBelow::OnFirstFrame()
{
    auto* particles = Object().Get<ParticleSystem>();
    if (!particles)
        return;
    // The routine takes its objects as parameters and captures nothing, because the lambda is a
    // temporary that is gone when the routine resumes.
    StartRoutine([](DestroyParticlesBelow& self, ParticleSystem& system) -> Routine {
        while (true) {
            co_await particleSweep;
            for (Particle& particle : system.Particles()) {
                if (particle.position.y < self.destroyBelow)
                    particle.age = particle.lifetime; // It dies at the next update.
            }
        }
    }(*this, *particles));
}

void ConeRot::OnFrame()
{
    // Sine and cosine keep the swings a quarter turn apart: at t = 0, x has no offset and y has
    // all of maxRotation.
    const float t = Time().Now() * speed;
    Object().SetEulerAngles({curRot.x + maxRotation * std::sin(t), curRot.y + maxRotation * std::cos(t), 0.0f});
}

} // namespace vorrel
