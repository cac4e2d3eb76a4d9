#include "content/screens/hud/hud_parts.h"
#include "content/screens/icons.h"
#include "content/screens/style.h"
#include "game/core/save_key_utility.h"

namespace vorrel::ui {
namespace {

constexpr float buttonSize = 92.0f;
constexpr float arrowSize = 44.0f;
constexpr Vec2 jumpPlace{-140.0f, 250.0f};   ///< From the bottom right, above where the thumb rests.
constexpr Vec2 upDownPlace{-250.0f, 250.0f};

/// A round button with arrows on it: up for each half-turn of zero, down for 180.
UIAnimation& AddArrowButton(SceneObject& canvas, std::string name, const Vec2& place,
                            std::initializer_list<std::pair<float, float>> arrows)
{
    SceneObject& button = AddPanel(canvas, std::move(name), At(anchor::bottomRight, place, {buttonSize, buttonSize}));
    AddRounded(button, "Face", Filling(), buttonSize / 2.0f, palette::panel.WithAlpha(0.85f));
    for (const auto& [height, turn] : arrows) {
        Image& arrow = AddImage(button, "Arrow", CentredAt(anchor::centre, {0, height}, Vec2(arrowSize)),
                                icons::ChevronDown(), palette::accent);
        arrow.Object().SetLocalEulerAngles({0, 0, turn});
    }
    auto& animation = button.Add<UIAnimation>();
    animation.scaleChange = true;
    return animation;
}

} // namespace

void AddRideButtons(SceneObject& canvas, Hud& hud)
{
    if (SaveKeyUtility::IsNotPhone()) // A phone's are among the touch controls, where fingers press them.
        AddRideButtonsAt(canvas, hud, jumpPlace, upDownPlace);
}

void AddRideButtonsAt(SceneObject& parent, Hud& hud, const Vec2& jump, const Vec2& upDown)
{
    UIManager& manager = *hud.manager;
    manager.JumpButton = AddArrowButton(parent, "Jump Button", jump, {{0.0f, 180.0f}});
    manager.UpDownButton = AddArrowButton(parent, "Up Down Button", upDown, {{14.0f, 180.0f}, {-14.0f, 0.0f}});
}

} // namespace vorrel::ui
