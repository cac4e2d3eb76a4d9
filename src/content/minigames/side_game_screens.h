#pragma once

#include "content/screens/place.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "game/ui/menus/selectable_button_parent.h"

namespace vorrel {

namespace ui {

constexpr Vec2 menuButtonSize{440, 72};

/// A panel of pages to read before a side game, with a hint on how to turn them. The pages are hidden.
struct Description {
    Ref<SceneObject> panel;
    std::vector<Ref<SceneObject>> pages;
};
Description AddDescription(SceneObject& canvas, std::string titlePhrase, const std::vector<std::string>& pagePhrases);

/// A menu button's words and what it does.
using MenuChoice = std::pair<std::string, std::function<void()>>;

/// The side game's pause menu on its own manager: back to the game, the game's own choices, or back to the park.
void AddSideGamePauseMenu(Scene& scene, SceneObject& canvas, const std::vector<MenuChoice>& choices = {});

/// A small button in the top right corner for the mouse and the finger, shown while `whenAllowed` says that it may
/// open the menu.
void AddPauseButton(SceneObject& canvas, std::function<bool()> whenAllowed);

/// A heading in large type over the scene, hidden.
SceneObject& AddBanner(SceneObject& canvas, std::string phrase, const Place& place, const Color& color);

} // namespace ui

} // namespace vorrel
