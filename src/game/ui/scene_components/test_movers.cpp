/*
 * Moves an object from keys or a stick, scaling each step by the frame time so that speed does not
 * depend on the frame rate.
 */
#include "game/ui/scene_components/test_movers.h"

#include "engine/input/input_state.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game/core/input_utility.h"

namespace vorrel {

void MoveInput::OnFrame()
{
    const Camera* camera = Camera::Main();
    const float heading = camera ? Heading(camera->Object().Forward()) : 0.0f;
    const Vec2 input = InputUtility::LeftStick();
    const Vec3 move = Yaw(heading) * Vec3(input.x, 0.0f, input.y);
    Object().SetPosition(Object().Position() + move * speed * Time().Delta());
}

void Move2::OnFrame()
{
    if (Input().KeyState(Key::D).wentDown)
        pos.x -= spacing;
    if (Input().KeyState(Key::A).wentDown)
        pos.x += spacing;
    // The mark jumps at once while the object catches up: at 1.5 m/s a frame of 0.02 s covers at
    // most 0.03 m, and the clamp keeps it from passing the mark.
    const Vec3 toMark = pos - Object().Position();
    Object().SetPosition(Object().Position() + ClampLength(toMark, speed * Time().Delta()));
}

} // namespace vorrel
