#pragma once

#include "engine/math/color.h"
#include "game/ui/credits/credit_scroller2.h"

namespace vorrel::ui {

/// The roll of names over the whole canvas, with its end buttons: faster, and back to the title. `shiftLeft` moves the
/// roll and its thanks left of the centre, in pixels of the reference screen, so that no name passes under the end
/// buttons on the right. A backdrop that is not clear goes behind the names, for a busy picture behind them.
CreditScroller2& AddCreditsRoll(SceneObject& canvas, float shiftLeft, const Color& backdrop = Color::Clear());

} // namespace vorrel::ui
