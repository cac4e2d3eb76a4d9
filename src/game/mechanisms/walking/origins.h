#pragma once

#include "game/mechanisms/walking/junctions.h"

#include <string>
#include <vector>

namespace vorrel {
class SceneObject;
}

namespace vorrel::strida {

/// A coordinate frame built from solved points.
class OriginBase {
public:
    std::string name;
    bool isStatic = false;

    virtual ~OriginBase() = default;
    virtual void tick() {}
    virtual Mat4 getMatrix() = 0;
    virtual Vec3 getPos() = 0;
    virtual Quat getRot() = 0;
};

/// A frame that is a position and a rotation in two holders.
class OriginRotPosP : public OriginBase {
public:
    PQ rot = std::make_shared<P<Quat>>();
    PV pos = NewPV();
    bool isDirty = true;

    OriginRotPosP() = default;
    OriginRotPosP(PQ sharedRot, PV sharedPos) : rot(std::move(sharedRot)), pos(std::move(sharedPos)) {}

    void tick() override { isDirty = true; }
    Mat4 getMatrix() override;
    Vec3 getPos() override { return pos->v; }
    Quat getRot() override { return rot->v; }

private:
    Mat4 matrix;
};

/// A frame from an origin point, a point (or direction) for X and one for Y.
class OriginGlobalVectorP : public OriginBase {
public:
    PV O;
    PV X;
    PV Y;
    bool xIsNormalizedRay = false;
    bool yIsNormalizedRay = false;
    bool xz = false; ///< Y is taken as exact-ish and Z from it, in place of Z from Y.
    bool invertY = false;
    bool forcedRotationEnabled = false;
    Quat forcedRotation;
    Vec3 x;
    Vec3 y;
    Vec3 z;
    Quat rot;
    Vec3 pos;

    OriginGlobalVectorP(PV o, PV xPoint, PV yPoint) : O(std::move(o)), X(std::move(xPoint)), Y(std::move(yPoint)) {}
    OriginGlobalVectorP(PV o, PV xPoint, bool xRay, PV yPoint, bool yRay)
        : O(std::move(o)), X(std::move(xPoint)), Y(std::move(yPoint)), xIsNormalizedRay(xRay), yIsNormalizedRay(yRay)
    {
    }
    /// From a list [O, X, Y].
    explicit OriginGlobalVectorP(const std::vector<PV>& oxy) : OriginGlobalVectorP(oxy.at(0), oxy.at(1), oxy.at(2)) {}

    OriginGlobalVectorP& setXz()
    {
        xz = true;
        return *this;
    }
    void setInvertY(bool b) { invertY = b; }
    Quat getRotation();
    void tick() override { rot = getRotation(); }
    Vec3 getPos() override { return O->v; }
    Quat getRot() override { return rot; }
    /// Not supported: raises BadException.
    Mat4 getMatrix() override;
    Vec3 getMidPosition() const { return (O->v + X->v) / 2.0f; }
    Vec3 toLocal(const Vec3& abs) const;
    Vec3 toGlobal(const Vec3& local) const { return x * local.x + y * local.y + z * local.z + O->v; }
};

/// One segment of a limb, and the visible part that follows it.
class Bone {
public:
    float r = 0;
    std::shared_ptr<OriginBase> origin;
    SceneObject* attachedGeometry = nullptr;
    Vec3 deltaPos;
    Quat deltaRot;

    Bone(std::shared_ptr<OriginBase> boneOrigin, float radius) : r(radius), origin(std::move(boneOrigin)) {}

    /// Places the visible part on the origin.
    void copy();
    /// Places it between the origin's pose and `other`'s own pose.
    void copy(SceneObject* other, float progress);
};

/// Settings of a wheel; nothing uses them.
struct Wheel {
    float maxSpeed = 0;
    float wheelRotationByBodyDir = 1;
    float wheelRotationByComfort = 10;
    float wheelRotationByComfortSpeed = 5;
    float wheelRotationByBodySpeed = 1;
    float wheelAcceleration = 0.05f;
    float wheelBreak = 0.1f;
};

} // namespace vorrel::strida
