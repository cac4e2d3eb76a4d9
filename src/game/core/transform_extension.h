/*
 * Builds a family of small setters from one template, ChangeAxis, which reads a whole vector from
 * the object, changes one component and writes the vector back. Each group below binds it to a
 * getter and setter pair of SceneObject, and the names in a group then fix the verb and the axis,
 * with 0, 1 and 2 for x, y and z. The results are constexpr function pointers, so callers write no
 * template arguments.
 */
#pragma once

#include "engine/scene/scene_object.h"

/// Sets or adds to one axis of an object's position, Euler angles (in degrees) or scale, and keeps the other two.
/// Each is called as `SetPositionY(object, 2.0f)`.
namespace vorrel::TransformExtension {

enum class Verb { Set, Add };

// With the position at (1, 2, 3), AddPositionY(object, 0.5f) writes (1, 2.5, 3) and
// SetPositionY(object, 0.5f) writes (1, 0.5, 3). Read and Write are deduced through auto, so a
// member function with overloads cannot be passed for either.
template <auto Read, auto Write, Verb verb, int axisIndex>
void ChangeAxis(SceneObject& object, float amount)
{
    // The change is made on a local copy; nothing reaches the object until Write gets the full
    // vector.
    Vec3 value = (object.*Read)();
    value[axisIndex] = verb == Verb::Add ? value[axisIndex] + amount : amount;
    (object.*Write)(value);
}

template <Verb verb, int axisIndex>
constexpr auto changePosition = ChangeAxis<&SceneObject::Position, &SceneObject::SetPosition, verb, axisIndex>;
constexpr auto SetPositionX = changePosition<Verb::Set, 0>;
constexpr auto SetPositionY = changePosition<Verb::Set, 1>;
constexpr auto SetPositionZ = changePosition<Verb::Set, 2>;
constexpr auto AddPositionX = changePosition<Verb::Add, 0>;
constexpr auto AddPositionY = changePosition<Verb::Add, 1>;
constexpr auto AddPositionZ = changePosition<Verb::Add, 2>;

template <Verb verb, int axisIndex>
constexpr auto changeLocalPosition =
    ChangeAxis<&SceneObject::LocalPosition, &SceneObject::SetLocalPosition, verb, axisIndex>;
constexpr auto SetLocalPositionX = changeLocalPosition<Verb::Set, 0>;
constexpr auto SetLocalPositionY = changeLocalPosition<Verb::Set, 1>;
constexpr auto SetLocalPositionZ = changeLocalPosition<Verb::Set, 2>;
constexpr auto AddLocalPositionX = changeLocalPosition<Verb::Add, 0>;
constexpr auto AddLocalPositionY = changeLocalPosition<Verb::Add, 1>;
constexpr auto AddLocalPositionZ = changeLocalPosition<Verb::Add, 2>;

// The addition is plain: 350 plus 20 hands the setter 370, with no wrapping here.
template <Verb verb, int axisIndex>
constexpr auto changeAngles = ChangeAxis<&SceneObject::EulerAngles, &SceneObject::SetEulerAngles, verb, axisIndex>;
constexpr auto SetEulerAngleX = changeAngles<Verb::Set, 0>;
constexpr auto SetEulerAngleY = changeAngles<Verb::Set, 1>;
constexpr auto SetEulerAngleZ = changeAngles<Verb::Set, 2>;
constexpr auto AddEulerAngleX = changeAngles<Verb::Add, 0>;
constexpr auto AddEulerAngleY = changeAngles<Verb::Add, 1>;
constexpr auto AddEulerAngleZ = changeAngles<Verb::Add, 2>;

template <Verb verb, int axisIndex>
constexpr auto changeLocalAngles =
    ChangeAxis<&SceneObject::LocalEulerAngles, &SceneObject::SetLocalEulerAngles, verb, axisIndex>;
constexpr auto SetLocalEulerAngleX = changeLocalAngles<Verb::Set, 0>;
constexpr auto SetLocalEulerAngleY = changeLocalAngles<Verb::Set, 1>;
constexpr auto SetLocalEulerAngleZ = changeLocalAngles<Verb::Set, 2>;
constexpr auto AddLocalEulerAngleX = changeLocalAngles<Verb::Add, 0>;
constexpr auto AddLocalEulerAngleY = changeLocalAngles<Verb::Add, 1>;
constexpr auto AddLocalEulerAngleZ = changeLocalAngles<Verb::Add, 2>;

// Scale has helpers for the local value only, so a parent's scale is not taken into account here.
template <Verb verb, int axisIndex>
constexpr auto changeLocalScale = ChangeAxis<&SceneObject::LocalScale, &SceneObject::SetLocalScale, verb, axisIndex>;
constexpr auto SetLocalScaleX = changeLocalScale<Verb::Set, 0>;
constexpr auto SetLocalScaleY = changeLocalScale<Verb::Set, 1>;
constexpr auto SetLocalScaleZ = changeLocalScale<Verb::Set, 2>;
constexpr auto AddLocalScaleX = changeLocalScale<Verb::Add, 0>;
constexpr auto AddLocalScaleY = changeLocalScale<Verb::Add, 1>;
constexpr auto AddLocalScaleZ = changeLocalScale<Verb::Add, 2>;

} // namespace vorrel::TransformExtension
