#pragma once

#include "engine/math/color.h"
#include "game/ui/credits/credit_scroller2.h"

namespace vorrel::ui {

/// The roll of names over the whole canvas, with its end buttons: faster, and back to the title. A backdrop that is
/// not clear goes behind the names, for a busy picture behind them.
CreditScroller2& AddCreditsRoll(SceneObject& canvas, const Color& backdrop = Color::Clear());

} // namespace vorrel::ui
