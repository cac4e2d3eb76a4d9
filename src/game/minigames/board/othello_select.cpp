/*
 * Moves the board's cursor by pointer, stick or arrows and passes a confirm on to the board as a
 * move. Update_Select has to be called each frame, since it also watches for the stick's return to
 * rest. Every change of square goes through Move, which keeps the logical position and the
 * object's place together.
 */
#include "game/minigames/board/othello_select.h"

#include "engine/input/input_state.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "game/core/controller_manager.h"
#include "game/core/input_utility.h"
#include "game/core/stick_input_manager.h"
#include "game/minigames/board/othello.h"

#include <algorithm>
#include <cmath>

namespace vorrel {
namespace {

constexpr float squareSpacing = 3.0f; ///< As the board's.
constexpr float stickRest = 0.3f;
constexpr float pointerReach = 100.0f; ///< Metres.

OthelloCell* CellUnderPointer()
{
    const Camera* camera = Camera::Main();
    if (!camera)
        return nullptr;
    const auto hit =
        physics::Raycast(camera->ScreenToRay(Input().MousePosition()), pointerReach, {.triggers = Triggers::Include});
    // The collider may sit on a child of the square, so the search goes up through the parents.
    return hit && hit->collider ? hit->collider->Object().GetInParents<OthelloCell>() : nullptr;
}

} // namespace

void OthelloSelect::OnCreated()
{
    UpdateFromEx::OnCreated();
    // Taken before the first Move, which places the cursor relative to it.
    startPos = Object().LocalPosition();
    Move(4, 2);
}

void OthelloSelect::Move(int X, int Y)
{
    // With 6 squares a side, -1 becomes 5 and 6 becomes 0.
    const auto wrap = [this](int value) { return value < 0 ? maxCell - 1 : value >= maxCell ? 0 : value; };
    X = wrap(X);
    Y = wrap(Y);
    // Blocks the stick until it is back near rest, so one push moves one square instead of running
    // on each frame.
    canInput = false;
    currentPosition = {X, Y};
    // X 4 and Y 2 give an offset of -6 along x and -12 along z.
    Object().SetLocalPosition(startPos + Vec3(-squareSpacing * float(Y), 0, -squareSpacing * float(X)));
}

void OthelloSelect::FollowPointer()
{
    const ControllerManager* mouse = ControllerManager::Instance();
    const auto& pointers = Input().Pointers();
    const bool touches = std::ranges::any_of(pointers, [](const Pointer& p) { return p.id != Pointer::mouseId; });
    // A mouse lying still is ignored, or it would pull the cursor back after each stick move.
    if (!touches && !(mouse && mouse->IsMovedMouse()))
        return;
    if (const OthelloCell* cell = CellUnderPointer(); cell && cell->othello == othello.Get())
        Move(cell->y, cell->x);
}

void OthelloSelect::Update_Select()
{
    // Runs before the confirm, so a tap plays the square it touches and not the one the cursor was
    // on.
    FollowPointer();
    // A click counts only over the board, so that the pause button's click places nothing.
    if (othello && InputUtility::GetButtonDown_OK(CellUnderPointer() != nullptr))
        othello->ClickCell(currentPosition.Y, currentPosition.X);
    if (canInput) {
        if (StickInputManager::IsPressed_LeftStick_Right())
            Move(currentPosition.X + 1, currentPosition.Y);
        if (StickInputManager::IsPressed_LeftStick_Left())
            Move(currentPosition.X - 1, currentPosition.Y);
        if (StickInputManager::IsPressed_LeftStick_Down())
            Move(currentPosition.X, currentPosition.Y + 1);
        if (StickInputManager::IsPressed_LeftStick_Up())
            Move(currentPosition.X, currentPosition.Y - 1);
    } else {
        const Vec2 stick = InputUtility::ActiveDevice().LeftStick();
        canInput = std::abs(stick.x) < stickRest && std::abs(stick.y) < stickRest;
    }
}

} // namespace vorrel
