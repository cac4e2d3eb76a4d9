/*
 * Turns finger and mouse movement into changes of an object's position or rotation. The touch
 * components start from Fingers(), which lists the touches now held, and act only on an exact
 * count; the pinching ones share Pinch(). ObjectDragRotator uses the mouse alone and carries its
 * angles and last position from frame to frame.
 */
#include "game/ui/scene_components/touch_manipulation.h"

#include "engine/input/input_state.h"

namespace vorrel {
namespace {

std::vector<const Pointer*> Fingers()
{
    std::vector<const Pointer*> fingers;
    for (const Pointer& pointer : Input().Pointers()) {
        if (pointer.id != Pointer::mouseId && pointer.button.isHeld)
            fingers.push_back(&pointer);
    }
    return fingers;
}

} // namespace

std::optional<float> PinchMove2::Pinch(int fingerCount, int otherFinger) const
{
    const std::vector<const Pointer*> fingers = Fingers();
    if (int(fingers.size()) != fingerCount)
        return std::nullopt;
    const Pointer& a = *fingers[0];
    const Pointer& b = *fingers[std::size_t(otherFinger)];
    // Taking off each finger's movement gives the earlier distance: 230 pixels before and 200 now
    // is a pinch of 30, and spreading gives a negative value.
    const float before = Distance(a.position - a.movement, b.position - b.movement);
    return before - Distance(a.position, b.position);
}

void PinchMove2::OnFrame()
{
    // The last finger is measured against the first, so a subclass changes both count and pair
    // through FingerCount().
    const int count = FingerCount();
    if (const std::optional<float> pinch = Pinch(count, count - 1))
        Object().SetLocalPosition(Object().LocalPosition() + *pinch * Vec3(sensitivityX, sensitivityY, sensitivityZ));
}

void PinchVerticalTranslation::OnFrame()
{
    constexpr float leastRise = 1.2f;
    constexpr float mostRise = 8.0f;
    if (const std::optional<float> pinch = Pinch(3, 2)) {
        Vec3 position = Object().Position();
        position.y += std::clamp(*pinch * sensitivity, leastRise, mostRise);
        Object().SetPosition(position);
    }
}

void ObjectDragRotator::OnFrame()
{
    const ButtonState button = Input().Mouse(MouseButton::Left);
    if (!target || !(button.wentDown || button.isHeld))
        return;
    const Vec2 mouse = Input().MousePosition();
    if (button.wentDown) {
        // Starting from the target's present angles lets a new drag carry on without a jump.
        angles = {target->LocalEulerAngles().x, target->LocalEulerAngles().y};
    } else {
        const Vec2 moved = mouse - lastMouse; // +y down on the screen.
        const float sign = reverse ? -1.0f : 1.0f;
        angles.y += sign * rotationSpeed.y * moved.x;
        // The two minus signs cancel: unless reversed, 10 pixels down add 10 degrees to x at a
        // speed of 1.
        angles.x -= sign * rotationSpeed.x * -moved.y;
        target->SetLocalEulerAngles({angles.x, angles.y, 0.0f});
    }
    lastMouse = mouse;
}

void TouchRotate::OnFrame()
{
    const std::vector<const Pointer*> fingers = Fingers();
    if (fingers.size() != 1)
        return;
    const float reach = Length(fingers[0]->position - fingers[0]->movement);
    Object().SetLocalEulerAngles(Object().LocalEulerAngles() + reach * Vec3(sensitivityX, sensitivityY, sensitivityZ));
}

} // namespace vorrel
