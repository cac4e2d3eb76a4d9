/*
 * Builds the looping particle streams that go with enemies' attacks. Both public functions
 * describe their stream as settings and leave the rest to AddStream, which creates the system
 * without starting it. AddSparks makes a child object to emit from, while AddWaterJet emits from
 * the nozzle itself. The caller keeps the returned system to play and stop it.
 */
#include "content/enemies/attack_particles.h"

#include "content/models/palette.h"

namespace vorrel {
namespace {

// Playing on enable is turned off because a looping stream would otherwise run from the moment the
// enemy appears.
ParticleSystem& AddStream(SceneObject& emitter, ParticleSettings settings)
{
    auto& particles = emitter.Add<ParticleSystem>();
    particles.settings = std::move(settings);
    particles.loops = true;
    particles.playsWhenEnabled = false;
    return particles;
}

} // namespace

// The bolts start 0.8 short of the radius to leave room for their own size, up to 1.5, and their
// flight. A radius of 3 emits between 0.5 and 2.2. It has to be at least 1.3, or the outer bound
// falls below the inner one.
ParticleSystem& AddSparks(SceneObject& enemy, float radius)
{
    return AddStream(enemy.AddChild("Sparks", axis::up * 0.8f), {
                                                                    .rate = 140.0f,
                                                                    .angle = {55.0f, 95.0f},
                                                                    .radius = {0.5f, radius - 0.8f},
                                                                    .lifetime = 0.16f,
                                                                    .speed = 3.0f,
                                                                    .size = {0.8f, 1.5f},
                                                                    .colors = {palette::yellow, palette::cyan},
                                                                    .sprite = Sprite::Bolt,
                                                                    .facing = Facing::Velocity,
                                                                });
}

ParticleSystem& AddWaterJet(SceneObject& nozzle)
{
    // Speed times lifetime sets the reach: 12 to 16 over 0.85 seconds gives about 10 to 14 metres.
    // The slight upward tilt, some 8.5 degrees, makes up for part of the fall.
    return AddStream(nozzle, {
                                 .rate = 70.0f,
                                 .direction = {0.0f, 0.15f, 1.0f},
                                 .angle = {0.0f, 4.0f},
                                 .lifetime = 0.85f,
                                 .speed = {12.0f, 16.0f},
                                 .gravity = 0.9f,
                                 .size = {0.35f, 0.6f},
                                 .sizeOverLife = {0.6f, 1.0f, 1.5f},
                                 .colors = {palette::glass, palette::sea, palette::white},
                                 .sprite = Sprite::Puff,
                                 .collidesWith = Layer::PlayerHitBox,
                             });
}

} // namespace vorrel
