/*
 * Thins out a mesh by welding its vertices into points, dropping small loose pieces and then
 * closing short edges, shortest first, by moving one end onto the other. Points and faces refer to
 * each other by number, and once Weld has built them they change only through Merge and Drop,
 * which keep both sides in step. No new position is ever made: the outcome is a list of vertex
 * pairs and indices into the source, which ApplyReduction turns into a mesh. That list can
 * therefore be worked out apart from its use, against the same source mesh.
 */
#include "engine/render/simplify_mesh.h"

#include <map>

namespace vorrel {
namespace {

constexpr float weldDistance = 1e-4f;
constexpr float largeFaceArea = 1.5f;  ///< In squares of the detail.
constexpr float flatness = 0.002f;     ///< Metres that a large face may leave its plane.
constexpr float leastAlignment = 0.3f; ///< The cosine of the furthest that a small face may tip.
constexpr float deepestDent = 0.5f;    ///< The part of the detail that a small face may leave its plane.
constexpr float longestShare = 0.17f;  ///< Of the whole. Closing longer edges would turn a tree into a spike.
constexpr int passes = 4;

/// Vertices in the same place, which faceted shading keeps apart, are one point here.
struct Point {
    Vec3 position;
    std::uint32_t vertex;
    std::vector<int> faces;
    bool isFixed = false; ///< A corner of one of the mesh's solids.
};

struct Face {
    std::array<int, 3> points;
    bool isGone = false;

    bool Has(int point) const { return std::ranges::count(points, point) > 0; }
};

class Simplifier {
public:
    Simplifier(const Mesh& original, float smallestDetail) : source(original), detail(smallestDetail)
    {
        Weld();
        DropSmallPieces();
        // Stops early once a pass merges nothing, since the next would find the same.
        for (int pass = 0; pass < passes && CloseShortEdges(); ++pass) {
        }
    }

    MeshReduction Result() const;

private:
    void Weld();
    void DropSmallPieces();
    bool CloseShortEdges();
    std::vector<int> Neighbours(int point) const;
    bool KeepsTheSurfaceWhole(int from, int to) const;
    bool KeepsTheShape(int from, int to) const;
    void Merge(int from, int to);
    void Drop(int face);

    const Mesh& source;
    float detail;
    std::vector<Point> points;
    std::vector<Face> faces;
};

void Simplifier::Weld()
{
    std::map<std::array<float, 3>, int> known;
    faces.resize(source.indices.size() / 3);
    for (std::size_t corner = 0; corner < faces.size() * 3; ++corner) {
        const Vec3& position = source.vertices[source.indices[corner]].position;
        // Rounding to a grid makes the key: at 0.0001 a step, 0.00012 and 0.00008 both become 1.
        const Vec3 cell = glm::round(position / weldDistance);
        const auto [found, isNew] = known.try_emplace({cell.x, cell.y, cell.z}, int(points.size()));
        if (isNew)
            points.push_back({position, source.indices[corner]});
        faces[corner / 3].points[corner % 3] = found->second;
        points[found->second].faces.push_back(int(corner / 3));
    }
    // Further apart than the weld, as a solid's corners are worked out apart from its vertices.
    constexpr float cornerDistance = 1e-3f;
    for (const Bounds& solid : source.solids) {
        for (Point& point : points) {
            // Per axis, the distance to the nearer of the two sides, so that one test covers all
            // eight corners.
            const Vec3 offset = glm::min(glm::abs(point.position - solid.min), glm::abs(point.position - solid.max));
            point.isFixed = point.isFixed || glm::all(glm::lessThan(offset, Vec3(cornerDistance)));
        }
    }
}

void Simplifier::DropSmallPieces()
{
    std::vector<bool> isSeen(points.size());
    for (int start = 0; start < int(points.size()); ++start) {
        std::vector<int> piece;
        Bounds bounds;
        const auto visit = [&](int point) {
            if (!isSeen[point])
                piece.push_back(point);
            isSeen[point] = true;
        };
        visit(start);
        for (std::size_t i = 0; i < piece.size(); ++i) {
            bounds.Include(points[piece[i]].position);
            std::ranges::for_each(Neighbours(piece[i]), visit);
        }
        // The piece is empty when an earlier start already reached this point. One fixed point is
        // enough to keep a whole piece.
        if (piece.empty() || Length(bounds.Size()) >= detail ||
            std::ranges::any_of(piece, [&](int point) { return points[point].isFixed; }))
            continue;
        for (int point : piece) {
            while (!points[point].faces.empty())
                Drop(points[point].faces.back());
        }
    }
}

bool Simplifier::CloseShortEdges()
{
    // With a detail of 0.5 and a mesh 2 metres across, 0.17 * 2 = 0.34 is the limit.
    const float longest = std::min(detail, longestShare * Length(source.bounds.Size()));
    std::vector<std::tuple<float, int, int>> edges;
    for (const Face& face : faces) {
        for (int i = 0; i < 3 && !face.isGone; ++i) {
            const int one = face.points[i];
            const int other = face.points[(i + 1) % 3];
            const float length = Distance(points[one].position, points[other].position);
            // The two faces at an edge of an evenly wound surface run along it in opposite
            // directions, so this order lists it once.
            if (length < longest && one < other)
                edges.emplace_back(length, one, other);
        }
    }
    std::ranges::sort(edges);

    const Vec3 middle = source.bounds.Centre();
    bool hasMerged = false;
    // The list goes stale as merges happen: a point merged away has no neighbours left, and
    // KeepsTheSurfaceWhole turns its edges down. Edges that a merge creates wait for the next
    // pass.
    for (auto [length, from, to] : edges) {
        // Keeping the outer end keeps the silhouette, and keeps what stands out from a wall outside it.
        if (Distance(points[from].position, middle) > Distance(points[to].position, middle))
            std::swap(from, to);
        if (KeepsTheShape(from, to) && KeepsTheSurfaceWhole(from, to)) {
            Merge(from, to);
            hasMerged = true;
        }
    }
    return hasMerged;
}

std::vector<int> Simplifier::Neighbours(int point) const
{
    std::vector<int> found;
    found.reserve(points[point].faces.size() + 1);
    for (int face : points[point].faces) {
        for (int other : faces[face].points) {
            if (other != point && std::ranges::count(found, other) == 0)
                found.push_back(other);
        }
    }
    return found;
}

bool Simplifier::KeepsTheSurfaceWhole(int from, int to) const
{
    const std::vector<int> around = Neighbours(from);
    const std::vector<int> aroundOther = Neighbours(to);
    // Inside a surface a point has as many neighbours as faces; at a border it has one more, such
    // as 4 for 3 faces.
    const bool isOnBorder = around.size() != points[from].faces.size();
    // Merging within a tetrahedron, where every point has 3 neighbours, would leave two faces back
    // to back.
    const bool isLastOfItsPiece = around.size() <= 3 && aroundOther.size() <= 3;
    // Two neighbours are shared across the edge's faces. A third closes a ring, which would be pinched flat.
    const auto shared =
        std::ranges::count_if(around, [&](int point) { return std::ranges::count(aroundOther, point); });
    return !points[from].isFixed && !isOnBorder && !isLastOfItsPiece && shared == 2 &&
           std::ranges::count(around, to) > 0;
}

bool Simplifier::KeepsTheShape(int from, int to) const
{
    const auto doubleArea = [&](const Face& face, int moved) {
        const auto at = [&](int i) { return points[face.points[i] == from ? moved : face.points[i]].position; };
        return Cross(at(1) - at(0), at(2) - at(0));
    };
    return std::ranges::all_of(points[from].faces, [&](int number) {
        const Face& face = faces[number];
        if (face.Has(to))
            return true;
        const Vec3 before = doubleArea(face, from);
        const Vec3 after = doubleArea(face, to);
        // The cross product is twice the area, hence the 2. With a detail of 0.1 a face above
        // 0.015 square metres is large and may dent by 0.002; a smaller one by 0.05.
        const bool isLarge = Length(before) > 2.0f * largeFaceArea * detail * detail;
        const float dent = std::abs(Dot(Normalized(before), points[to].position - points[from].position));
        // Scaling the limit by both lengths spares a division by an area that may be zero; 0.3
        // lets a face turn by some 72 degrees.
        return dent <= (isLarge ? flatness : deepestDent * detail) &&
               Dot(before, after) >= leastAlignment * Length(before) * Length(after);
    });
}

void Simplifier::Merge(int from, int to)
{
    // The list is taken out first, because Drop erases from the lists of a face's points and would
    // otherwise change the one being walked.
    for (int face : std::exchange(points[from].faces, {})) {
        if (faces[face].Has(to)) {
            Drop(face);
        } else {
            std::ranges::replace(faces[face].points, from, to);
            points[to].faces.push_back(face);
        }
    }
}

void Simplifier::Drop(int face)
{
    faces[face].isGone = true;
    for (int point : faces[face].points)
        std::erase(points[point].faces, face);
}

MeshReduction Simplifier::Result() const
{
    MeshReduction reduction;
    std::vector<int> copies(source.vertices.size(), -1);
    for (std::size_t corner = 0; corner < faces.size() * 3; ++corner) {
        const Face& face = faces[corner / 3];
        if (face.isGone)
            continue;
        // Copies are keyed by source vertex, not by point, so vertices that share a place but
        // differ otherwise stay apart. All corners of one source vertex belong to the same point,
        // so the first one met can settle the place for all.
        int& copy = copies[source.indices[corner]];
        if (copy < 0) {
            copy = int(reduction.vertices.size());
            reduction.vertices.push_back({source.indices[corner], points[face.points[corner % 3]].vertex});
        }
        reduction.indices.push_back(std::uint32_t(copy));
    }
    return reduction;
}

} // namespace

MeshPtr SimplifyMesh(const Mesh& mesh, float detail)
{
    return ApplyReduction(mesh, ReduceMesh(mesh, detail));
}

MeshReduction ReduceMesh(const Mesh& mesh, float detail)
{
    return Simplifier(mesh, detail).Result();
}

MeshPtr ApplyReduction(const Mesh& source, const MeshReduction& reduction)
{
    const std::size_t count = source.vertices.size();
    // A reduction made for another mesh may point past the end, so every number is checked before
    // a vertex is read.
    const bool fits =
        std::ranges::all_of(reduction.vertices, [&](const auto& pair) { return pair[0] < count && pair[1] < count; }) &&
        std::ranges::all_of(reduction.indices,
                            [&](std::uint32_t index) { return index < reduction.vertices.size(); }) &&
        reduction.indices.size() % 3 == 0;
    if (!fits)
        return nullptr;
    auto mesh = std::make_shared<Mesh>(Mesh{.bindPoses = source.bindPoses, .solids = source.solids});
    mesh->vertices.reserve(reduction.vertices.size());
    for (const auto [copied, place] : reduction.vertices) {
        mesh->vertices.push_back(source.vertices[copied]);
        mesh->vertices.back().position = source.vertices[place].position;
        // The skin goes with the position, so that the vertex follows the bones of the place it
        // moved to; the rest stays the copied vertex's own.
        if (!source.skin.empty())
            mesh->skin.push_back(source.skin[place]);
    }
    mesh->indices = reduction.indices;
    mesh->Commit();
    return mesh;
}

} // namespace vorrel
