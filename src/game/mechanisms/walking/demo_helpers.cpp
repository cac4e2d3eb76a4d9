/*
 * Small per-frame helpers that carry state from the scene, the input or the clock to a camera, a
 * button, a screen element or a text. References are completed when a helper starts, some falling
 * back to its own object or component if left unset. The updates check them again and skip the
 * output while a needed one is missing.
 */
#include "game/mechanisms/walking/demo_helpers.h"

#include "engine/input/input_state.h"
#include "engine/render/camera.h"
#include "engine/time/clock.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "game/core/input_utility.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>

namespace vorrel::strida {
namespace {

constexpr Color held{0.6f, 0.6f, 0.62f};
constexpr Color resting{1, 1, 1};

std::string Lowered(std::string text)
{
    // The unsigned char parameter matters: std::tolower is undefined for negative char values.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

} // namespace

void CamControl1::OnFirstFrame()
{
    if (camera && input)
        dif = camera->Object().Position() - input->Position();
}

void CamControl1::UpdateMe()
{
    if (camera && input)
        camera->Object().SetPosition(input->Position() + dif);
}

void ButtonHighlight::OnFirstFrame()
{
    button = Object().Get<Button>();
}

void ButtonHighlight::UpdateMe()
{
    if (!button)
        return;
    std::string name = keyCode;
    if (name.empty()) {
        // The label is read on every update, so the highlight follows a text that changes.
        if (const Text* label = button->Object().GetInChildren<Text>())
            name = Lowered(label->text);
    }
    bool isHeld = false;
    if (isKey) {
        // A label is lower-cased, while key names are written as on the key.
        std::optional<Key> key = KeyFromName(name);
        // A label "Space" arrives as "space" and is tried again as "Space"; only the first letter
        // changes.
        if (!key && !name.empty()) {
            name[0] = char(std::toupper(static_cast<unsigned char>(name[0])));
            key = KeyFromName(name);
        }
        isHeld = key && Input().KeyState(*key).isHeld;
    } else {
        isHeld = InputUtility::GetButton(name);
    }
    if (Image* look = button->Object().Get<Image>())
        look->color = isHeld ? held : resting;
}

void ProjectOnCamera::OnEnabled()
{
    OrderedComponent::OnEnabled();
    if (!projectWhom)
        projectWhom = &Object();
}

void ProjectOnCamera::tick(float)
{
    const Camera* camera = Camera::Main();
    if (camera && projectWhom && projectTo)
        projectTo->SetPosition(camera->WorldToScreen(projectWhom->Position()));
}

void FpsText::OnEnabled()
{
    UpdateFromEx::OnEnabled();
    if (!text)
        text = Object().Get<Text>();
}

void FpsText::UpdateMe()
{
    // Each frame moves the average by f of the gap: from 0.020 s, one frame of 0.030 s gives
    // 0.0202 s, shown as about 49.5 fps.
    deltaTime += (Time().RealDelta() - deltaTime) * f;
    if (text)
        text->text = fmt::format("fps: {}", deltaTime > 0 ? 1 / deltaTime : 0.0f);
}

void StridaScaleHelper::OnEnabled()
{
    lastScale = Object().WorldScale().x;
}

} // namespace vorrel::strida
