/*
 * Builds clouds as one mesh of loose triangles around the origin. Each cloud is a row of puffs,
 * and each puff a banded ball with a flattened side; faces turned away from the origin are dropped
 * on the way. The rest are sorted by distance before they are copied into the mesh, because their
 * order there is the order of drawing.
 */
#include "engine/render/cloud_mesh.h"

#include "engine/math/random_source.h"

namespace vorrel {
namespace {

constexpr int cloudCount = 20;
constexpr int puffSides = 9;
constexpr int puffBands = 5;
constexpr float flatBase = -0.3f; ///< A puff's underside is pressed flat this far below its middle, in radii.

using Face = std::array<Vertex, 3>;

Vertex PuffCorner(const Mat4& pose, int band, int side)
{
    const float shift = band % 2 ? 0.5f : 0.0f;
    // Bands 0 to 5 have pitches of 90, 54, 18, -18, -54 and -90 degrees. Odd bands are turned by
    // half a side, 20 degrees, so that the triangles interlock.
    const Quat turn = Euler(90.0f - 180.0f * float(band) / puffBands, 360.0f * (float(side) + shift) / puffSides, 0.0f);
    const Vec3 outwards = turn * axis::forward;
    // The flat side ends up at height 0: a y of -0.8 is raised to -0.3 and becomes 0, while a y of
    // 1 becomes 1.3.
    const Vec3 pressed(outwards.x, std::max(outwards.y, flatBase) - flatBase, outwards.z);
    return {.position = Vec3(pose * Vec4(pressed, 1.0f)), .normal = Normalized(Vec3(pose * Vec4(outwards, 0.0f)))};
}

void AddFace(std::vector<Face>& faces, Face face)
{
    // Seen from the origin, a face whose winding normal points away shows its back. One without
    // area gives 0 and is dropped too.
    if (Dot(Cross(face[1].position - face[0].position, face[2].position - face[0].position), face[0].position) >= 0.0f)
        return;
    // One shared normal gives the flat facets, so neighbouring faces cannot share vertices.
    const Vec3 normal = Normalized(face[0].normal + face[1].normal + face[2].normal);
    for (Vertex& corner : face)
        corner.normal = normal;
    faces.push_back(face);
}

void AddPuff(std::vector<Face>& faces, const Mat4& pose)
{
    for (int band = 0; band < puffBands; ++band) {
        const int lean = band % 2;
        for (int side = 0; side < puffSides; ++side) {
            // The lean makes up for the half turn of odd bands, so that this corner lies midway
            // between the two of the band before it.
            const Vertex top = PuffCorner(pose, band + 1, side + lean);
            const Vertex next = PuffCorner(pose, band, side + 1);
            AddFace(faces, {PuffCorner(pose, band, side), next, top});
            AddFace(faces, {next, PuffCorner(pose, band + 1, side + lean + 1), top});
        }
    }
}

/// A row of puffs, biggest in the middle.
void AddCloud(std::vector<Face>& faces, const Mat4& pose, RandomSource& random)
{
    const int puffs = random.Range(3, 6);
    for (int i = 0; i < puffs; ++i) {
        const float across = float(i) - float(puffs - 1) * 0.5f;
        // Of three puffs, the middle one has a factor of 1.15 and those at -1 and 1 have 0.87,
        // before the random part.
        const float radius = random.Range(0.85f, 1.2f) * (1.15f - std::abs(across) * 0.28f);
        const Quat turn = Yaw(random.Range(0.0f, 360.0f));
        AddPuff(faces,
                pose * Compose({across, 0.0f, random.Range(-0.3f, 0.3f)}, turn, Vec3(1.0f, 0.8f, 1.0f) * radius));
    }
}

} // namespace

MeshPtr BuildCloudMesh()
{
    RandomSource random(11);
    std::vector<Face> faces;
    for (int i = 0; i < cloudCount; ++i) {
        // Clouds stand 18 degrees apart, each moved by at most 5.4, so they keep their order
        // around the ring.
        const float heading = (float(i) + random.Range(-0.3f, 0.3f)) * 360.0f / cloudCount;
        const float elevation = std::array{4.0f, 17.0f, 8.0f, 28.0f}[i % 4] * random.Range(0.8f, 1.3f);
        const float size = random.Range(0.035f, 0.05f) + elevation * 0.0009f;
        const Vec3 place = Euler(-elevation, heading, 0.0f) * axis::forward;
        AddCloud(faces, Compose(place, Euler(-elevation * 0.6f, heading, 0.0f), Vec3(size)), random);
    }
    // The sum of the corners is three times the face's middle, which sorts the same as the middle
    // itself and saves a division.
    std::ranges::stable_sort(faces, std::greater(), [](const Face& face) {
        return SquaredLength(face[0].position + face[1].position + face[2].position);
    });

    auto mesh = std::make_shared<Mesh>();
    for (const Face& face : faces) {
        for (const Vertex& corner : face) {
            mesh->indices.push_back(std::uint32_t(mesh->vertices.size()));
            mesh->vertices.push_back(corner);
        }
    }
    mesh->Commit();
    return mesh;
}

} // namespace vorrel
