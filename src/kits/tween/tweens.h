#pragma once

#include "engine/scene/scene_object.h"
#include "kits/tween/tween.h"

/// Each function starts a Tween. Those on an object have that object as their target.
namespace vorrel::tween {

/// Any number, vector or colour, through a getter and a setter. Both may capture the target by reference.
template <class T, class Getter, class Setter>
Tween& To(Referable& target, Getter get, Setter set, T end, float seconds)
{
    return Tween::Start(&target, seconds, [=]() -> Tween::Writer {
        return [=, start = T(get())](float t) { set(t == 1.0f ? end : T(start + (end - start) * t)); };
    });
}

/// A field of the target.
template <class T>
Tween& To(Referable& target, T& field, std::type_identity_t<T> end, float seconds)
{
    const auto get = [&field] { return field; };
    const auto set = [&field](const T& value) { field = value; };
    return To(target, get, set, end, seconds);
}

Tween& Move(SceneObject& object, const Vec3& position, float seconds);
Tween& LocalMove(SceneObject& object, const Vec3& position, float seconds);
Tween& Scale(SceneObject& object, const Vec3& scale, float seconds);

/// The short way round.
Tween& Rotate(SceneObject& object, const Quat& rotation, float seconds);
Tween& LocalRotate(SceneObject& object, const Quat& rotation, float seconds);

/// Swells by `punch` and settles back. `vibrato` is swings a second, at least one in all; `elasticity` (0..1) is how
/// far the swings go below the starting scale.
Tween& PunchScale(SceneObject& object, const Vec3& punch, float seconds, int vibrato = 10, float elasticity = 1.0f);

/// Jolts the scale by up to `strength`, `vibrato` times a second and fading out. Each jolt goes against the last, give
/// or take `randomness` degrees.
Tween& ShakeScale(SceneObject& object, float seconds, float strength, int vibrato = 10, float randomness = 90.0f);

/// An empty tween to append steps to.
Tween& Sequence(Referable& target);

Tween& DelayedCall(Referable& target, float seconds, std::function<void()> action);

} // namespace vorrel::tween
