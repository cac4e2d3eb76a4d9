#pragma once

#include "content/screens/style.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/dropdown.h"
#include "engine/ui/widgets/number_field.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/toggle.h"

namespace vorrel::ui {

/// Of the buttons in view, the one that the player most likely wants wears the accent colour.
enum class Emphasis { Plain, Accent };

Button& AddButton(SceneObject& parent, std::string phrase, const Place& place, Emphasis emphasis = Emphasis::Plain);
Button& AddIconButton(SceneObject& parent, std::string name, const Place& place, TexturePtr icon);

Toggle& AddToggle(SceneObject& parent, std::string name, const Place& place);
/// Its round handle, `sliderHandleSize` across, stands half out past either end of the place.
constexpr float sliderHandleSize = 36.0f;
Slider& AddSlider(SceneObject& parent, std::string name, const Place& place);
Slider& AddProgressBar(SceneObject& parent, std::string name, const Place& place);
NumberField& AddNumberField(SceneObject& parent, std::string name, const Place& place);
Dropdown& AddDropdown(SceneObject& parent, std::string name, const Place& place, std::vector<std::string> options);

/// Fill its `content`, and give that the height that it needs.
ScrollView& AddScrollView(SceneObject& parent, std::string name, const Place& place);

/// Dims the screen and takes its clicks. Returns the panel, which has a heading.
SceneObject& AddDialog(SceneObject& parent, std::string headingPhrase, const Place& place);

} // namespace vorrel::ui
