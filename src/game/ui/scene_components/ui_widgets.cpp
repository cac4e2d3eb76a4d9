/*
 * Connects texts, images, sliders and toggles to the values they show or control. Some refresh
 * every frame, others act when called or when a widget reports a change. EffectButtonLoop brings
 * its key and its toggle together in offOnButton(), which takes the toggle's state as the one to
 * follow.
 */
#include "game/ui/scene_components/ui_widgets.h"

#include "engine/base/log.h"
#include "engine/input/input_state.h"
#include "engine/platform/screen.h"
#include "engine/ui/rect_transform.h"

#include <charconv>
#include <fmt/format.h>

namespace vorrel {
namespace {

// Above zero, so the slider can slow game time but not stop it.
constexpr float slowestTime = 0.02f;

std::optional<Color> ParseColor(std::string_view text)
{
    constexpr std::size_t digits = 6;
    unsigned value = 0;
    if (text.size() != digits + 1 || text.front() != '#')
        return std::nullopt;
    const auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), value, 16);
    // from_chars stops at the first character that is not a hex digit, so text such as "#12G456"
    // parses in part and is refused here.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return Color::Hex(value);
}

} // namespace

void ScreenSizeUIText::UpdateMe()
{
    if (!_TEXT)
        _TEXT = Object().Get<Text>();
    if (_TEXT) {
        const ScreenState& screen = Screen();
        // The second line of the text is the size after render scaling: 1920 by 1080 at 0.5 shows
        // 960:540.
        const Vec2 drawn = screen.Size() * screen.renderScale;
        _TEXT->text = fmt::format("{}:{}\n{}:{}", screen.width, screen.height, int(drawn.x), int(drawn.y));
    }
}

void ImageColorChanger::OnChangedColor()
{
    Log("OnChangedColor");
    const std::optional<Color> color = ParseColor(ColorDictionary[colorType]);
    if (!color) {
        Log("できなかった");
        return;
    }
    Log("できた");
    if (auto* image = Object().Get<Image>())
        image->color = *color;
}

void SliderValueToText::SetText(const Slider& slider)
{
    if (text)
        text->text = fmt::format("{:.2f}", slider.Value());
}

void ChangeButtonText::OnFirstFrame()
{
    if (!AnimationNames.empty())
        AnimationSelected = AnimationNames.front();
}

void ChangeButtonText::ChangeText()
{
    if (AnimationNames.empty())
        return;
    // The index is a public field, so it is brought into range before use. With three names,
    // presses then show 0, 1, 2 and 0 again.
    ValuetoGet = std::clamp(ValuetoGet, 0, int(AnimationNames.size()) - 1);
    if (auto* label = Object().GetInChildren<Text>())
        label->text = AnimationNames[std::size_t(ValuetoGet)];
    ValuetoGet = (ValuetoGet + 1) % int(AnimationNames.size());
}

void EffectButtonLoop::OnFirstFrame()
{
    if (ps)
        ps->Stop();
    if (myToggle)
        myToggle->changed.Add(*this, [this](bool) { offOnButton(); });
}

void EffectButtonLoop::offOnButton()
{
    if (!ps || !myToggle)
        return;
    if (myToggle->IsOn())
        ps->Play();
    else
        ps->Stop();
}

void EffectButtonLoop::OnFrame()
{
    const std::optional<Key> key = button.empty() ? std::nullopt : KeyFromName(button);
    if (key && myToggle && Input().KeyState(*key).wentDown) {
        myToggle->SetOn(!myToggle->IsOn());
        // Playing or stopping follows the toggle's state, so this call agrees with the listener's
        // if SetOn reports the change as well.
        offOnButton();
    }
}

void RainGUI::OnFirstFrame()
{
    slider = Object().GetInChildren<Slider>();
    if (!slider)
        return;
    slider->minValue = slowestTime;
    slider->maxValue = 1.0f;
    // The range is set first, and the listener is added afterwards, so giving the slider its start
    // value does not touch the time scale.
    slider->SetValue(currentTime);
    slider->changed.Add(*this, [this](float value) {
        currentTime = value;
        Time().SetScale(value);
    });
}

} // namespace vorrel
