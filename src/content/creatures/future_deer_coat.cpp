/*
 * Makes a future deer from an ordinary one by swapping its skin and antler meshes for recoloured
 * copies. Each source mesh is copied once and the copy is cached, so the ordinary deer's own mesh
 * stays as it was.
 */
#include "content/creatures/deer.h"
#include "content/models/palette.h"

#include <map>

namespace vorrel {
namespace {

// Summed over red, green and blue: differences of 0.01, 0.02 and 0.01 make 0.04, which still
// matches.
constexpr float sameColour = 0.05f;

bool IsNear(const Color& a, const Color& b)
{
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < sameColour;
}

MeshPtr InFutureCoat(const MeshPtr& present)
{
    static std::map<MeshPtr, MeshPtr> restyled; // So that every future deer shares one mesh.
    // A mesh not met before gets an empty entry here, which is filled at the end.
    MeshPtr& future = restyled[present];
    if (future)
        return future;
    auto mesh = std::make_shared<Mesh>(*present);
    for (Vertex& vertex : mesh->vertices) {
        if (IsNear(vertex.color, palette::deerCoat)) {
            vertex.color = Lerp(palette::indigo, palette::magenta, 0.15f);
        } else if (IsNear(vertex.color, palette::deerBelly)) {
            vertex.color = palette::cyan;
            vertex.glow = 0.8f;
        } else if (IsNear(vertex.color, palette::antler)) {
            vertex.color = palette::magenta;
            vertex.glow = 1.0f;
        }
    }
    mesh->Commit();
    future = mesh;
    return future;
}

} // namespace

Deer AddFutureDeer(SceneObject& body)
{
    Deer deer = AddDeer(body);
    deer.skin->mesh = InFutureCoat(deer.skin->mesh);
    if (deer.antlers)
        deer.antlers->mesh = InFutureCoat(deer.antlers->mesh);
    return deer;
}

} // namespace vorrel
