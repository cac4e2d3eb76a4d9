#pragma once

#include "kits/synth/signal.h"

/// Raw material at about full scale. It starts and stops abruptly, so give it an envelope.
namespace vorrel::synth {

Signal Sine(float seconds, const Contour& pitch);
Signal Saw(float seconds, const Contour& pitch);
Signal Square(float seconds, const Contour& pitch);

/// A sine bent by a second one at `ratio` times its pitch. Whole ratios sound like reeds and brass, others like
/// bells and metal; `depth`, from 0 to about 8, is the brightness.
Signal Modulated(float seconds, const Contour& pitch, float ratio, const Contour& depth);

/// White. The same length always gives the same noise.
Signal Noise(float seconds);

/// Scattered ticks, `rate` a second: filtered, they are rubble, sparks or drops.
Signal Crackle(float seconds, const Contour& rate);

} // namespace vorrel::synth
