#pragma once

#include "game/audio/bgm.h"

namespace vorrel::sounds {

/// Reads and checks every score. Each clip is named as its field is.
BGM LoadPieces();

} // namespace vorrel::sounds
