#pragma once

#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace vorrel {

enum class FillMethod {
    Rightwards,
    Upwards,
    Clockwise, ///< From twelve o'clock. It ignores the corner size.
};

/// A picture, or a plain colour, stretched over its rectangle.
class Image : public Graphic {
public:
    TexturePtr sprite;

    /// Above 0 the sprite is sliced in nine: its quarters become corners of this size in canvas units, and its middle
    /// lines stretch between them. So a disc makes a rounded box.
    float cornerSize = 0.0f;

    FillMethod fillMethod = FillMethod::Rightwards;
    float fillAmount = 1.0f; ///< The part of it that shows, 0..1.

    void Draw(OverlayPen& pen) override;

private:
    void DrawSlices(OverlayPen& pen) const;
    void DrawSector(OverlayPen& pen) const;
};

} // namespace vorrel
