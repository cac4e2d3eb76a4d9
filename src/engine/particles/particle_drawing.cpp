/*
 * Turns stored particles into what the draw list takes, either one mesh entry for each particle or
 * a single mesh holding all sprites. Both ways first pass each particle through AsShown, which
 * works on a copy, so scaling and tinting by age never build up in the stored particle.
 */
#include "engine/particles/particle_drawing.h"

#include "engine/render/draw_list.h"

namespace vorrel {
namespace {

// Blends between the two neighbours of the particle's place in the list. With 3 values at a
// quarter of its life, the place is 0.5, halfway between the first and second. At the end of life
// the minimum keeps the second index inside the list. The list must hold at least one value, as
// the size less one would wrap round.
template <class T>
T OverLife(const std::vector<T>& values, const Particle& particle)
{
    const float place = InverseLerp(0.0f, particle.lifetime, particle.age) * float(values.size() - 1);
    const auto before = std::size_t(place);
    return Lerp(values[before], values[std::min(before + 1, values.size() - 1)], place - float(before));
}

/// The particle in the world, with the size and colour of its age.
Particle AsShown(Particle particle, const ParticleSettings& settings, const SceneObject& emitter)
{
    particle.size *= OverLife(settings.sizeOverLife, particle);
    particle.color = particle.color * OverLife(settings.colorOverLife, particle);
    // Local particles are stored in the emitter's space and need its matrix here. Size follows the
    // length of the x axis alone, so it suits an even scale.
    if (settings.isLocal) {
        const Mat4& toWorld = emitter.WorldMatrix();
        particle.position = toWorld * Vec4(particle.position, 1.0f);
        particle.velocity = toWorld * Vec4(particle.velocity, 0.0f);
        particle.size *= Length(Vec3(toWorld[0]));
    }
    return particle;
}

// Gives the matrix that places the sprite's flat shape in the world; each facing builds its axes
// differently.
Mat4 SpritePose(const Particle& particle, const ParticleSettings& settings, const Vec3& direction, const View& view)
{
    const Quat spun = AngleAxis(particle.angle, axis::forward);
    if (settings.facing == Facing::Direction)
        return Compose(particle.position, LookRotation(direction) * spun, Vec3(particle.size));

    const Vec3 fromEye = particle.position - view.position;
    if (settings.facing == Facing::Velocity) {
        // At right angles to both the flight and the line of sight, so the streak shows its broad
        // side to the eye.
        const Vec3 across = Normalized(Cross(particle.velocity, fromEye)) * particle.size;
        // At size 0.1, speed 10 and a stretch of 0.05, the length axis is 0.1 + 0.5 = 0.6.
        const Vec3 along = Normalized(particle.velocity) * particle.size + particle.velocity * settings.stretch;
        return {Vec4(across, 0.0f), Vec4(along, 0.0f), Vec4(), Vec4(particle.position, 1.0f)};
    }
    // Brought nearer and shrunk to match, it looks the same but is not cut in half by the wall that it was born on.
    const float kept = std::max(1.0f - 0.5f * particle.size / std::max(Length(fromEye), negligibleLength), 0.5f);
    // A sprite of size 1 at distance 10 keeps 0.95: it is drawn at 9.5 with size 0.95, half its
    // size nearer. The floor of 0.5 stops it from coming more than halfway to the eye.
    return Compose(view.position + fromEye * kept, LookRotation(view.forward, view.up) * spun,
                   Vec3(particle.size * kept));
}

} // namespace

void SubmitParticleMeshes(std::span<const Particle> particles, const ParticleSettings& settings,
                          const SceneObject& emitter, DrawList& list)
{
    for (const Particle& stored : particles) {
        const Particle particle = AsShown(stored, settings, emitter);
        // Facing its velocity, the mesh ignores its spin angle; otherwise it turns about its own
        // tumble axis.
        const Quat turn = settings.facing == Facing::Velocity ? LookRotation(particle.velocity)
                                                              : AngleAxis(particle.angle, particle.tumbleAxis);
        const Mat4 pose = Compose(particle.position, turn, Vec3(particle.size));
        list.Add(
            {&settings.mesh, settings.material.get(), pose, settings.mesh->bounds.Transformed(pose), particle.color});
    }
}

void SubmitParticleSprites(std::span<const Particle> particles, const ParticleSettings& settings,
                           const SceneObject& emitter, ScratchMesh& scratch, DrawList& list)
{
    const Mesh& shape = SpriteMesh(settings.sprite);
    const Vec3 direction = emitter.Rotation() * settings.direction;
    Mesh& mesh = scratch.Begin();
    for (const Particle& stored : particles) {
        const Particle particle = AsShown(stored, settings, emitter);
        const Mat4 pose = SpritePose(particle, settings, direction, list.GetView());
        // The shape's indices count from its own first vertex. If 4 vertices are already there,
        // its index 2 has to become 6.
        const auto first = std::uint32_t(mesh.vertices.size());
        for (const Vertex& corner : shape.vertices)
            mesh.vertices.push_back(
                {.position = pose * Vec4(corner.position, 1.0f), .color = corner.color * particle.color});
        for (std::uint32_t index : shape.indices)
            mesh.indices.push_back(first + index);
    }
    // The systems of one object then tie, and are drawn in the order in which they were added.
    scratch.Submit(list, {.blending = settings.blending, .sortPoint = emitter.Position()});
}

} // namespace vorrel
