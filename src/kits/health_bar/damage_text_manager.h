#pragma once

#include "engine/scene/scene_object.h"

#include <map>

namespace vorrel {

/// Texts that pop up at a point of the world, rise and fade. It belongs on a canvas.
class DamageTextManager : public Component {
public:
    /// By name. Each makes an object with a ScreenFollower, and a child of that with the Text.
    std::map<std::string, Template, std::less<>> styles;

    float lifetime = 0.8f; ///< Seconds of game time.
    float rise = 70.0f;    ///< In canvas units.
    int mostTexts = 32;    ///< One more takes the oldest away.

    /// An unknown style shows nothing.
    void Add(std::string text, const SceneObject& at, std::string_view style);

private:
    std::vector<Ref<SceneObject>> shown;
    int addedCount = 0;
};

} // namespace vorrel
