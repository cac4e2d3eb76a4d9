/*
 * Breaks a target's visible meshes into flying pieces. Explode measures the target and reads its
 * velocity while it is still active, deactivates it, and hands each renderer to Shatter. Shatter
 * copies the triangles into world space, cuts them, and makes each cut an object of its own,
 * placed at the cut's centre, with mesh, collider, body and timer. Each new piece is flung and
 * then entered in a queue, whose oldest member clears when the budget is full.
 */
#include "kits/fracture/exploder.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"

#include <numeric>

namespace vorrel {
namespace {

constexpr int fewestPieces = 3;
constexpr int mostPieces = 36;
constexpr float piecesPerMetre = 1.5f;

/// Cut faces are paler than the outside, like broken plaster.
constexpr float insidePallor = 0.35f;

/// Pieces of a large whole come out smaller than they were cut, or they would wall the player in.
constexpr float smallestShrink = 0.55f;
constexpr float fullyShrunkSize = 16.0f;

/// Light enough for a kick to send a piece of wall flying.
constexpr float massPerMetre = 4.0f;

/// In the world's space.
TriangleSoup TrianglesOf(const MeshRenderer& renderer)
{
    const SceneObject& object = renderer.Object();
    TriangleSoup soup;
    soup.reserve(renderer.mesh->indices.size());
    for (std::uint32_t index : renderer.mesh->indices) {
        Vertex vertex = renderer.mesh->vertices[index];
        vertex.position = object.TransformPoint(vertex.position);
        // The normal is turned but not scaled, so it keeps its length.
        vertex.normal = object.Rotation() * vertex.normal;
        vertex.nightGlow = 0.0f; // The lights go out.
        soup.push_back(vertex);
    }
    return soup;
}

/// The colour of the largest face: that of the wall, not of its trim.
Color MainColor(const TriangleSoup& soup)
{
    Color color;
    float largest = 0.0f;
    for (std::size_t i = 0; i + 2 < soup.size(); i += 3) {
        const Vec3 facing = Cross(soup[i + 1].position - soup[i].position, soup[i + 2].position - soup[i].position);
        // The cross product grows with the area, and its horizontal part ignores level faces: half
        // of a 2 by 3 wall scores 6 squared, 36, and a floor 0. Without any upright face the
        // default colour stays.
        if (const float upright = SquaredLength(Horizontal(facing)); upright > largest) {
            largest = upright;
            color = soup[i].color;
        }
    }
    return color;
}

// Scaling about the piece's own centre keeps it in place while gaps open to its neighbours.
MeshPtr MeshAround(TriangleSoup soup, const Vec3& origin, float scale)
{
    const auto mesh = std::make_shared<Mesh>();
    mesh->vertices = std::move(soup);
    for (Vertex& vertex : mesh->vertices)
        vertex.position = (vertex.position - origin) * scale;
    mesh->indices.resize(mesh->vertices.size());
    std::iota(mesh->indices.begin(), mesh->indices.end(), 0);
    mesh->Commit();
    return mesh;
}

void BuildPiece(SceneObject& piece, const MeshPtr& mesh, const MeshRenderer& original, float lifetime)
{
    piece.SetLayer(Layer::Debris);
    auto& renderer = piece.Add<MeshRenderer>();
    renderer.mesh = mesh;
    renderer.material = original.material;
    renderer.tint = original.tint;
    auto& collider = piece.Add<MeshCollider>();
    collider.mesh = mesh;
    collider.isConvex = true;
    // A diagonal of 2 metres gives 1 + 4 * 2 = 9. Fragment::Clear fetches both the collider and
    // this body, so a piece needs the two.
    piece.Add<Rigidbody>().SetMass(1.0f + massPerMetre * Length(mesh->bounds.Size()));
    piece.Add<Fragment>().lifetime = lifetime;
}

/// Outwards and up: faster from a large whole, and with less spin for a large piece.
void Fling(Rigidbody& body, const Bounds& piece, const Bounds& whole, const Vec3& drift)
{
    // A whole with a diagonal of 16 metres gives 2.5 + 0.9 * 4 = 6.1 metres per second.
    const float speed = 2.5f + 0.9f * std::sqrt(Length(whole.Size()));
    const Vec3 outwards = Normalized(Horizontal(piece.Centre() - whole.Centre()));
    const Vec3 scatter = Random().InsideUnitSphere() * 0.6f;
    body.SetVelocity(drift + (outwards * 0.8f + axis::up * 0.8f + scatter) * speed);
    body.SetAngularVelocity(Random().OnUnitSphere() * 7.0f / std::sqrt(1.0f + Length(piece.Size())));
}

} // namespace

void Exploder::Explode(SceneObject& target)
{
    std::vector<MeshRenderer*> renderers = target.GetAllInChildren<MeshRenderer>();
    // TrianglesOf reads the mesh without asking whether there is one, and a disabled renderer
    // showed nothing that could break.
    std::erase_if(renderers, [](const MeshRenderer* renderer) { return !renderer->IsEnabled() || !renderer->mesh; });
    Bounds whole;
    for (const MeshRenderer* renderer : renderers)
        whole.Include(renderer->WorldBounds());
    const auto* option = target.Get<ExploderOption>();
    const Vec4 section = option ? option->crossSectionUv : Vec4();
    const auto* body = target.Get<Rigidbody>();
    const Vec3 drift = body ? body->Velocity() : Vec3();

    // Deactivated rather than destroyed, since Shatter still reads its renderers.
    target.SetActive(false);
    for (const MeshRenderer* renderer : renderers)
        Shatter(*renderer, Vec2(section.x + section.z, section.y + section.w) / 2.0f, whole, drift);
}

void Exploder::Shatter(const MeshRenderer& renderer, const Vec2& insideUv, const Bounds& whole, const Vec3& drift)
{
    TriangleSoup soup = TrianglesOf(renderer);
    if (soup.empty())
        return;
    // A diagonal of 4 metres gives 3 + 6 = 9 pieces; from 22 metres on, the cap of 36 holds.
    const int count = std::min(fewestPieces + int(Length(BoundsOf(soup).Size()) * piecesPerMetre), mostPieces);
    const float shrink = Lerp(1.0f, smallestShrink, Length(whole.Size()) / fullyShrunkSize);
    const Vertex inside{.color = Lerp(MainColor(soup), Color::White(), insidePallor), .uv = insideUv};

    for (TriangleSoup& cut : CutToPieces(std::move(soup), count, inside, Random())) {
        const Bounds bounds = BoundsOf(cut);
        const MeshPtr mesh = MeshAround(std::move(cut), bounds.Centre(), shrink);
        // Pieces from higher up land later and so live longer: 9 metres above the base adds 1.5
        // seconds. The root never sees a negative height.
        const float fallTime = std::sqrt(std::max(bounds.Centre().y - whole.min.y, 0.0f)) / 2.0f;
        const float lifetime = Random().Range(1.8f, 3.0f) + fallTime;
        const Template piece("Fragment", [&](SceneObject& root) { BuildPiece(root, mesh, renderer, lifetime); });
        const SceneObject& object = Instantiate(piece, {.position = bounds.Centre()});
        Fling(*object.Get<Rigidbody>(), bounds, whole, drift);
        Keep(*object.Get<Fragment>());
    }
}

void Exploder::Keep(Fragment& fragment)
{
    // This has to come first: the front must be a piece that still exists and is not clearing yet,
    // or clearing it would free no room.
    std::erase_if(tumbling, [](const Ref<Fragment>& piece) { return !piece || piece->IsClearing(); });
    // One is enough, as pieces enter one at a time. The cleared piece leaves the queue at the next
    // call.
    if (tumbling.size() >= pieceBudget)
        tumbling.front()->Clear();
    tumbling.emplace_back(fragment);
}

} // namespace vorrel
