#pragma once

#include "engine/particles/particle_system.h"

/// The ingredients of effects. `reach` is about how many metres from the middle a layer gets; `size` is metres across.
namespace vorrel::effects {

using Colors = std::vector<Color>;

/// One shape that pops and is gone.
ParticleSettings Flash(Sprite shape, const Color& color, float size, float seconds = 0.17f);

/// A soft light behind the rest.
ParticleSettings Halo(const Color& color, float size, float seconds = 0.25f);

/// A ring that runs outwards: facing the camera, or lying on the ground.
ParticleSettings Ripple(const Color& color, float size, float seconds = 0.3f);
ParticleSettings GroundRipple(const Color& color, float size, float seconds);

ParticleSettings Sparks(int count, Colors colors, float reach);
ParticleSettings Bolts(int count, Colors colors, float reach);

/// Shapes that fly out spinning, hang for a moment and shrink away.
ParticleSettings Scatter(Sprite shape, int count, Colors colors, float reach, float size);

/// Solid balls that swell, rise and shrink away.
ParticleSettings Smoke(int count, Colors colors, float reach, float seconds);

/// Smoke that rolls out along the ground.
ParticleSettings Dust(int count, float reach, float seconds);

/// Smoke that shines, and cools through the colours.
ParticleSettings Fireball(int count, Colors cooling, float reach, float seconds);

/// Solid bits that are thrown up and fall.
ParticleSettings Chips(int count, Colors colors, float reach, float size);

ParticleSettings Delayed(float seconds, ParticleSettings layer);
ParticleSettings Raised(float metres, ParticleSettings layer);

struct SystemStart {
    bool loops = false;
    bool waitsForPlay = false; ///< Rather than starting as soon as its object is enabled.
};

/// One particle system of those settings on the object.
ParticleSystem& AddSystem(SceneObject& object, ParticleSettings settings, SystemStart start = {});

/// Makes the object an effect that plays its layers once and then removes itself. Later layers cover earlier
/// ones.
void AddLayers(SceneObject& effect, std::vector<ParticleSettings> layers);

} // namespace vorrel::effects
