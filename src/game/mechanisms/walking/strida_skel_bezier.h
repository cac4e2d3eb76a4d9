#pragma once

#include "engine/render/mesh.h"
#include "engine/scene/template.h"
#include "game/mechanisms/walking/strida_skel.h"

#include <memory>
#include <vector>

namespace vorrel {
class MeshRenderer;
}

namespace vorrel::strida {

/// A flexible part between two moving parts of a walker (a hose, a cable, a tail): every tick it lays a row of points
/// with orientations along a curve from its own object to the target. Subclasses put something on the points. The
/// curve is not clamped: `minLen` and `maxLen` play no part.
class StridaSkelBezier : public StridaSkelBase {
public:
    StridaSkelBezier();

    float radius1 = 1;              ///< Length of the start handle, along the own object's +X.
    float radius2 = 1;              ///< Length of the end handle, along the target's -X.
    int stepsCount = 10;            ///< Inner points; the curve has stepsCount + 2.
    bool simpleOrientation = false; ///< Orient by the curve alone, ignoring the twist of the two ends (cheaper).
    std::vector<Vec3> poss;         ///< Point positions, in the world.
    std::vector<Quat> rots;         ///< Point orientations, in the world; X runs along the curve.

    void updateData() override;
    void tick(float dt) override;

    /// Fills both lists, whose common size is the number of points, along the curve from xA1 to xB1.
    void fillOrigins(const Vec3& xA1, float ar, const Quat& fromRot, const Vec3& xB1, float br, const Quat& toRot,
                     std::vector<Vec3>& points, std::vector<Quat>& orientations) const;
};

/// Moves the own object's children along the curve, each at the pose it had in its nearest point's frame. A change in
/// the number of children rebuilds the lists at the next tick.
class StridaSkelBezierBones : public StridaSkelBezier {
public:
    std::vector<Vec3> bonesDeltaPos;
    std::vector<Quat> bonesDeltaRot;
    std::vector<int> stepNumbers; ///< The point that child i rides on.

    void updateData() override;
    void tick(float dt) override;
    void useDeltas();
    /// Captures each child's nearest point and its pose in that point's frame, from where the children stand now.
    void updateDeltas();
};

/// A tube mesh around the curve, rebuilt every tick in the own object's space. The object needs a MeshRenderer.
class StridaSkelBezierMesh : public StridaSkelBezier {
public:
    int radiusSteps = 5; ///< Vertices around each ring.
    float radius = 0.5f;
    bool engineNormalCalculation = false; ///< Work the normals out from the triangles instead of writing them.
    bool startCap = false;
    bool finishCap = false;
    bool useDifferentFinishRadius = false; ///< Taper from radius to finishRadius.
    float finishRadius = 0;
    Color color{0.3f, 0.3f, 0.32f}; ///< Of every vertex.
    Ref<MeshRenderer> mf;
    std::vector<Vec3> vertices; ///< In the own object's space, as are the normals.
    std::vector<Vec3> normals;
    std::vector<Vec2> uv;
    std::vector<std::uint32_t> tri;
    int trianglesCount = 0;

    void updateData() override;
    void tick(float dt) override;
    /// Writes vertex `curVertex` of ring `stepIndex` at place `rIndex` around it; returns the next vertex.
    int fillForStep(int rIndex, int stepIndex, int curVertex);
    /// How far from the curve a vertex lies along its normal `normal`.
    virtual Vec3 displacement(const Vec3& normal, int iU, int iV) const;

private:
    void upload();

    std::shared_ptr<Mesh> mesh;
};

/// One copy of a template at every curve point, children of the own object.
class StridaSkelBezierTemplate : public StridaSkelBezier {
public:
    Template templateObject; ///< What is copied.
    Vec3 posDisp;            ///< Offset of each copy in its point's turned frame.
    Vec3 rotDisp;            ///< Euler angles in degrees that turn each point's frame.
    Vec3 scale{1, 1, 1};
    Quat rotDispQ; ///< The rotation of rotDisp.

    void updateData() override;
    void tick(float dt) override;
    virtual Vec3 posChange(const Vec3& basisPos, const Quat& basisRot, int iU) const;
    virtual Quat rotChange(const Quat& rot, int iU) const;
    virtual Vec3 scaleChange(int iU) const;
};

} // namespace vorrel::strida
