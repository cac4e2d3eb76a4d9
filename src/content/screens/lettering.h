#pragma once

#include "engine/render/texture.h"

namespace vorrel::ui {

/// The game's name with antlers on its V, 3 wide to 1 high.
TexturePtr Logo();

/// One of E, D, C, B, A and S, square: white with a dark edge, so that a tint colours only its face.
TexturePtr LevelLetter(char letter);

} // namespace vorrel::ui
