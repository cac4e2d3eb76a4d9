#pragma once

#include "kits/synth/oscillators.h"
#include "kits/synth/sound.h"

/// The layers that the game's sounds share, so that they belong to one toy town.
namespace vorrel::sounds {

using namespace synth;

/// A soft, deep knock that starts at that pitch.
Signal Thump(float seconds, float pitch);

/// Hollow wood.
Signal Knock(float pitch);

/// The sharp front of a blow, centred on that frequency.
Signal Smack(float seconds, float brightness);

/// Air rushing past.
Signal Whoosh(float seconds, const Contour& brightness);

/// Struck sheet metal.
Signal Clang(float seconds, float pitch);

/// Pieces raining down and settling.
Signal Rubble(float seconds, float brightness);

/// An explosion; the longer, the deeper.
Signal Blast(float seconds);

/// An electric buzz.
Signal Buzz(float seconds, const Contour& pitch);

/// Instruments for Tune.
Signal Chime(float seconds, float pitch);
Signal Bleep(float seconds, float pitch);
Signal Horn(float seconds, float pitch);

/// Notes, in semitones from middle C, one every `step` seconds and each lasting `seconds`.
Signal Tune(Signal (*instrument)(float, float), std::initializer_list<int> notes, float step, float seconds);

} // namespace vorrel::sounds
