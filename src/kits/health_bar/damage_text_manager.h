#pragma once

#include "engine/scene/scene_object.h"

#include <map>

namespace vorrel {

class Text;

/// Texts that pop up at a point of the world, rise and fade. It belongs on a canvas. A new text starts clear of those
/// on screen, beside or a line above them, and each drifts out by its lane as it rises, so that quick hits stay
/// readable.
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
    struct Shown {
        Ref<SceneObject> root;
        Vec2 startPixels;       ///< Where it first stands, for texts added in the frame that is not yet drawn.
        Vec2 movePixels;        ///< Its whole rise on the screen.
        float bornAt = 0.0f;    ///< Game seconds.
        std::int64_t frame = 0; ///< When it was added.
    };

    struct Start {
        Vec2 offset; ///< Canvas units from its usual start.
        int lane = 0;
        Vec2 pixels;
        Vec2 movePixels;
    };

    /// The first spot from which a text of this rise keeps clear of every other text's path.
    Start FreeStart(const Vec3& point, const Text& label, float height) const;

    std::vector<Shown> shown;
    int addedCount = 0;
};

} // namespace vorrel
