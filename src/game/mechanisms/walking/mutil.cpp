/*
 * Turns axis pairs and matrices into rotations, derives a steering acceleration from two
 * rotations, and writes the switchable event log. The axis-pair builders keep their first axis,
 * rebuild the others with cross products and end in qToAxes. The event functions build a marked-up
 * line and a plain one, and both go to the two-string log, which drops repeats by state shared
 * across the program.
 */
#include "game/mechanisms/walking/mutil.h"

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "game/mechanisms/walking/extension_methods.h"

namespace vorrel::strida {
namespace {

/// The event log tells play from the editor; the game has only play.
constexpr std::string_view runMode = "playing";

} // namespace

Quat MUtil::toAngleAxis(float angle, const Vec3& axis)
{
    // AngleAxis is given degrees here, so π/2 becomes 90.
    return AngleAxis(float(double(angle) / 3.141592653589793 * 180.0), axis);
}

Quat MUtil::qToAxes(const Vec3&, const Vec3& Y, const Vec3& Z)
{
    if (Length(Y) < 1e-4f || Length(Z) < 1e-4f)
        return Quat();
    return LookRotation(Z, Y);
}

Quat MUtil::qToAxesXY(const Vec3& X, const Vec3& Y)
{
    // X keeps its direction and Y only picks the plane. X = (1,0,0) with Y = (1,1,0) gives z =
    // (0,0,1), then y = (0,1,0).
    const Vec3 x = Normalized(X);
    const Vec3 z = Normalized(Cross(x, Y));
    const Vec3 y = Normalized(Cross(z, x));
    return qToAxes(x, y, z);
}

Quat MUtil::qToAxesYX(const Vec3& Y, const Vec3& X)
{
    const Vec3 y = Normalized(Y);
    const Vec3 z = Normalized(Cross(X, y));
    // X goes in unbent, which has no effect because qToAxes ignores it.
    return qToAxes(X, y, z);
}

Quat MUtil::qToAxesXZ(const Vec3& X, const Vec3& Z)
{
    const Vec3 x = Normalized(X);
    const Vec3 y = Normalized(Cross(Z, x));
    const Vec3 z = Normalized(Cross(x, y));
    return qToAxes(x, y, z);
}

Quat MUtil::qToAxesZY(const Vec3& Z, const Vec3& Y)
{
    const Vec3 z = Normalized(Z);
    const Vec3 x = Normalized(Cross(Y, z));
    const Vec3 y = Normalized(Cross(z, x));
    return qToAxes(x, y, z);
}

Quat MUtil::matrix2quaternion(float m00, float m01, float m02, float m10, float m11, float m12, float m20, float m21,
                              float m22)
{
    // The trace decides which component to compute first, w leading in the constructor. The
    // identity has trace 3, so s = 4 and w = 1.
    const float t = m00 + m11 + m22;
    if (t > 0) {
        const float s = float(std::sqrt(double(t) + 1.0) * 2.0);
        return Quat(0.25f * s, (m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s);
    }
    // Starting from the largest diagonal entry keeps s, the divisor, well above zero. A half turn
    // about X has diagonal 1, -1, -1, so s = 4 and x = 1.
    if (m00 > m11 && m00 > m22) {
        const float s = float(std::sqrt(1.0 + m00 - m11 - m22) * 2.0);
        return Quat((m21 - m12) / s, 0.25f * s, (m01 + m10) / s, (m02 + m20) / s);
    }
    if (m11 > m22) {
        const float s = float(std::sqrt(1.0 + m11 - m00 - m22) * 2.0);
        return Quat((m02 - m20) / s, (m01 + m10) / s, 0.25f * s, (m12 + m21) / s);
    }
    const float s = float(std::sqrt(1.0 + m22 - m00 - m11) * 2.0);
    return Quat((m10 - m01) / s, (m02 + m20) / s, (m12 + m21) / s, 0.25f * s);
}

Vec3 MUtil::torqueFromQuaternions(const Quat& currentRot, const Quat& wantedRot, const Vec3& currentRotSpeed,
                                  float angleToSpeed, float speedDifToAccel, float)
{
    Quat d = wantedRot * ExtensionMethods::conjug(currentRot);
    // q and -q are the same rotation; a non-negative w picks the shorter way round.
    if (d.w < 0)
        d = ExtensionMethods::scale(d, -1);
    // The imaginary part has length sin(angle / 2), so the wanted speed is not linear in the
    // angle: 90 degrees gives 0.707 * angleToSpeed, 180 gives 1.
    return (ExtensionMethods::imaginary(d) * angleToSpeed - currentRotSpeed) * speedDifToAccel;
}

float MUtil::circleCurve(float progress)
{
    // The clamp keeps the acos argument within -1..1, beyond which it yields NaN. 0.25 gives
    // 0.866.
    const float p = std::clamp(progress, 0.0f, 1.0f);
    return float(std::sin(std::acos(2.0 * p - 1.0)));
}

void MUtil::logEvent(const SceneObject* component, std::string_view eventName, bool simple)
{
    if (ENGINE_EVENTS_LOG)
        log(component, "SceneObject", eventName, simple, "event: ");
}

void MUtil::logEvent(std::string_view text, std::string_view eventName)
{
    if (ENGINE_EVENTS_LOG)
        log(text, eventName, "event: ");
}

void MUtil::log(const SceneObject* component, std::string_view typeName, std::string_view eventName, bool simple,
                std::string_view prefix)
{
    const std::string opening = fmt::format("{}<b><color=blue>{}</color></b> ", prefix, eventName);
    if (component && !simple) {
        const std::string path = composeHierarchyPath(*component);
        log(fmt::format("{}{} <color=green>{}</color>        <color=grey>{}</color>", opening, typeName, path, runMode),
            fmt::format("{}{} {} {}", prefix, eventName, typeName, path));
        return;
    }
    log(opening + std::string(typeName), fmt::format("{}{} {}", prefix, eventName, typeName));
}

void MUtil::log(std::string_view text, std::string_view eventName, std::string_view prefix)
{
    log(fmt::format("{}<b><color=blue>{}</color></b> {}        <color=grey>{}</color>", prefix, eventName, text,
                    runMode),
        fmt::format("{}{} {}", prefix, eventName, text));
}

void MUtil::log(std::string_view console, std::string_view plain)
{
    // Comparing the plain text, A, A, A, B prints A, "...", B.
    if (plain != lastString) {
        repeatShowed = false;
        lastString = std::string(plain);
        Log("{}", console);
    } else if (!repeatShowed) {
        Log("...");
        repeatShowed = true;
    }
}

std::string MUtil::composeHierarchyPath(const SceneObject& object)
{
    std::string path;
    for (const SceneObject* at = &object; at; at = at->Parent())
        path += "<-" + at->name;
    return path;
}

} // namespace vorrel::strida
