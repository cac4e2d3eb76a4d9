#pragma once

#include "engine/math/rotation.h"
#include "game/mechanisms/walking/holders.h"

#include <memory>

namespace vorrel::strida {

using PV = std::shared_ptr<P<Vec3>>;
using PQ = std::shared_ptr<P<Quat>>;

inline PV NewPV(const Vec3& v = {})
{
    return std::make_shared<P<Vec3>>(v);
}

/// A small geometric solver of a limb. Its inputs are holders shared with other solvers, so one result feeds the next.
class JunctionBase {
public:
    PV basisAbs; ///< Where the limb starts.
    PV targetAbs;
    PV normalAbs; ///< Perpendicular to the limb's plane.
    PV resultAbs = NewPV();

    virtual ~JunctionBase() = default;
    virtual void tick(float dt) = 0;
    virtual void calcAbs(float, const Vec3&, const Quat&) {}
    virtual void reset() { tick(1); }
};

/// The knee of a two-segment limb.
class JunctionElbow : public JunctionBase {
public:
    float radius1 = 0;
    float radius2 = 0;
    bool isInError = false;

    void tick(float dt) override;
    /// From planar coordinates along and across the basis-to-target line.
    Vec3 calc(const Vec2& res) const;
};

/// The direction that a limb's plane turns to so that it faces the target; turns faster near the equator.
class JunctionSimpleSpider : public JunctionBase {
public:
    Vec3 axisRel{0, 1, 0};
    Vec3 secondaryAxisRel{1, 0, 0};
    float rotSpeedAtEquator = 50;
    float rotSpeedAtPole = 0.1f;
    float poleAxisStrength = 0;
    Vec3 axisAbs;
    Vec3 secondaryAxisAbs;
    Vec3 lastResult{1, 0, 0};

    void calcAbs(float dt, const Vec3& pos, const Quat& rot) override;
    void tick(float dt) override;
};

/// Where a line from the target touches the circle of `radius1` round the basis.
class JunctionSushi : public JunctionBase {
public:
    float radius1 = 0;
    float resultRadius2 = 0; ///< The tangent's length.

    void tick(float dt) override;
};

/// The elbow solved with the six-value circle crossing; `normalAbs` is a point.
class JunctionElbow2 : public JunctionBase {
public:
    float radius1 = 0;
    float radius2 = 0;
    bool isInError = false;

    void tick(float dt) override;
};

/// A three-segment limb solved through a middle point on the basis-to-target line.
class JunctionElbow3 : public JunctionBase {
public:
    float radius1 = 0;
    float radius2 = 0;
    float radius3 = 0;
    Vec3 midCirclePos;
    Vec3 smthng1; ///< The first joint.
    Vec3 smthng2; ///< The second joint.

    void tick(float dt) override;
};

/// Maps the basis-to-target distance onto an angle.
class JunctionDirToAngle : public JunctionBase {
public:
    float lenFrom = 10;
    float lenTo = 1;
    float angleFrom = 0;
    float angleTo = 3.1415927f;
    float resultAngle = 0;

    void tick(float dt) override;
};

/// A rotation with X towards the target and Y from the own rotation.
class JunctionLookAt : public JunctionBase {
public:
    Vec3 YRel{0, 1, 0};
    PV YAbs = NewPV();
    Quat resultRot;

    JunctionLookAt()
    {
        basisAbs = NewPV();
        targetAbs = NewPV();
    }

    void calcAbs(float dt, const Vec3& pos, const Quat& rot) override;
    void tick(float dt) override;
};

} // namespace vorrel::strida
