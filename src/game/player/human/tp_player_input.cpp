/*
 * Keeps the human form's stick input and its once-per-press buttons. FixedUpdateMe stores the
 * stick, both raw and turned by the camera. A press is noticed only when GetButtonDown asks for
 * it: the name goes into m_ButtonsDown and answers true from there, then UpdateMe moves it to
 * m_ButtonsUp, where it answers false until the button is let go.
 */
#include "game/player/human/tp_player_input.h"

#include "engine/base/log.h"
#include "game/core/input_utility.h"
#include "engine/render/camera.h"
#include "engine/time/clock.h"
#include "game/player/vorrel_manager.h"

namespace vorrel::TalvexController {

void tpPlayerInput::OnCreated()
{
    UpdateFromEx::OnCreated();
    if (m_Camera)
        return;
    if (const Camera* main = Camera::Main())
        m_Camera = main->Object();
    else
        LogError("There is no Camera in the scene. Please add a camera!");
}

bool tpPlayerInput::IsHeld(const std::string& name)
{
    // The facade adds the pad's buttons to the named bindings.
    return InputUtility::GetButton(name);
}

bool tpPlayerInput::GetButtonDown(const std::string& name)
{
    if (std::ranges::find(m_ButtonsDown, name) != m_ButtonsDown.end())
        return true;
    if (std::ranges::find(m_ButtonsUp, name) != m_ButtonsUp.end() || !IsHeld(name))
        return false;
    m_ButtonsDown.push_back(name);
    return true;
}

void tpPlayerInput::FixedUpdateMe()
{
    const Vec2 move = VorrelManager::MoveInput();
    m_HorizontalInput = move.x;
    m_VerticalInput = move.y;
    if (!m_Camera) {
        m_RelativeInput = {move.x, 0.0f, move.y};
        return;
    }
    // Flattened and normalized, so that a camera looking down does not shorten the forward input.
    const Vec3 forward = Normalized(Horizontal(m_Camera->Forward()));
    m_RelativeInput = forward * m_VerticalInput + m_Camera->Right() * m_HorizontalInput;
}

void tpPlayerInput::UpdateMe()
{
    // One deadline serves all names, so a press noticed late in the window stays true for less
    // than two steps.
    if (m_LastTimeReset <= Time().Now()) {
        m_LastTimeReset = Time().Now() + 2.0f * Clock::stepLength;
        m_ButtonsUp.insert(m_ButtonsUp.end(), m_ButtonsDown.begin(), m_ButtonsDown.end());
        m_ButtonsDown.clear();
    }
    std::erase_if(m_ButtonsUp, [](const std::string& name) { return !IsHeld(name); });
}

} // namespace vorrel::TalvexController
