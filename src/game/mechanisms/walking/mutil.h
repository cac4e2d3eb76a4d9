#pragma once

#include "engine/math/rotation.h"

#include <string>
#include <string_view>
#include <vector>

namespace vorrel {
class SceneObject;
}

namespace vorrel::strida {

class Step2;

/// Rotation builders, list sizing and the engine's switchable event log. Angles are radians.
struct MUtil {
    /// Both off; nothing in the game turns them on.
    static inline bool ENGINE_EVENTS_LOG = false;
    static inline bool ENGINE_EVENTS_LOG_FILE = false;
    static inline std::string lastString;
    static inline bool repeatShowed = false;

    static Quat toAngleAxis(float angle, const Vec3& axis);

    /// A look rotation along Z with up Y; X is ignored. Identity when Y or Z is shorter than 1e-4.
    static Quat qToAxes(const Vec3& X, const Vec3& Y, const Vec3& Z);
    static Quat qToAxes(float xx, float xy, float xz, float yx, float yy, float yz, float zx, float zy, float zz)
    {
        return qToAxes(Vec3(xx, xy, xz), Vec3(yx, yy, yz), Vec3(zx, zy, zz));
    }
    static Quat qToAxes(const Vec3& X, const Vec3& Y) { return qToAxesXY(X, Y); }
    /// X exact, Y bent perpendicular to it.
    static Quat qToAxesXY(const Vec3& X, const Vec3& Y);
    /// Y exact, X bent perpendicular to it.
    static Quat qToAxesYX(const Vec3& Y, const Vec3& X);
    static Quat qToAxesXZ(const Vec3& X, const Vec3& Z);
    static Quat qToAxesZY(const Vec3& Z, const Vec3& Y);

    static Quat matrix2quaternion(float m00, float m01, float m02, float m10, float m11, float m12, float m20,
                                  float m21, float m22);
    /// The three vectors are the matrix's columns.
    static Quat matrix2quaternion(const Vec3& X, const Vec3& Y, const Vec3& Z)
    {
        return matrix2quaternion(X.x, Y.x, Z.x, X.y, Y.y, Z.y, X.z, Y.z, Z.z);
    }
    /// `dt` is not used.
    static Vec3 torqueFromQuaternions(const Quat& currentRot, const Quat& wantedRot, const Vec3& currentRotSpeed,
                                      float angleToSpeed, float speedDifToAccel, float dt);
    static float circleCurve(float progress);

    /// Removes from the end, or appends new elements, until the list holds `needed`.
    template <class T>
    static void madeCount(std::vector<T>& list, int needed)
    {
        list.resize(std::size_t(std::max(needed, 0)));
    }
    /// Appends `t` itself each time.
    template <class T>
    static void madeCount(std::vector<T>& list, int needed, const T& t)
    {
        list.resize(std::size_t(std::max(needed, 0)), t);
    }

    /// Only while ENGINE_EVENTS_LOG is on.
    static void logEvent(const SceneObject* component, std::string_view eventName, bool simple = false);
    static void logEvent(std::string_view text, std::string_view eventName);
    /// Writes `console` unless `plain` repeats the last line; the first repeat writes "...".
    static void log(std::string_view console, std::string_view plain);
    static void log(const SceneObject* component, std::string_view typeName, std::string_view eventName, bool simple,
                    std::string_view prefix);
    static void log(std::string_view text, std::string_view eventName, std::string_view prefix);
    /// "<-Foot<-Leg<-Robot" for Foot under Leg under Robot.
    static std::string composeHierarchyPath(const SceneObject& object);
};

/// Short list makers.
struct MUtil2 {
    template <class T>
    static std::vector<T> al()
    {
        return {};
    }
    template <class T, class... More>
    static std::vector<T> al(T first, More... more)
    {
        return {first, T(more)...};
    }
    /// The legs by descending urge to lift, keeping the order of equal urges.
    static std::vector<Step2*> tempSort(const std::vector<Step2*>& legs);
};

} // namespace vorrel::strida
