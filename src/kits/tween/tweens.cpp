/*
 * Builds the ready-made tweens from closures. Each opener holds its object by reference and reads
 * the start value when the tween is first shown, not when it is made. The object is also the
 * tween's target, which is what stops the closures from running once it is gone. Punch and shake
 * differ only in the offsets that they hand to WobbleScale.
 */
#include "kits/tween/tweens.h"

#include "engine/scene/world.h"

namespace vorrel::tween {
namespace {

template <class Getter>
Tween& VectorTo(SceneObject& object, Getter get, void (SceneObject::*set)(const Vec3&), const Vec3& end, float seconds)
{
    const auto read = [&object, get] { return (object.*get)(); };
    const auto write = [&object, set](const Vec3& value) { (object.*set)(value); };
    return To(object, read, write, end, seconds);
}

template <class Getter>
Tween& TurnTo(SceneObject& object, Getter get, void (SceneObject::*set)(const Quat&), const Quat& end, float seconds)
{
    return Tween::Start(&object, seconds, [=, &object]() -> Tween::Writer {
        // Progress 1 writes `end` itself, free of the rounding that slerp and normalising bring.
        return [=, &object, start = Quat((object.*get)())](float t) {
            (object.*set)(t == 1.0f ? end : glm::normalize(glm::slerp(start, end, t)));
        };
    });
}

/// Takes the scale through a list of offsets, evenly spaced in time, and back to where it began.
Tween& WobbleScale(SceneObject& object, std::vector<Vec3> offsets, float seconds)
{
    // A zero offset at both ends makes the scale leave from and return to its start. It also
    // guarantees two points, so `size() - 2` cannot wrap round.
    offsets.insert(offsets.begin(), Vec3());
    offsets.emplace_back();
    const auto open = [&object, offsets]() -> Tween::Writer {
        return [&object, offsets, start = object.LocalScale()](float t) {
            // With 4 points there are 3 legs: t = 0.5 gives 1.5, halfway in time through leg 1. At
            // t = 1 the cap on `leg` keeps it at 2 with `within` at 1, which lands on the last
            // point.
            const float along = Clamp01(t) * float(offsets.size() - 1);
            const std::size_t leg = std::min(std::size_t(along), offsets.size() - 2);
            const float within = Eased(Ease::OutQuad, along - float(leg));
            object.SetLocalScale(start + Lerp(offsets[leg], offsets[leg + 1], within));
        };
    };
    // Linear over the whole, as each leg already has its own easing.
    return Tween::Start(&object, seconds, open).SetEase(Ease::Linear);
}

int SwingCount(int vibrato, float seconds)
{
    // Rounds down, so 10 a second for 0.25 s gives 2. The minimum of 1 keeps the callers' fades
    // from dividing by zero.
    return std::max(1, int(float(vibrato) * seconds));
}

} // namespace

Tween& Move(SceneObject& object, const Vec3& position, float seconds)
{
    return VectorTo(object, &SceneObject::Position, &SceneObject::SetPosition, position, seconds);
}

Tween& LocalMove(SceneObject& object, const Vec3& position, float seconds)
{
    return VectorTo(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, position, seconds);
}

Tween& Scale(SceneObject& object, const Vec3& scale, float seconds)
{
    return VectorTo(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, scale, seconds);
}

Tween& Rotate(SceneObject& object, const Quat& rotation, float seconds)
{
    return TurnTo(object, &SceneObject::Rotation, &SceneObject::SetRotation, rotation, seconds);
}

Tween& LocalRotate(SceneObject& object, const Quat& rotation, float seconds)
{
    return TurnTo(object, &SceneObject::LocalRotation, &SceneObject::SetLocalRotation, rotation, seconds);
}

Tween& PunchScale(SceneObject& object, const Vec3& punch, float seconds, int vibrato, float elasticity)
{
    const int swings = SwingCount(vibrato, seconds);
    std::vector<Vec3> offsets;
    for (int swing = 0; swing < swings; ++swing) {
        // Five swings fade as 1, 0.8, 0.6, 0.4, 0.2. With an elasticity of 0.5 the second goes to
        // -0.4 of the punch.
        const float fade = 1.0f - float(swing) / float(swings);
        offsets.push_back(punch * fade * (swing % 2 == 0 ? 1.0f : -Clamp01(elasticity)));
    }
    return WobbleScale(object, std::move(offsets), seconds);
}

Tween& ShakeScale(SceneObject& object, float seconds, float strength, int vibrato, float randomness)
{
    const int jolts = SwingCount(vibrato, seconds);
    std::vector<Vec3> offsets;
    Vec3 direction = Random().OnUnitSphere();
    for (int jolt = 0; jolt < jolts; ++jolt) {
        offsets.push_back(direction * strength * (1.0f - float(jolt) / float(jolts)));
        const Vec3 around = Random().OnUnitSphere();
        // Turns the opposite direction by at most `randomness` degrees; at 0 the jolts go to and
        // fro on one line.
        direction = AngleAxis(Random().Range(-randomness, randomness), around) * -direction;
    }
    return WobbleScale(object, std::move(offsets), seconds);
}

Tween& Sequence(Referable& target)
{
    // Having no length, it ends at its first update unless steps or a delay were added before.
    return Tween::Start(&target, 0.0f, {});
}

Tween& DelayedCall(Referable& target, float seconds, std::function<void()> action)
{
    // The wait is the tween's length, and losing the target drops the call.
    return Tween::Start(&target, seconds, {}).OnComplete(std::move(action));
}

} // namespace vorrel::tween
