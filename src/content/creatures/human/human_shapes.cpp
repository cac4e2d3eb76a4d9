/*
 * Gives a mesh the blend shapes by which a human's build and face can vary. Body shapes push each
 * vertex away from the nearest bone or draw it in, while face shapes move the vertices around
 * places listed in a table. Both work on a copy, so the source mesh stays as it was, and both
 * commit that copy only after its last shape is added. The offsets depend on rest positions alone,
 * so separate meshes that meet at one place move together there.
 */
#include "content/creatures/human/human_shapes.h"

#include "content/creatures/rig/skeleton.h"

namespace vorrel {
namespace {

// A straight piece of the body's axis; `isLimb` lets a shape treat arms and legs differently from
// the trunk.
struct Segment {
    Vec3 from, to;
    bool isLimb;
};

std::vector<Segment> Bones(const Anatomy& anatomy)
{
    // The trunk is one segment from a little below the pelvis to the neck. It comes first, so the
    // list is never empty and `Axis` can start from its front.
    std::vector<Segment> bones{{anatomy.pelvis - axis::up * 0.1f, anatomy.neck, false}};
    for (int index = 0; index < limbCount; ++index) {
        const CreatureLimb limb(anatomy, index);
        bones.push_back({limb.joints.top, limb.joints.middle, true});
        bones.push_back({limb.joints.middle, limb.joints.end, true});
    }
    return bones;
}

Vec3 Nearest(const Segment& bone, const Vec3& point)
{
    const Vec3 along = bone.to - bone.from;
    // Clamping keeps the result between the ends, so a point past the wrist measures from the
    // wrist. The 1e-6 avoids dividing by zero on a segment without length, which then gives its
    // `from`.
    const float t = Clamp01(Dot(point - bone.from, along) / std::max(Dot(along, along), 1e-6f));
    return bone.from + along * t;
}

/// Where the surface goes out from: the nearest bone, and whether that is a limb.
std::pair<Vec3, bool> Axis(const std::vector<Segment>& bones, const Vec3& point)
{
    const Segment* best = &bones.front();
    float nearest = Distance(Nearest(*best, point), point);
    for (const Segment& bone : bones) {
        const float distance = Distance(Nearest(bone, point), point);
        // Strictly less, so on a tie the earlier segment stays, and the trunk wins over a limb.
        if (distance < nearest)
            best = &bone, nearest = distance;
    }
    return {Nearest(*best, point), best->isLimb};
}

// One offset for each vertex, in the order of the vertices, which ties the two lists together.
// `offset` is called only before this returns, so the lambdas passed in may hold locals by
// reference.
BlendShape Shape(const Mesh& mesh, std::string name, const std::function<Vec3(const Vec3&)>& offset)
{
    BlendShape shape{std::move(name), {}};
    shape.offsets.reserve(mesh.vertices.size());
    for (const Vertex& vertex : mesh.vertices)
        shape.offsets.push_back(offset(vertex.position));
    return shape;
}

/// How much of a feature's move a point takes: 1 at its middle, nothing beyond `radius`.
float Falloff(const Vec3& point, const Vec3& middle, float radius)
{
    const float d = Distance(point, middle) / radius;
    // The square eases the weight to zero at the edge, so no crease shows there: halfway out it is
    // 0.75 * 0.75 = 0.56. The test for 1 is needed because the product grows again outside, to 9
    // at twice the radius.
    return d >= 1.0f ? 0.0f : (1.0f - d * d) * (1.0f - d * d);
}

/// A feature of the face: a place on the head, how far its influence reaches, and how it moves or grows.
struct Feature {
    const char* name;
    Vec3 middle; ///< From the head bone, at rest.
    // The least reach; `WithFaceShapes` raises and scales it before use.
    float radius;
    Vec3 move;
    // Worked on each axis apart and not multiplied by `moveScale`: -0.8 in Y takes away up to four
    // fifths of a point's height above or below the middle.
    Vec3 grow; ///< Scale about the middle, less one.
    // Must be false for a feature on the midline. Otherwise both passes would hit the same place,
    // doubling its move in Y and Z and cancelling it in X. Off the midline, false changes one side
    // only.
    bool mirrored = true;
};

/// Both sides of the face take mirrored features; a "move" in X is outwards on either side.
const std::vector<Feature>& Features()
{
    static const std::vector<Feature> features{
        {"Neck_Width", {0, -0.07f, 0}, 0.08f, {}, {0.35f, 0, 0.35f}, false},
        {"Ear_Size", {0.165f, 0.14f, 0}, 0.05f, {}, {0.5f, 0.5f, 0.5f}},
        {"Ear_Angle", {0.17f, 0.14f, -0.02f}, 0.05f, {0.03f, 0, -0.01f}, {}},
        {"Jaw_Width", {0.11f, 0.06f, 0.06f}, 0.08f, {0.03f, 0, 0}, {}},
        {"Jaw_Offset", {0, 0.04f, 0.1f}, 0.1f, {0, 0, 0.03f}, {}, false},
        {"Jaw_Shift", {0, 0.04f, 0.1f}, 0.1f, {0.025f, 0, 0}, {}, false},
        {"Cheek_Size", {0.09f, 0.11f, 0.12f}, 0.06f, {0.015f, 0, 0.015f}, {0.2f, 0.2f, 0.2f}},
        {"Chin_Offset", {0, 0.02f, 0.13f}, 0.06f, {0, -0.02f, 0.02f}, {}, false},
        {"Eye_Width", {0.066f, 0.16f, 0.147f}, 0.045f, {0.012f, 0, 0}, {}},
        {"Eye_Form", {0.066f, 0.16f, 0.147f}, 0.04f, {}, {0.4f, -0.25f, 0}},
        {"Eye_InnerCorner", {0.035f, 0.16f, 0.15f}, 0.03f, {-0.01f, -0.005f, 0}, {}},
        {"Eye_Corner", {0.095f, 0.16f, 0.14f}, 0.03f, {0.008f, 0.01f, 0}, {}},
        {"Eye_Rotation", {0.095f, 0.165f, 0.14f}, 0.035f, {0, 0.015f, 0}, {}},
        {"Eye_ScaleX", {0.066f, 0.16f, 0.147f}, 0.04f, {}, {0.3f, 0, 0}},
        {"Eye_ScaleY", {0.066f, 0.16f, 0.147f}, 0.04f, {}, {0, 0.3f, 0}},
        {"Eye_Size", {0.066f, 0.16f, 0.147f}, 0.04f, {}, {0.3f, 0.3f, 0.3f}},
        {"Eye_Close", {0.066f, 0.17f, 0.15f}, 0.035f, {}, {0, -0.8f, 0}},
        {"Eye_Height", {0.066f, 0.16f, 0.147f}, 0.045f, {0, 0.015f, 0}, {}},
        {"Eye_Offset", {0.066f, 0.16f, 0.147f}, 0.045f, {0, 0, 0.012f}, {}},
        {"Eye_OffsetH", {0.066f, 0.16f, 0.147f}, 0.045f, {0.01f, 0, 0}, {}},
        {"Brow_Height", {0.066f, 0.205f, 0.14f}, 0.04f, {0, 0.015f, 0}, {}},
        {"Brow_Shape", {0.09f, 0.205f, 0.135f}, 0.03f, {0, 0.012f, 0}, {}},
        {"Brow_Thickness", {0.066f, 0.205f, 0.14f}, 0.035f, {}, {0, 0.6f, 0.2f}},
        {"Brow_Length", {0.1f, 0.2f, 0.13f}, 0.03f, {0.012f, 0, 0}, {}},
        {"Nose_Length", {0, 0.12f, 0.17f}, 0.035f, {0, -0.015f, 0}, {}, false},
        {"Nose_Size", {0, 0.115f, 0.165f}, 0.04f, {}, {0.4f, 0.4f, 0.4f}, false},
        {"Nose_Angle", {0, 0.1f, 0.175f}, 0.03f, {0, 0.012f, 0.006f}, {}, false},
        {"Nose_Offset", {0, 0.115f, 0.165f}, 0.045f, {0, 0, 0.018f}, {}, false},
        {"Nose_Bridge", {0, 0.145f, 0.16f}, 0.03f, {0, 0, 0.012f}, {}, false},
        {"Nose_Hump", {0, 0.13f, 0.168f}, 0.02f, {0, 0, 0.01f}, {}, false},
        {"Mouth_Offset", {0, 0.062f, 0.141f}, 0.04f, {0, 0.012f, 0}, {}, false},
        {"Mouth_Width", {0.03f, 0.062f, 0.14f}, 0.03f, {0.012f, 0, 0}, {}},
        {"Mouth_Size", {0, 0.062f, 0.141f}, 0.04f, {}, {0.35f, 0.35f, 0.2f}, false},
        {"Mouth_Open", {0, 0.05f, 0.14f}, 0.03f, {0, -0.025f, 0}, {}, false},
        {"Mouth_Bulging", {0, 0.062f, 0.141f}, 0.035f, {0, 0, 0.015f}, {}, false},
        {"LipsCorners_Offset", {0.04f, 0.062f, 0.135f}, 0.02f, {0, 0.01f, 0}, {}},
        {"Face_Form", {0, 0.14f, 0.02f}, 0.2f, {}, {-0.08f, 0.08f, 0}, false},
        {"Chin_Width", {0.035f, 0.02f, 0.12f}, 0.04f, {0.012f, 0, 0}, {}},
        {"Chin_Form", {0, 0.01f, 0.12f}, 0.04f, {0, -0.012f, 0.008f}, {}, false},
        {"Smile", {0.045f, 0.062f, 0.135f}, 0.03f, {0.008f, 0.015f, -0.004f}, {}},
        {"Sadness", {0.045f, 0.062f, 0.135f}, 0.03f, {0, -0.014f, 0}, {}},
        {"Surprise", {0.066f, 0.205f, 0.14f}, 0.05f, {0, 0.022f, 0}, {}},
        {"Thoughtful", {0.066f, 0.2f, 0.14f}, 0.04f, {0, -0.01f, 0.004f}, {}, false},
        {"Angry", {0.035f, 0.2f, 0.145f}, 0.035f, {0, -0.018f, 0.006f}, {}},
    };
    return features;
}

// A faceted head has few vertices: each feature reaches a little further, and moves a little more, than it would on a
// smooth one, or some would move nothing at all.
constexpr float leastReach = 0.045f;
constexpr float reachScale = 1.35f;
constexpr float moveScale = 1.6f;

// A side of 1 changes nothing and -1 flips X. Used on both the middle and the move, it keeps
// outwards pointing outwards.
Vec3 Mirror(const Vec3& v, float side)
{
    return {v.x * side, v.y, v.z};
}

} // namespace

MeshPtr WithBodyShapes(const MeshPtr& source, const Anatomy& anatomy)
{
    auto mesh = std::make_shared<Mesh>(*source);
    const std::vector<Segment> bones = Bones(anatomy);
    // The height of the waist ring in `HumanTorso`, which uses the same 0.4; change both together,
    // or the belly swells above or below the waist.
    const float waist = Lerp(anatomy.pelvis.y, anatomy.chest.y, 0.4f);
    const auto outward = [&](const Vec3& p) {
        const auto [axis, isLimb] = Axis(bones, p);
        // The vector is not normalized, so a shape's factor is a share of the thickness: 0.45
        // makes a part 45% thicker, whatever its size.
        return std::pair{p - axis, isLimb};
    };
    mesh->blendShapes.push_back(Shape(*mesh, "Fat", [&](const Vec3& p) {
        const auto [out, isLimb] = outward(p);
        // On the trunk this is 1 at the waist and falls to 0.4 at 0.35 above or below it, staying
        // there beyond. Limbs take a flat 0.35, which makes them about 16% thicker.
        const float belly = isLimb ? 0.35f : 1.0f - Clamp01(std::abs(p.y - waist) / 0.35f) * 0.6f;
        // The belly also moves forward, but only on vertices in front of the body's middle plane,
        // so the back does not follow it.
        return out * (0.45f * belly) + axis::forward * (isLimb ? 0.0f : 0.05f * belly * float(p.z > 0.0f));
    }));
    mesh->blendShapes.push_back(Shape(*mesh, "Muscles", [&](const Vec3& p) {
        const auto [out, isLimb] = outward(p);
        // Nothing at the waist and below, rising to 1 at the neck, so the trunk widens into a
        // wedge. The neck must be higher than the waist for the division to hold.
        const float chest = isLimb ? 0.4f : Clamp01((p.y - waist) / (anatomy.neck.y - waist));
        return out * (0.3f * chest);
    }));
    mesh->blendShapes.push_back(Shape(*mesh, "Slimness", [&](const Vec3& p) { return outward(p).first * -0.2f; }));
    // Draws limbs in more than the trunk, where "Slimness" takes the same fifth from both.
    mesh->blendShapes.push_back(Shape(*mesh, "Thin", [&](const Vec3& p) {
        const auto [out, isLimb] = outward(p);
        return out * (isLimb ? -0.3f : -0.12f);
    }));
    mesh->blendShapes.push_back(Shape(*mesh, "BreastSize", [&](const Vec3& p) {
        float bulge = 0.0f;
        for (float side : {-1.0f, 1.0f})
            bulge += Falloff(p, {0.08f * side, anatomy.chest.y + 0.12f, 0.12f}, 0.11f);
        return axis::forward * (0.07f * bulge) + axis::up * (-0.015f * bulge);
    }));
    mesh->Commit();
    return mesh;
}

MeshPtr WithFaceShapes(const MeshPtr& source, const Anatomy& anatomy)
{
    auto mesh = std::make_shared<Mesh>(*source);
    for (const Feature& feature : Features()) {
        mesh->blendShapes.push_back(Shape(*mesh, feature.name, [&](const Vec3& p) {
            Vec3 total;
            const int sides = feature.mirrored ? 2 : 1;
            // The sides add up, so a vertex near the midline can take part of both: their sideways
            // moves cancel there, while those up or forward join.
            for (int i = 0; i < sides; ++i) {
                const float side = i == 0 ? 1.0f : -1.0f;
                // Table places count from the head bone and vertices from the model's origin, so
                // the bone's rest position is added first.
                const Vec3 middle = anatomy.head + Mirror(feature.middle, side);
                const float weight = Falloff(p, middle, std::max(feature.radius, leastReach) * reachScale);
                // For "Eye_Close", a vertex 0.01 above the middle has a weight of 0.95 and sinks
                // by 0.8 * 0.01 * 0.95 = 0.0076, which nearly closes the eye.
                total += (Mirror(feature.move, side) * moveScale + feature.grow * (p - middle)) * weight;
            }
            return total;
        }));
    }
    mesh->Commit();
    return mesh;
}

} // namespace vorrel
