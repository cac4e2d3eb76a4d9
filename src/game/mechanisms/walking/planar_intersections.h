#pragma once

namespace vorrel::strida {

/// Where two circles in a plane cross. The results are shared by every caller: read them straight after the call.
struct SimpleIK {
    static inline float xi = 0;
    static inline float yi = 0;
    static inline float xi_prime = 0;
    static inline float yi_prime = 0;

    /// False, leaving the results alone, when the circles have no common point.
    static bool intersection(float x0, float y0, float r0, float x1, float y1, float r1);
    /// The first circle at the origin, the second at (x1, 0).
    static bool intersection(float r0, float x1, float r1);
};

/// Where a circle round the origin crosses the infinite line through two points.
class CircleLineIntersection {
public:
    static CircleLineIntersection inst;

    float resDisc = 0;
    float resX1 = 0;
    float resY1 = 0;
    float resX2 = 0;
    float resY2 = 0;

    /// A negative `resDisc` means no crossing, and the points keep their old values.
    void calc(float r, float x1, float y1, float x2, float y2);
};

} // namespace vorrel::strida
