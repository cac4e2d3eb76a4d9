#include "game/ui/title/title_head_move.h"

#include "engine/base/log.h"
#include "engine/input/input_state.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game/ui/menus/selectable_button_manager.h"

namespace vorrel {

Vec2 TitleHeadMove::Pointed()
{
    // The mouse when it moves; otherwise the menu button that the stick or the arrows chose last.
    const SelectableButtonManager* menu = SelectableButtonManager::Instance();
    const SelectableButton* chosen = SelectableButtonManager::ExistButtons() ? menu->CurrentSelectedButton() : nullptr;
    if (Input().MouseMovement() != Vec2() || Input().Pointers().size() > 1)
        lastPointed = Input().MousePosition();
    else if (chosen && chosen != lastChosen.Get())
        lastPointed = ScreenRectOf(chosen->Object()).Centre();
    lastChosen = chosen;
    return lastPointed;
}

void TitleHeadMove::OnFrame()
{
    const Camera* camera = Camera::Main();
    if (!camera)
        return;
    const Vec2 pointer = cursor ? ScreenRectOf(cursor->Object()).Centre() : Pointed();
    const Ray ray = camera->ScreenToRay({pointer.x + x, pointer.y});
    const float along = Dot(ray.direction, camera->Object().Forward());
    if (along <= 0.0f)
        return;
    const Vec3 target = ray.origin + ray.direction * (z / along);
    // The velocity is kept already scaled by the frame time, so it dies away: the head eases in without overshooting.
    m_velocity += (target - Object().Position()) * m_speed;
    m_velocity *= Time().Delta();
    Object().SetPosition(Object().Position() + m_velocity);
}

} // namespace vorrel
