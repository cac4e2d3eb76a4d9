#pragma once

#include "engine/render/texture.h"

/// The pictures of the touch controls: a white sign on a dark disc, or on an orange one while pressed.
namespace vorrel::touch_icons {

enum class Sign {
    Jump,
    GetUp, ///< Jumping out of the ragdoll.
    Attack,
    Neck,
    NeckBread,
    Dash,
    DashRobo,
    Grab,
    Ride,
    Gun,
    Go,
    Bread,
    Treasure,
    Key,
    Left,
    Up,
    Right,
    Pause,
};

TexturePtr Button(Sign sign, bool isPressed);

/// The stick's ring and knob.
TexturePtr StickRing();
TexturePtr StickKnob();

} // namespace vorrel::touch_icons
