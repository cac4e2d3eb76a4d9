#pragma once

#include "content/models/city/structure.h"

/// What furnishes the central square.
namespace vorrel::models {

Structure Fountain(); ///< 9 m across.

/// A raised stage, 14 m by 6, with stairs at its front and a ramp at each end.
Structure Terrace();
constexpr float terraceHeight = 1.2f;

Structure Bandstand();

/// The booth where enemies are ordered.
Structure EditorKiosk();

/// A round step that shows something off.
Structure Plinth(float radius, float height, const Color& top);

/// A slim stand with a cushion on top, `height` tall, for a thing shown on a plinth. Nothing collides with it, so that
/// what it shows can lie and be taken as it would on the bare plinth.
Structure DisplayStand(float height);

Structure MarketStall(const Color& stripe);
Structure CafeTable();
Structure FlagPole();

/// Two poles 16 m apart with a string of pennants between them.
Structure Bunting();

} // namespace vorrel::models
