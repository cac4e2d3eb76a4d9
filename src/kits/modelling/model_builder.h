#pragma once

#include "engine/math/rotation.h"
#include "engine/render/mesh.h"

#include <functional>
#include <optional>
#include <span>

namespace vorrel {

/// What a surface looks like. A plain colour converts to it.
struct Paint {
    Paint(const Color& plain = {}, float dayGlow = 0.0f, float litAtNight = 0.0f)
        : color(plain), glow(dayGlow), nightGlow(litAtNight)
    {
    }

    Color color;
    float glow;
    float nightGlow;
};

/// One bone, or a blend towards a second.
struct Binding {
    Binding(int first = 0) : bone(first), otherBone(first) {}
    Binding(int first, int second, float towardsSecond) : bone(first), otherBone(second), blend(towardsSecond) {}

    int bone;
    int otherBone;
    float blend = 0.0f;
};

/// One cross-section of a loft: an ellipse across the path.
struct Ring {
    Vec3 centre;
    Vec2 radius;                    ///< Sideways and upwards. Zero makes a point.
    std::optional<Paint> paint;     ///< From this ring on; unless set, the paint goes on as before.
    std::optional<Binding> binding; ///< Unless set, the builder's.
};

struct LoftOptions {
    int sides = 8;
    Vec3 up = axis::up; ///< Where the first ring's upward radius points; later rings carry it along without twisting.
    int smoothing = 0;  ///< Extra rings between each two, on a curve through them all.
    bool capped = true;
};

/// Builds a faceted, vertex-coloured mesh from solids. Every shape takes the builder's current paint, binding and
/// frame, and every call returns the builder.
class ModelBuilder {
public:
    using Part = std::function<void()>;

    ModelBuilder& Use(const Paint& paint);

    /// Makes the mesh a skinned one.
    ModelBuilder& Bind(const Binding& binding);

    /// Builds a part in a frame of its own, inside the current one. Paint and binding are restored afterwards.
    ModelBuilder& At(const Vec3& position, const Part& part);
    ModelBuilder& At(const Vec3& position, const Quat& rotation, const Part& part);
    ModelBuilder& At(const Vec3& position, const Quat& rotation, const Vec3& scale, const Part& part);

    /// Builds a part as given (side 1) and again mirrored in X (side -1). The side is for choosing bones.
    ModelBuilder& Mirrored(const std::function<void(int side)>& part);

    /// Builds a part and then gives each of its faces the paint that `choose` returns, if any: a pale belly, stripes.
    /// The face's middle and normal are in the current frame.
    ModelBuilder& Patterned(const std::function<std::optional<Paint>(const Vec3& middle, const Vec3& normal)>& choose,
                            const Part& part);

    /// `bevel` cuts that many metres off every edge. A box without one that is not thin, and square to the mesh's axes,
    /// is noted in the mesh's `solids` unless the mesh is skinned.
    ModelBuilder& Box(const Vec3& centre, const Vec3& size, float bevel = 0.0f);
    ModelBuilder& Ellipsoid(const Vec3& centre, const Vec3& radii, int sides = 8);

    /// A cylinder, or a cone when the radii differ.
    ModelBuilder& Rod(const Vec3& from, const Vec3& to, float fromRadius, float toRadius, int sides = 6);

    ModelBuilder& Loft(const std::vector<Ring>& rings, const LoftOptions& options = {});

    /// Turns a profile of (radius, height) points, listed from the bottom up, about the Y axis. It may turn
    /// back down to hollow a bowl; one that ends where it began makes a hoop. Other open ends are capped.
    ModelBuilder& Lathe(const std::vector<Vec2>& profile, int sides = 10);

    /// A simple outline in the XY plane, concave or not and in either winding, made `depth` thick about z = 0.
    ModelBuilder& Extrude(const std::vector<Vec2>& outline, float depth, float bevel = 0.0f);

    /// One flat convex face, seen from the side where its corners run clockwise.
    ModelBuilder& Face(const std::vector<Vec3>& corners);

    /// Copies a finished mesh into the current frame, keeping its colours.
    ModelBuilder& Include(const Mesh& part);

    int TriangleCount() const;

    /// `bindPoses` belong to the bones that Bind named.
    MeshPtr Finish(std::vector<Mat4> bindPoses = {});

private:
    struct Corner {
        Vec3 position;
        Binding binding;
    };
    using Outline = std::vector<Corner>;

    void AddFace(std::span<const Corner> corners, const Paint& facePaint);
    void AddFaceAwayFrom(const Vec3& inside, std::vector<Vec3> corners);
    void AddBand(const Outline& from, const Outline& to, const Paint& bandPaint);
    void AddBevels(const Vec3& centre, const Vec3& inner, float bevel);
    void AddSolid(const Bounds& box);

    Mesh mesh;
    std::vector<std::uint32_t> faceStarts; ///< Each face owns the vertices from its start to the next face's.
    Paint currentPaint;
    Binding currentBinding;
    Mat4 frame;
    bool isMirrored = false;
    bool isSkinned = false;
};

} // namespace vorrel
