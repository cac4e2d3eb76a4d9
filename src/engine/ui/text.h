#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace vorrel {

struct TextLayout;

/// Words in its rectangle, in any of the game's scripts. Changing them costs nothing until they are drawn.
class Text : public Graphic {
public:
    std::string text;   ///< UTF-8. A line feed starts a new line.
    std::string phrase; ///< A key for `Phrase`; when set, those words are shown in place of `text`.

    float fontSize = 28.0f; ///< In canvas units.
    Vec2 alignment = anchor::centre;
    bool wraps = false;
    bool shrinksToFit = true;
    float outlineWidth = 0.0f; ///< As a part of the font size; about 0.1.
    Color outlineColor = Color::Black();

    const std::string& Shown() const;

    void Draw(OverlayPen& pen) override;

private:
    std::shared_ptr<const TextLayout> layout;
};

} // namespace vorrel
