/*
 * Solves two plane crossings in closed form: circle with circle, and circle with line. Both
 * SimpleIK overloads write the same static fields, while calc writes to the object it is called
 * on; a failed call leaves the earlier points in place.
 */
#include "game/mechanisms/walking/planar_intersections.h"

#include "engine/base/log.h"

#include <cmath>

namespace vorrel::strida {

CircleLineIntersection CircleLineIntersection::inst;

bool SimpleIK::intersection(float x0, float y0, float r0, float x1, float y1, float r1)
{
    const float dx = x1 - x0;
    const float dy = y1 - y0;
    const float d = std::sqrt(dx * dx + dy * dy);
    // Circles that only touch pass and give the same point twice; a shared centre is refused
    // because d divides below.
    if (d == 0 || d > r0 + r1 || d < std::fabs(r0 - r1))
        return false;
    // Distance from the first centre to the chord. Radii 5 and 5 with d = 6 give a = 3 and h = 4,
    // so the points lie 4 to either side.
    const float a = (r0 * r0 - r1 * r1 + d * d) / (2 * d);
    const float mx = x0 + dx * a / d;
    const float my = y0 + dy * a / d;
    const float h2 = r0 * r0 - a * a;
    if (h2 < 0)
        return false;
    const float h = std::sqrt(h2);
    xi = mx - dy * h / d;
    xi_prime = mx + dy * h / d;
    yi = my + dx * h / d;
    yi_prime = my - dx * h / d;
    if (std::isnan(xi_prime))
        Log("{} {} {} {} {} {} {} {}", x1, d, mx, -dy * h / d, dx, h, r0, a);
    return true;
}

bool SimpleIK::intersection(float r0, float x1, float r1)
{
    // A negative x1 fails the last test, so the second centre must lie on the positive side.
    if (x1 == 0 || r0 + r1 < x1 || x1 < std::fabs(r0 - r1))
        return false;
    const float a = (r0 * r0 - r1 * r1 + x1 * x1) / (2 * x1);
    const float h2 = r0 * r0 - a * a;
    if (h2 < 0)
        return false;
    const float h = std::sqrt(h2);
    xi = xi_prime = a;
    yi = h;
    yi_prime = -h;
    if (std::isnan(xi_prime))
        Log("{} {} {} {} {} {} {} {}", x1, x1, a, 0.0f, x1, h, r0, a);
    return true;
}

void CircleLineIntersection::calc(float r, float x1, float y1, float x2, float y2)
{
    const float dx = x2 - x1;
    const float dy = y2 - y1;
    const float dr2 = dx * dx + dy * dy;
    const float D = x1 * y2 - x2 * y1;
    const float disc = r * r * dr2 - D * D;
    resDisc = disc;
    if (disc < 0)
        return;
    // Zero dy counts as positive, which keeps both points of a horizontal line apart: r = 5
    // through (0,3) and (1,3) gives (4,3) and (-4,3).
    const float s = dy < 0 ? -1.0f : 1.0f;
    const float root = std::sqrt(disc);
    resX1 = (D * dy + s * dx * root) / dr2;
    resY1 = (-D * dx + std::fabs(dy) * root) / dr2;
    resX2 = (D * dy - s * dx * root) / dr2;
    resY2 = (-D * dx - std::fabs(dy) * root) / dr2;
}

} // namespace vorrel::strida
