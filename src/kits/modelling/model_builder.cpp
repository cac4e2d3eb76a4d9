/*
 * Gathers shapes as flat polygons in one mesh. Face, Include and AddBand all end in AddFace, which
 * applies the current frame, drops what has collapsed and appends vertices, weights and triangles.
 * At changes the frame around a callback and afterwards restores it along with mirroring, paint
 * and binding. Each polygon has its own vertices, and faceStarts records where they begin, which
 * lets Patterned repaint faces after they are built.
 */
#include "kits/modelling/model_builder.h"

namespace vorrel {
namespace {

void Apply(const Paint& paint, Vertex& vertex)
{
    vertex.color = paint.color;
    vertex.glow = paint.glow;
    vertex.nightGlow = paint.nightGlow;
}

/// Thinner boxes hide too little to be worth a test.
constexpr float thinnestSolid = 0.25f;
constexpr float narrowestSolid = 1.0f;

/// Whether the matrix keeps each axis along an axis.
bool IsSquare(const Mat4& matrix)
{
    return std::ranges::all_of(std::array{0, 1, 2}, [&](int column) {
        const Vec3 axis = glm::abs(Vec3(matrix[column]));
        const float longest = std::max({axis.x, axis.y, axis.z});
        // The sum exceeds the longest part only if a second part is not zero: a quarter turn
        // passes, a turn of 45 degrees does not. A column scaled to zero fails too.
        return longest > 0.0f && axis.x + axis.y + axis.z <= longest * (1.0f + 1e-5f);
    });
}

BoneWeights WeightsOf(const Binding& binding)
{
    // Bones are stored in a byte each, so their numbers must stay within 0 to 255.
    return {{std::uint8_t(binding.bone), std::uint8_t(binding.otherBone)}, {1.0f - binding.blend, binding.blend}};
}

/// Along the front of a polygon, also of a slightly bent one, and twice as long as its area.
Vec3 AreaVector(std::span<const Vertex> polygon)
{
    Vec3 sum;
    for (std::size_t i = 2; i < polygon.size(); ++i)
        sum += Cross(polygon[i - 1].position - polygon[0].position, polygon[i].position - polygon[0].position);
    return sum;
}

} // namespace

ModelBuilder& ModelBuilder::Use(const Paint& paint)
{
    currentPaint = paint;
    return *this;
}

ModelBuilder& ModelBuilder::Bind(const Binding& binding)
{
    currentBinding = binding;
    // At does not restore this flag: one Bind anywhere, even inside a part, makes the whole mesh
    // skinned.
    isSkinned = true;
    return *this;
}

ModelBuilder& ModelBuilder::At(const Vec3& position, const Part& part)
{
    return At(position, Quat(), part);
}

ModelBuilder& ModelBuilder::At(const Vec3& position, const Quat& rotation, const Part& part)
{
    return At(position, rotation, Vec3(1.0f), part);
}

ModelBuilder& ModelBuilder::At(const Vec3& position, const Quat& rotation, const Vec3& scale, const Part& part)
{
    const auto outer = std::tuple(frame, isMirrored, currentPaint, currentBinding);
    frame *= Compose(position, rotation, scale);
    // An odd number of negative scales turns faces inside out, and a mirror within a mirror
    // cancels out.
    isMirrored ^= scale.x * scale.y * scale.z < 0.0f;
    part();
    std::tie(frame, isMirrored, currentPaint, currentBinding) = outer;
    return *this;
}

ModelBuilder& ModelBuilder::Mirrored(const std::function<void(int side)>& part)
{
    for (int side : {1, -1})
        At({}, Quat(), {side, 1, 1}, [&] { part(side); });
    return *this;
}

ModelBuilder& ModelBuilder::Patterned(const std::function<std::optional<Paint>(const Vec3&, const Vec3&)>& choose,
                                      const Part& part)
{
    const std::size_t firstFace = faceStarts.size();
    part();
    // Vertices are stored in the mesh's space, so they are taken back to the current frame for
    // `choose`. Normals go back by the transpose, which keeps them square to the surface under
    // uneven scaling.
    const Mat4 pointToFrame = glm::inverse(frame);
    const glm::mat3 normalToFrame = glm::transpose(glm::mat3(frame));
    for (std::size_t face = firstFace; face < faceStarts.size(); ++face) {
        const std::size_t end = face + 1 < faceStarts.size() ? faceStarts[face + 1] : mesh.vertices.size();
        const std::span vertices = std::span(mesh.vertices).subspan(faceStarts[face], end - faceStarts[face]);
        Vec3 middle;
        for (const Vertex& vertex : vertices)
            middle += vertex.position / float(vertices.size());
        // AddFace gives all vertices of a face the same normal, so the first one speaks for the
        // face. Where patterns are nested, the outer one paints last and wins.
        if (auto paint = choose(pointToFrame * Vec4(middle, 1.0f), Normalized(normalToFrame * vertices[0].normal)))
            for (Vertex& vertex : vertices)
                Apply(*paint, vertex);
    }
    return *this;
}

ModelBuilder& ModelBuilder::Face(const std::vector<Vec3>& corners)
{
    Outline outline;
    for (const Vec3& corner : corners)
        outline.push_back({corner, currentBinding});
    AddFace(outline, currentPaint);
    return *this;
}

ModelBuilder& ModelBuilder::Include(const Mesh& part)
{
    for (const Bounds& solid : part.solids)
        AddSolid(solid);
    // Each triangle becomes a face with a fresh normal and the paint of its first vertex. The
    // part's own skin is not read: the copy follows the current binding.
    for (std::size_t i = 0; i + 2 < part.indices.size(); i += 3) {
        auto corner = [&](int n) { return Corner{part.vertices[part.indices[i + n]].position, currentBinding}; };
        const Vertex& first = part.vertices[part.indices[i]];
        AddFace(std::array{corner(0), corner(1), corner(2)}, {first.color, first.glow, first.nightGlow});
    }
    return *this;
}

int ModelBuilder::TriangleCount() const
{
    return mesh.TriangleCount();
}

MeshPtr ModelBuilder::Finish(std::vector<Mat4> bindPoses)
{
    // The builder keeps its own mesh, so more can be built and finished later.
    auto finished = std::make_shared<Mesh>(mesh);
    // AddFace records weights even before any Bind, since one may still follow; if none did, they
    // are dropped here.
    if (!isSkinned)
        finished->skin = std::vector<BoneWeights>();
    else
        finished->solids.clear(); // A bent skin need not close round them.
    finished->bindPoses = std::move(bindPoses);
    finished->Commit();
    return finished;
}

void ModelBuilder::AddSolid(const Bounds& box)
{
    if (!IsSquare(frame))
        return;
    const Bounds solid = box.Transformed(frame);
    Vec3 sides = solid.Size();
    std::ranges::sort(std::span(&sides.x, 3));
    // With the sides sorted, a wall of 0.3 by 2 by 4 passes, while a post of 0.5 by 0.5 by 3 fails
    // on its middle side.
    if (sides.x >= thinnestSolid && sides.y >= narrowestSolid)
        mesh.solids.push_back(solid);
}

void ModelBuilder::AddFace(std::span<const Corner> corners, const Paint& facePaint)
{
    const auto start = std::uint32_t(mesh.vertices.size());
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // Mirroring reverses the winding, so the corners are taken backwards to keep the front of
        // the face outside.
        const std::size_t index = isMirrored ? corners.size() - 1 - i : i;
        // Corners fall together where a shape comes to a point.
        if (Approximately(corners[index].position, corners[(index + 1) % corners.size()].position))
            continue;
        Vertex& vertex = mesh.vertices.emplace_back();
        vertex.position = frame * Vec4(corners[index].position, 1.0f);
        Apply(facePaint, vertex);
        mesh.skin.push_back(WeightsOf(corners[index].binding));
    }

    const std::span added = std::span(mesh.vertices).subspan(start);
    const Vec3 area = AreaVector(added);
    // An area is a product of two lengths, hence the square. Indices and faceStarts are still
    // untouched here, so cutting back vertices and skin undoes the whole face.
    if (Length(area) < negligibleLength * negligibleLength) {
        mesh.vertices.resize(start);
        mesh.skin.resize(start);
        return;
    }
    for (Vertex& vertex : added)
        vertex.normal = area / Length(area);
    // A fan from the first vertex, right for convex faces only: five corners give 0-1-2, 0-2-3 and
    // 0-3-4.
    for (std::uint32_t i = 2; i < added.size(); ++i)
        mesh.indices.insert(mesh.indices.end(), {start, start + i - 1, start + i});
    faceStarts.push_back(start);
}

void ModelBuilder::AddFaceAwayFrom(const Vec3& inside, std::vector<Vec3> corners)
{
    // The corners may come in either winding. The first three decide, so they must not lie in one
    // line.
    if (Dot(Cross(corners[1] - corners[0], corners[2] - corners[0]), corners[0] - inside) < 0.0f)
        std::ranges::reverse(corners);
    Face(corners);
}

/// Both outlines run clockwise as seen from behind `from`, looking towards `to`.
void ModelBuilder::AddBand(const Outline& from, const Outline& to, const Paint& bandPaint)
{
    // Corners are matched by index, so both outlines need the same number. Where one outline has
    // shrunk to a point, AddFace drops the doubled corner and a triangle remains.
    for (std::size_t i = 0; i < from.size(); ++i) {
        const std::size_t next = (i + 1) % from.size();
        AddFace(std::array{from[i], to[i], to[next], from[next]}, bandPaint);
    }
}

} // namespace vorrel
