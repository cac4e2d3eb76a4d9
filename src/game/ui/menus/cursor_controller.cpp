/*
 * Lets the stick and Jump act as the mouse. UpdateCursor compares the mouse with
 * lastMousePosition: if it has not moved, the stick moves the cursor and feeds the mouse its new
 * place; if it has, the cursor goes to it. GetFocusOnEnable stands apart and only passes its
 * button to the SelectableButtonManager.
 */
#include "game/ui/menus/cursor_controller.h"

#include "engine/input/input_state.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "game/core/input_utility.h"
#include "game/ui/menus/selectable_button_manager.h"

namespace vorrel {

void CursorController::OnFirstFrame()
{
    cursor = Object().Get<RectTransform>();
    Screen().isCursorLocked = false;
    if (cursor)
        cursor->SetAnchoredPosition({});
    lastMousePosition = Input().MousePosition();
}

void CursorController::UpdateMe()
{
    if (IsEnable)
        UpdateCursor();
}

void CursorController::UpdateCursor()
{
    if (!cursor)
        return;
    moveDelta = InputUtility::ActiveDevice().LeftStick() * speed * Time().Delta();
    const Vec2 mouse = Input().MousePosition();
    if (Approximately(mouse, lastMousePosition)) {
        Vec2 position = cursor->AnchoredPosition() + moveDelta;
        if (canvas) {
            // The limits are half the size to each side of the centre: a width of 1920 allows -960
            // to 960.
            const Vec2 half = ScreenRectOf(canvas->Object()).size * 0.5f;
            position = glm::clamp(position, -half, half);
        }
        cursor->SetAnchoredPosition(position);
        if (moveDelta != Vec2()) {
            const Vec2 pixel = ScreenRectOf(cursor->Object()).Centre();
            Input().FeedMouseMove(pixel, pixel - lastMousePosition);
            // Without this, the next update would take the fed move for one by the player's own
            // mouse.
            lastMousePosition = pixel;
        }
    } else {
        lastMousePosition = mouse;
        cursor->SetScreenPosition(mouse);
    }
    // Jump presses the button under it, and letting go clicks.
    const bool isJumpHeld = InputUtility::GetButton("Jump");
    // Only a change is fed, so holding Jump is one long press.
    if (isJumpHeld != isPressing) {
        isPressing = isJumpHeld;
        Input().FeedMouseButton(MouseButton::Left, isJumpHeld);
    }
}

void GetFocusOnEnable::OnEnabled()
{
    SelectableButtonManager* manager = SelectableButtonManager::Instance();
    if (auto* button = Object().Get<SelectableButton>(); manager && button)
        manager->Change(*button);
}

} // namespace vorrel
