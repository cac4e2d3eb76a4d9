/*
 * Logs pad input and runs a small shooter for trying out input and physics. Playershoot bounds its
 * power and captures the cursor at the start; each frame then moves, turns and fires in that
 * order, so a bullet spawns with the pose just set. Bullet::Shoot turns the power into speed, and
 * the bullet counts down its own life. The other components log camera names and switch children
 * on or off.
 */
#include "game/ui/scene_components/developer_tests.h"

#include "engine/base/log.h"
#include "engine/input/input_state.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "game/core/input_utility.h"

#include <fmt/format.h>

namespace vorrel {
namespace {

constexpr float velocityPerForce = 10.0f;
constexpr int leastPower = 1;
constexpr int mostPowerAtStart = 20;
constexpr int mostPower = 10;

} // namespace

void PadInputExample::UpdateMe()
{
    // Buttons are matched by position; the texts name a layout with A on the right and B at the
    // bottom.
    static constexpr std::pair<PadButton, const char*> labels[] = {
        {PadButton::DPadLeft, "十字ボタンの左"},
        {PadButton::DPadRight, "十字ボタンの右"},
        {PadButton::DPadUp, "十字ボタンの上"},
        {PadButton::DPadDown, "十字ボタンの下"},
        {PadButton::Right, "A"},
        {PadButton::Bottom, "B"},
        {PadButton::Top, "X"},
        {PadButton::Left, "Y"},
        {PadButton::LeftBumper, "L"},
        {PadButton::RightBumper, "R"},
        {PadButton::LeftTrigger, "ZL"},
        {PadButton::RightTrigger, "ZR"},
        {PadButton::Start, "+"},
    };
    const Pad& pad = InputUtility::ActiveDevice();
    for (const auto& [button, label] : labels) {
        if (pad.Button(button).wentDown)
            Log("{}", label);
    }
    // Gives x and y, then the separate amounts left, right, up and down, none below zero: (-0.5,
    // 0.25) yields -0.5, 0.25, 0.5, 0, 0.25, 0.
    const auto directions = [](const Vec2& stick) {
        return fmt::format("{} {} {} {} {} {}", stick.x, stick.y, std::max(-stick.x, 0.0f), std::max(stick.x, 0.0f),
                           std::max(stick.y, 0.0f), std::max(-stick.y, 0.0f));
    };
    Log("{} {}", directions(pad.LeftStick()), directions(pad.RightStick()));
}

void Bullet::Shoot(int force, ShotType type)
{
    shotType = type;
    if (auto* body = Object().Get<Rigidbody>())
        body->AddForce(Object().Forward() * velocityPerForce * float(force), ForceMode::VelocityChange);
}

void Bullet::OnFrame()
{
    killTime -= Time().Delta();
    if (killTime <= 0.0f)
        Object().DestroyLater();
}

void Playershoot::OnFirstFrame()
{
    shotPower = std::clamp(shotPower, leastPower, mostPowerAtStart);
    Screen().isCursorLocked = true;
    Screen().isCursorVisible = false;
    ShowPower();
}

void Playershoot::OnFrame()
{
    const Vec2 move = InputUtility::LeftStick();
    Object().SetPosition(Object().Position() + Object().Forward() * move.y + Object().Right() * move.x);
    const Vec2 mouse = Input().MouseMovement();
    // The angles are summed here rather than read back from the object, so the clamp works on a
    // plain running pitch. Both start at zero, which replaces the object's placed rotation.
    yaw += mouse.x * mouseSensitivity * Time().Delta();
    pitch = std::clamp(pitch + mouse.y * mouseSensitivity * Time().Delta(), -clampAngle, clampAngle);
    Object().SetEulerAngles({pitch, yaw, 0.0f});

    if (Input().Mouse(MouseButton::Left).wentDown && bulletPrefab) {
        SceneObject& shot = Instantiate(bulletPrefab, {Object().Position(), Object().Rotation()});
        if (auto* bullet = shot.Get<Bullet>())
            bullet->Shoot(shotPower, Bullet::ShotType::NORMAL);
    }
    if (Input().KeyState(Key::Escape).wentDown) {
        // The next line reads the flag after this flip, so the cursor shows exactly when it is
        // unlocked.
        Screen().isCursorLocked = !Screen().isCursorLocked;
        Screen().isCursorVisible = !Screen().isCursorLocked;
    }
    if (const float wheel = Input().Wheel(); wheel != 0.0f) {
        // Only the wheel's sign counts, one step a frame. A power of 15 passes the start clamp but
        // becomes 10 at the first scroll either way.
        shotPower = std::clamp(shotPower + (wheel > 0.0f ? 1 : -1), leastPower, mostPower);
        ShowPower();
    }
}

void Playershoot::ShowPower()
{
    if (shotPowerText)
        shotPowerText->text = fmt::format("{} (Scroll to change)", shotPower);
}

void Testes::OnFirstFrame()
{
    constexpr std::size_t shown = 3;
    std::vector<Camera*> cameras = FindAll<Camera>();
    for (std::size_t i = 0; i < std::min(shown, cameras.size()); ++i)
        Log("Name:{}", cameras[i]->Object().name);
}

void LockObjects::Apply()
{
    for (SceneObject* child : Object().Children())
        child->SetActive(編集可能);
}

} // namespace vorrel
