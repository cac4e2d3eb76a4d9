#pragma once

#include "engine/math/color.h"
#include "game/ui/credits/credit_scroller2.h"

#include <vector>

namespace vorrel::ui {

/// An end button of a credits roll: its words, and the scene that it loads.
struct CreditsChoice {
    const char* phrase;
    const char* scene;
};

/// The roll of names over the whole canvas, with a button for each choice and one that speeds it up; the roll waits for
/// its StartCredit outside the scene "Credits". `shiftLeft` moves the
/// roll and its thanks left of the centre, in pixels of the reference screen, so that no name passes under the end
/// buttons on the right. A backdrop that is not clear goes behind the names, for a busy picture behind them.
CreditScroller2& AddCreditsRoll(SceneObject& canvas, const std::vector<CreditsChoice>& choices, float shiftLeft = 0.0f,
                               const Color& backdrop = Color::Clear());

} // namespace vorrel::ui
