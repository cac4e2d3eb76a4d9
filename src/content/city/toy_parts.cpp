/*
 * Gives scene objects their meshes and sculpts mirrored pairs of eyes into a model builder.
 */
#include "content/city/toy_parts.h"

#include "content/models/palette.h"
#include "engine/render/mesh_renderer.h"
#include "kits/modelling/model_builder.h"

namespace vorrel::city {

void AddMesh(SceneObject& object, MeshPtr mesh)
{
    object.Add<MeshRenderer>().mesh = std::move(mesh);
}

void ToyEyes(ModelBuilder& builder, const Vec3& at, float size)
{
    builder.Mirrored([&](int) {
        builder.Use(palette::white).Ellipsoid(at, Vec3(size), 6);
        // The pupil's front reaches 1.25 sizes, past the white's 1, so it shows.
        builder.Use(palette::ink).Ellipsoid(at + Vec3(size * 0.1f, 0, size * 0.7f), Vec3(size * 0.55f), 5);
    });
}

} // namespace vorrel::city
