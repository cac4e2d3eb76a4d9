/*
 * Solves joint positions, directions and angles from shared boxes such as basis, target and
 * normal. tick reads the boxes and writes the result, so solvers chained through a box have to
 * tick in order of dependence. The elbows intersect two circles in a plane and map the answer back
 * to space. JunctionSimpleSpider and JunctionLookAt also need calcAbs before tick, to refresh
 * their world-space axes.
 */
#include "game/mechanisms/walking/junctions.h"

#include "engine/base/log.h"
#include "game/mechanisms/walking/extension_methods.h"
#include "game/mechanisms/walking/mutil.h"
#include "game/mechanisms/walking/my_math.h"
#include "game/mechanisms/walking/planar_intersections.h"

namespace vorrel::strida {
namespace {

bool IsNan(const Vec3& v)
{
    return std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z);
}

} // namespace

void JunctionElbow::tick(float)
{
    isInError = false;
    const float d = Distance(targetAbs->v, basisAbs->v);
    // SimpleIK leaves its answer in static fields, so they must be read before another call
    // overwrites them.
    if (SimpleIK::intersection(radius1, d, radius2)) {
        const bool upper = SimpleIK::yi > 0;
        resultAbs->v = calc(upper ? Vec2(SimpleIK::xi, SimpleIK::yi) : Vec2(SimpleIK::xi_prime, SimpleIK::yi_prime));
    } else {
        isInError = true;
        // Out of reach, the joint goes on the straight line, divided by the radii: 1 and 3 put it
        // a quarter of the way. Two zero radii give NaN, and the old result stays.
        const float p = radius1 / (radius1 + radius2);
        if (std::isfinite(p))
            resultAbs->v = ExtensionMethods::mix(basisAbs->v, targetAbs->v, p);
    }
    if (IsNan(resultAbs->v)) {
        isInError = true;
        const Vec3& r = resultAbs->v;
        const Vec3& t = targetAbs->v;
        Log("!({}, {}, {}) {} {}", r.x, r.y, r.z, radius1, radius2);
        Log("!!({}, {}, {})", t.x, t.y, t.z);
    }
}

Vec3 JunctionElbow::calc(const Vec2& res) const
{
    const Vec3 along = targetAbs->v - basisAbs->v;
    return basisAbs->v + Normalized(along) * res.x + Normalized(Cross(normalAbs->v, along)) * res.y;
}

void JunctionSimpleSpider::calcAbs(float, const Vec3&, const Quat& rot)
{
    axisAbs = rot * axisRel;
    secondaryAxisAbs = rot * secondaryAxisRel;
}

void JunctionSimpleSpider::tick(float dt)
{
    const Vec3 v = targetAbs->v - basisAbs->v;
    const float p = Dot(Normalized(v), axisAbs);
    const float speed = MyMath::mix(rotSpeedAtEquator, rotSpeedAtPole, -p);
    Vec3 a = axisAbs;
    // Where v runs along axisAbs their cross product vanishes; the secondary axis, weighted by -p,
    // still gives a direction there.
    if (poleAxisStrength > 0)
        a += secondaryAxisAbs * (poleAxisStrength * -p);
    // The blend is capped at 1 so that a long frame cannot overshoot: speed 10 and dt 0.05 give
    // 0.5.
    resultAbs->v = Normalized(ExtensionMethods::mix(lastResult, Normalized(Cross(v, a)), std::min(speed * dt, 1.0f)));
    lastResult = resultAbs->v;
}

// Finds the tangent point from the target to the circle of radius1 around the basis. With radius1
// = 3 and distance 5, b is 4 and h is 2.4, so the point lies 1.8 along and 2.4 across. A target
// inside the circle leaves the previous result in place.
void JunctionSushi::tick(float)
{
    const Vec3 v = targetAbs->v - basisAbs->v;
    const float a = Length(v);
    if (a < radius1)
        return;
    const float b = std::sqrt(a * a - radius1 * radius1);
    const float h = radius1 * b / a;
    resultAbs->v =
        basisAbs->v + Normalized(v) * std::sqrt(radius1 * radius1 - h * h) + Normalized(Cross(normalAbs->v, v)) * h;
    resultRadius2 = b;
}

void JunctionElbow2::tick(float)
{
    isInError = false;
    const Vec3 along = targetAbs->v - basisAbs->v;
    const float d = Length(along);
    if (SimpleIK::intersection(0, 0, radius1, d, 0, radius2)) {
        const Vec2 res =
            SimpleIK::yi > 0 ? Vec2(SimpleIK::xi, SimpleIK::yi) : Vec2(SimpleIK::xi_prime, SimpleIK::yi_prime);
        // normalAbs holds a point here, not a direction as in JunctionElbow, so the basis is
        // subtracted.
        const Vec3 across = Normalized(Cross(normalAbs->v - basisAbs->v, along));
        resultAbs->v = basisAbs->v + Normalized(along) * res.x + across * res.y;
    } else {
        isInError = true;
        const float p = radius1 / (radius1 + radius2);
        if (std::isfinite(p))
            resultAbs->v = ExtensionMethods::mix(basisAbs->v, targetAbs->v, p);
    }
}

void JunctionElbow3::tick(float)
{
    const Vec3 base = basisAbs->v;
    const Vec3 target = targetAbs->v;
    // The middle joint splits the way by the reach of the two elbows: radii 1, 1 and 2 give 2 / 5
    // = 0.4.
    const float share = (radius1 + radius2) / (radius3 + radius2 + radius1 + radius2);
    midCirclePos = ExtensionMethods::mix(base, target, share);
    const Vec3 normal = normalAbs ? normalAbs->v : Vec3(0, 1, 0);
    JunctionElbow first;
    first.basisAbs = basisAbs;
    first.targetAbs = NewPV(midCirclePos);
    first.normalAbs = NewPV(normal);
    first.radius1 = radius1;
    first.radius2 = radius2;
    first.tick(0);
    smthng1 = first.resultAbs->v;
    JunctionElbow second;
    second.basisAbs = NewPV(midCirclePos);
    second.targetAbs = targetAbs;
    second.normalAbs = NewPV(normal);
    second.radius1 = radius2;
    second.radius2 = radius3;
    second.tick(0);
    smthng2 = second.resultAbs->v;
    resultAbs->v = midCirclePos;
}

void JunctionDirToAngle::tick(float)
{
    const float d = Distance(targetAbs->v, basisAbs->v);
    resultAngle = MyMath::regionMapClamp(d, lenFrom, lenTo, angleFrom, angleTo);
}

void JunctionLookAt::calcAbs(float, const Vec3& pos, const Quat& rot)
{
    // Writes through the box, so a solver that shares basisAbs sees the new position.
    basisAbs->v = pos;
    YAbs->v = rot * YRel;
}

void JunctionLookAt::tick(float)
{
    resultRot = MUtil::qToAxesXY(targetAbs->v - basisAbs->v, YAbs->v);
}

} // namespace vorrel::strida
