#pragma once

#include "engine/scene/component.h"

#include <string>

namespace vorrel {

/// The one way from scene to scene: it quiets the game and hands over to the loading scene.
class SceneChanger : public Component {
public:
    static constexpr const char* overlayPath = "Prefabs/Load Canvas";

    /// Ignored while another change is under way.
    static void Load(const std::string& sceneName);
    static void Reload();

    // For binding to buttons.
    /// Named by the design; nothing in the game calls it yet.
    void Load_ForEvent(const std::string& sceneName) { Load(sceneName); }
    /// Named by the design; nothing in the game calls it yet.
    void Reload_ForEvent() { Reload(); }
};

} // namespace vorrel
