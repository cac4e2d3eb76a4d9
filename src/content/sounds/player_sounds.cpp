/*
 * Makes the deer's own sounds from the shared ingredients and, for its bleats, from a Throat. Each
 * public function keeps its clips in a function-local static, so they are made on the first call
 * and later calls return a reference to the same ones. The recipes are sums of layers whose delays
 * and lengths are chosen to end within the length given to MakeSound, so the two have to be
 * changed together.
 */
#include "content/sounds/player_sounds.h"

#include "content/sounds/ingredients.h"
#include "kits/synth/throat.h"

namespace vorrel::sounds {
namespace {

constexpr float beat = 0.36f; // Of the sprint drums, in seconds.

AudioClipPtr Hoofbeat(float pitch)
{
    // Only the knock follows the pitch; the thump under it stays at 190 Hz, so the four steps
    // differ in their click and share their weight.
    return MakeSound("DeerFootstep", 0.1f, Loudness::Faint, [=] { return Knock(pitch) + Thump(0.07f, 190) * 0.5f; });
}

AudioClipPtr Bleat(float seconds, const Contour& pitch)
{
    return MakeSound("DeerHurt", seconds, Loudness::Normal, [=] {
        // The cry lasts as long as the clip, so a bleat has one length to change.
        return Throat{.size = 0.75f, .breath = 0.2f, .growl = 0.15f}.Cry(seconds, pitch.Vibrato(11, 0.03f),
                                                                         {ee, eh, uh});
    });
}

Signal DrumBar()
{
    const Signal big = Thump(0.4f, 170) + Smack(0.05f, 900) * 0.5f;
    const Signal small = Thump(0.16f, 330) * 0.5f + Smack(0.04f, 1800) * 0.25f;
    // Big drums fall on all four beats. Small ones come in pairs 0.09 s apart from the middle of
    // each beat, at 0.18 and 0.27 s in the first. The wooden knocks mark beats two and four, at
    // 0.36 and 1.08 s.
    return big.Repeated(4, beat) + small.Repeated(2, beat / 4).Repeated(4, beat).After(beat / 2) +
           Knock(1100).Repeated(2, 2 * beat).After(beat) * 0.5f;
}

} // namespace

const std::vector<AudioClipPtr>& DeerFootsteps()
{
    // High and low alternate, so steps taken in turn do not climb or fall steadily.
    static const std::vector<AudioClipPtr> clips{Hoofbeat(620), Hoofbeat(520), Hoofbeat(690), Hoofbeat(470)};
    return clips;
}

const AudioClipPtr& DeerJump()
{
    static const AudioClipPtr clip = MakeSound("DeerJump", 0.3f, Loudness::Soft, [] {
        return Knock(480) * 0.6f + Sine(0.26f, Contour{170, 330, 430}.Vibrato(24, 0.06f)).Driven(1.5f).Struck(2) +
               Whoosh(0.28f, {500, 1500}) * 0.3f;
    });
    return clip;
}

const AudioClipPtr& DeerLanding()
{
    static const AudioClipPtr clip = MakeSound("DeerLanding", 0.25f, Loudness::Soft, [] {
        // The second knock comes 45 ms after the first, which makes a double tap and not a single
        // hit.
        return Thump(0.2f, 170) + Knock(430) * 0.7f + Knock(540).After(0.045f) * 0.6f + Smack(0.14f, 800) * 0.3f;
    });
    return clip;
}

const AudioClipPtr& NeckStretch()
{
    static const AudioClipPtr clip = MakeSound("NeckStretch", 0.55f, Loudness::Normal, [] {
        // The sine's points are twice the saw's, 190 over 95 up to 1000 over 500, so it stays
        // about an octave above. Change both contours together.
        return Saw(0.54f, Contour{95, 210, 340, 440, 500}.Vibrato(27, 0.06f))
                   .BandPass({450, 1300, 2100}, 3)
                   .Held(0.02f, 0.25f) +
               Sine(0.5f, {190, 420, 680, 880, 1000}).Held(0.02f, 0.25f) * 0.2f + Whoosh(0.45f, {600, 2600}) * 0.15f;
    });
    return clip;
}

const AudioClipPtr& SwingWindLoop()
{
    // Two bands of noise that swell against each other, so that the loop does not sound like a hiss at rest.
    static const AudioClipPtr clip = MakeLoop("SwingWindLoop", 2.4f, Loudness::Normal, [] {
        // Each contour ends on the frequency it began with, 380 and 1300 Hz, so the filters do not
        // jump where the loop restarts.
        return Noise(2.4f).BandPass({380, 520, 430, 600, 380}, 1.6f) * 0.8f +
               Noise(2.4f).BandPass({1300, 1000, 1500, 1150, 1300}, 2.2f) * 0.35f;
    });
    return clip;
}

const AudioClipPtr& SwingSwoosh()
{
    static const AudioClipPtr clip = MakeSound("SwingSwoosh", 0.5f, Loudness::Normal, [] {
        return Whoosh(0.48f, {350, 1900, 700}) * 0.8f + Whoosh(0.3f, {1200, 3200}).After(0.05f) * 0.25f;
    });
    return clip;
}

const std::vector<AudioClipPtr>& DeerHurtVoices()
{
    static const std::vector<AudioClipPtr> clips{Bleat(0.3f, {520, 680, 430}), Bleat(0.4f, {600, 640, 560, 380}),
                                                 Bleat(0.24f, {460, 740, 560})};
    return clips;
}

const AudioClipPtr& Coin()
{
    static const AudioClipPtr clip = MakeSound("Coin", 0.45f, Loudness::Soft, [] {
        // The last of the three notes starts at 0.08 s and ends at 0.43 s, just inside the clip.
        return Clang(0.1f, 2900) * 0.5f + Tune(Chime, {26, 30, 35}, 0.04f, 0.35f);
    });
    return clip;
}

const AudioClipPtr& BeamCharged()
{
    static const AudioClipPtr clip = MakeSound("BeamCharged", 0.32f, Loudness::Soft, [] {
        return Tune(Chime, {31, 38}, 0.08f, 0.22f) + Whoosh(0.12f, {1800, 4200}) * 0.15f;
    });
    return clip;
}

const AudioClipPtr& SprintDrumLoop()
{
    // DrumBar is written for exactly four beats, so this length of 1.44 s and its repeat counts
    // must agree.
    static const AudioClipPtr clip = MakeLoop("SprintDrumLoop", 4 * beat, Loudness::Normal, DrumBar);
    return clip;
}

} // namespace vorrel::sounds
