#pragma once

#include "engine/scene/scene.h"
#include "game/ui/menus/settings_gui_manager.h"

namespace vorrel::ui {

/// The settings panel with a row for every setting that the game applies, on a canvas of its own over `canvas`.
SettingsGUIManager& AddSettingsPanel(SceneObject& canvas);

} // namespace vorrel::ui
