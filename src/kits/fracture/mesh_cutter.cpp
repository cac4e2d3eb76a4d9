/*
 * Cuts triangle soups with planes and closes the wounds. CutToPieces keeps a list of pieces with
 * their bounds and sends the largest through CutInTwo until the count is reached. CutInTwo deals
 * each triangle's corners to the two sides, notes where the plane crossed it, and has
 * OutlinesOfCut turn those crossings into the faces that close both halves.
 */
#include "kits/fracture/mesh_cutter.h"

#include "kits/fracture/cut_faces.h"

#include <span>

namespace vorrel {
namespace {

/// How far a cut may lean from square, and stray from the middle as a part of the piece's size.
constexpr float cutLean = 0.45f;
constexpr float cutStray = 0.15f;

// Position, colour and texture place are mixed; the rest, such as the normal, comes from `a`.
Vertex Between(const Vertex& a, const Vertex& b, float t)
{
    Vertex mixed = a;
    mixed.position = Lerp(a.position, b.position, t);
    mixed.color = Lerp(a.color, b.color, t);
    mixed.uv = Lerp(a.uv, b.uv, t);
    return mixed;
}

// The corners must be convex and in order. Four give the triangles 0 1 2 and 0 2 3; fewer than
// three give none.
void AddFan(TriangleSoup& soup, std::span<const Vertex> corners)
{
    for (std::size_t i = 2; i < corners.size(); ++i)
        soup.insert(soup.end(), {corners[0], corners[i - 1], corners[i]});
}

void AddCutFace(TriangleSoup& soup, const std::vector<Vec3>& outline, const Vec3& normal, Vertex look)
{
    std::vector<Vertex> corners;
    look.normal = normal;
    for (const Vec3& corner : outline) {
        look.position = corner;
        corners.push_back(look);
    }
    AddFan(soup, corners);
}

Vec3 LongestAxis(const Vec3& size)
{
    return size.y >= size.x && size.y >= size.z ? axis::up : size.x >= size.z ? axis::right : axis::forward;
}

} // namespace

Bounds BoundsOf(const TriangleSoup& soup)
{
    Bounds bounds;
    for (const Vertex& vertex : soup)
        bounds.Include(vertex.position);
    return bounds;
}

std::array<TriangleSoup, 2> CutInTwo(const TriangleSoup& whole, const Vec3& point, const Vec3& normal,
                                     const Vertex& inside)
{
    std::array<TriangleSoup, 2> halves;
    std::array<std::vector<Vertex>, 2> corners;
    std::vector<CutEdge> edges;
    for (std::size_t first = 0; first + 2 < whole.size(); first += 3) {
        CutEdge edge;
        int crossings = 0;
        for (std::size_t i = 0; i < 3; ++i) {
            const Vertex& from = whole[first + i];
            const Vertex& to = whole[first + (i + 1) % 3];
            const float fromHeight = Dot(from.position - point, normal);
            const float toHeight = Dot(to.position - point, normal);
            // Side 1 is behind the plane; a corner right on it counts as before it. With heights
            // 1, 1 and -1, side 0 gets two corners and two crossings, so two triangles, and side 1
            // gets one.
            corners[fromHeight < 0.0f].push_back(from);
            if ((fromHeight < 0.0f) == (toHeight < 0.0f))
                continue;
            // Always measured from behind the plane, so that both triangles at an edge find the very same point.
            const Vertex crossing = fromHeight < 0.0f ? Between(from, to, InverseLerp(fromHeight, toHeight, 0.0f))
                                                      : Between(to, from, InverseLerp(toHeight, fromHeight, 0.0f));
            corners[0].push_back(crossing);
            corners[1].push_back(crossing);
            edge[crossings++] = crossing.position;
        }
        for (int side = 0; side < 2; ++side) {
            AddFan(halves[side], corners[side]);
            corners[side].clear();
        }
        // Going round a triangle changes sides either twice or not at all, so `edge` is full here
        // or unused.
        if (crossings == 2)
            edges.push_back(edge);
    }

    for (std::vector<Vec3>& outline : OutlinesOfCut(edges, normal)) {
        // What lies behind the plane is closed by a face that looks along the normal. The other
        // half needs the same outline run backwards, to look the opposite way.
        AddCutFace(halves[1], outline, normal, inside);
        std::ranges::reverse(outline);
        AddCutFace(halves[0], outline, -normal, inside);
    }
    return halves;
}

std::vector<TriangleSoup> CutToPieces(TriangleSoup whole, int count, const Vertex& inside, RandomSource& random)
{
    struct Piece {
        Bounds bounds;
        TriangleSoup soup;
    };
    std::vector<Piece> pieces;
    const auto keep = [&](TriangleSoup soup) {
        // A plane that misses the solid leaves one half empty, so there can be fewer pieces than
        // `count`.
        if (!soup.empty())
            pieces.push_back({BoundsOf(soup), std::move(soup)});
    };

    keep(std::move(whole));
    for (int cut = 1; cut < count && !pieces.empty(); ++cut) {
        const auto largest =
            std::ranges::max_element(pieces, {}, [](const Piece& p) { return Length(p.bounds.Size()); });
        // Taken out of the list before the halves go in, since adding to the vector may move its
        // elements.
        const Piece piece = std::move(*largest);
        pieces.erase(largest);
        // The lean is shorter than the unit axis, so the sum is never zero and tilts by at most
        // about 27 degrees.
        const Vec3 normal = Normalized(LongestAxis(piece.bounds.Size()) + random.OnUnitSphere() * cutLean);
        // Along a side of 10 metres the cut strays at most 1.5 from the middle.
        const Vec3 point = piece.bounds.Centre() + random.InsideUnitSphere() * piece.bounds.Size() * cutStray;
        for (TriangleSoup& half : CutInTwo(piece.soup, point, normal, inside))
            keep(std::move(half));
    }

    std::vector<TriangleSoup> soups;
    for (Piece& piece : pieces)
        soups.push_back(std::move(piece.soup));
    return soups;
}

} // namespace vorrel
