#pragma once

#include "kits/synth/signal.h"

namespace vorrel::synth {

/// A shape of the mouth, as its first three resonances in an adult man.
struct Vowel {
    float first, second, third;
};

constexpr Vowel ah{740, 1150, 2500};
constexpr Vowel eh{600, 1800, 2550};
constexpr Vowel ee{290, 2250, 3000};
constexpr Vowel oh{480, 820, 2500};
constexpr Vowel oo{310, 750, 2300};
constexpr Vowel uh{600, 1250, 2450};
constexpr Vowel mm{240, 500, 1100};

/// The build of a creature's voice.
struct Throat {
    float size = 1.0f;   ///< 1 is a man, 0.5 a rabbit, 1.6 a bull.
    float breath = 0.1f; ///< 0..1.
    float growl = 0.0f;  ///< 0..1.

    /// One call that glides through the vowels. It has its envelope already.
    Signal Cry(float seconds, const Contour& pitch, std::initializer_list<Vowel> vowels) const;
};

} // namespace vorrel::synth
