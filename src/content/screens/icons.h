#pragma once

#include "engine/render/texture.h"

/// The interface's drawn pictures, square and shared. Those without colours of their own are white, to be tinted.
namespace vorrel::icons {

TexturePtr Tick();
TexturePtr Plus();
TexturePtr Minus();
TexturePtr ChevronDown();

TexturePtr Heart();
TexturePtr Clock();
TexturePtr PoliceCap();
TexturePtr Coin();
TexturePtr Warning();
TexturePtr Magnifier();
TexturePtr Star();
TexturePtr Flame(); ///< A burning house on the map.

/// It points up.
TexturePtr MapMarker();

/// The neck's aim mark: with something in reach, and without.
TexturePtr TargetOn();
TexturePtr TargetOff();
TexturePtr AimDot();

TexturePtr Sight();
TexturePtr Ring();

/// Four face buttons of a pad, with the top one lit.
TexturePtr PadTopButton();

} // namespace vorrel::icons
