/*
 * Builds the list of clips that the game looks up by SoundIndex. SoundList creates a Slots, passes
 * it through four functions that each fill the indices of one theme, and keeps the finished vector
 * for good. Nearly all the recipes are written here as sums of shared ingredients; the police
 * whistle and siren are taken from their own functions. In each recipe the delays say when a layer
 * enters, and the length given to Fill has to cover the last one, with some room for any reverb.
 */
#include "content/sounds/sound_list.h"

#include "content/sounds/ingredients.h"
#include "content/sounds/police_sounds.h"
#include "engine/base/enum_names.h"
#include "game/audio/sound_index.h"

namespace vorrel::sounds {
namespace {

using enum SoundIndex;

// Collects the clips while the list is being built; the position of a clip is the value of its
// SoundIndex.
struct Slots {
    // Sized in advance, because Fill assigns by index and never grows the vector. An index that
    // nobody fills keeps a default-constructed pointer.
    std::vector<AudioClipPtr> clips{soundIndexCount};

    // The clip is named after its enumerator, so renaming one renames its clip. Filling an index
    // twice replaces the earlier clip.
    void Fill(SoundIndex index, float seconds, Loudness loudness, Recipe recipe)
    {
        clips[std::size_t(index)] = MakeSound(std::string(EnumName(index)), seconds, loudness, std::move(recipe));
    }
};

/// Menus, tutorial and rewards: bright and in tune with one another.
void FillInterfaceSounds(Slots& slots)
{
    // 1047 Hz is two octaves above middle C, the same as note 24 in a Tune, which keeps the click
    // in tune with the melodies below.
    slots.Fill(MenuSelect, 0.14f, Loudness::Soft, [] { return Chime(0.13f, 1047) + Knock(700) * 0.5f; });
    slots.Fill(PlayerDeath, 2.4f, Loudness::Normal, [] {
        // Horn notes start every 0.24 s, and the saw enters at 0.96 s, where a fifth note would
        // be. It begins at 196 Hz, below the last note's 233 Hz, so the fall goes on. The thump
        // comes at 1.8 s, just before the saw ends.
        return (Tune(Horn, {7, 3, 0, -2}, 0.24f, 0.22f) +
                Saw(0.9f, Contour{196, 196, 185, 130}.Vibrato(6, 0.03f))
                    .LowPass({1300, 300}, 2)
                    .Held(0.03f, 0.4f)
                    .After(0.96f) +
                Thump(0.4f, 130).After(1.8f))
            .Reverb(0.8f);
    });
    slots.Fill(TutorialStep, 0.7f, Loudness::Normal, [] { return Tune(Chime, {19, 24, 28}, 0.07f, 0.5f); });
    slots.Fill(Fanfare, 1.7f, Loudness::Normal, [] {
        // Four quick notes run up to 0.45 s. At 0.48 s a horn chord, made with a step of 0, and
        // fast chimes come in together. Both are over by 1.28 s, which leaves the rest of the clip
        // to the reverb.
        return (Tune(Horn, {7, 9, 11, 14}, 0.11f, 0.12f) + Tune(Horn, {0, 7, 12, 16}, 0, 0.8f).After(0.48f) * 0.5f +
                Tune(Chime, {24, 28, 31, 36}, 0.06f, 0.6f).After(0.48f) * 0.3f)
            .Reverb(0.9f);
    });
    // 1760 Hz is note 33 of a Tune.
    slots.Fill(LockOn, 0.2f, Loudness::Soft, [] { return Bleep(0.06f, 1760).Repeated(2, 0.09f); });
    slots.Fill(KeyGet, 0.8f, Loudness::Normal, [] {
        return Clang(0.15f, 2300).Repeated(3, 0.05f, 0.7f) + Tune(Chime, {21, 26, 30, 33}, 0.06f, 0.5f).After(0.1f);
    });
    slots.Fill(Unlock, 1.3f, Loudness::Normal, [] {
        // The second knock and the clang strike together at 0.1 s. The last of the six chimes
        // starts at 0.525 s and ends at 1.225 s.
        return Knock(900) + Knock(560).After(0.1f) + Clang(0.2f, 800).After(0.1f) +
               Tune(Chime, {14, 18, 21, 25, 26, 30}, 0.055f, 0.7f).After(0.25f) * 0.6f;
    });
    slots.Fill(SwitchDown, 0.45f, Loudness::Soft, [] {
        return Knock(320) + Saw(0.42f, {110, 70}).LowPass(700, 3).Tremolo(28, 0.7f).Held(0.03f, 0.15f) * 0.5f;
    });
    slots.Fill(SwitchPressed, 0.8f, Loudness::Normal, [] {
        return Thump(0.2f, 200) + Knock(450) + Tune(Chime, {17, 24}, 0.12f, 0.55f).After(0.08f) * 0.7f;
    });
}

/// What the player does with hooves and hands.
void FillPlayerSounds(Slots& slots)
{
    slots.Fill(BecomeHuman, 0.9f, Loudness::Normal, [] {
        // The rising tone lasts 0.4 s, and the smack and chimes break in at 0.36 s, so the change
        // has no gap before it.
        return Modulated(0.4f, Contour{180, 300, 900}.Vibrato(22, 0.12f), 2, {2, 0.5f}).Held(0.05f, 0.08f) * 0.6f +
               (Smack(0.2f, 1200) * 0.6f + Tune(Chime, {24, 31, 34}, 0.04f, 0.4f) * 0.6f).After(0.36f);
    });
    slots.Fill(Jump, 0.25f, Loudness::Soft, [] {
        return Modulated(0.24f, {220, 420, 560, 620}, 1, {1.8f, 0.3f}).Struck(2);
    });
    slots.Fill(Swing, 0.25f, Loudness::Soft, [] { return Whoosh(0.24f, {400, 1700, 500}); });
    slots.Fill(Gesture, 0.4f, Loudness::Normal, [] {
        // Two whistles with a rest of 0.02 s between them.
        return Sine(0.12f, {500, 1000}).Held() +
               Sine(0.22f, Contour{700, 1400, 1250}.Vibrato(14, 0.03f)).Held(0.01f, 0.12f).After(0.14f);
    });
    slots.Fill(Unequip, 0.3f, Loudness::Soft, [] {
        // These notes fall, 16 to 9, while those of Equip rise, so the two can be told apart by
        // ear.
        return Sine(0.07f, {300, 1100}).Struck(1) + Tune(Bleep, {16, 9}, 0.08f, 0.12f).After(0.06f) * 0.5f;
    });
    slots.Fill(Equip, 0.55f, Loudness::Normal, [] {
        return Smack(0.04f, 3000).Repeated(2, 0.07f) + Clang(0.14f, 620).After(0.07f) +
               Tune(Bleep, {12, 19, 24}, 0.07f, 0.2f).After(0.15f) * 0.5f;
    });
    slots.Fill(Grab, 0.2f, Loudness::Soft, [] { return Smack(0.07f, 1100) + Sine(0.14f, {190, 380}).Struck(2); });
    slots.Fill(Respawn, 1.1f, Loudness::Normal, [] {
        // The tone sinks until 0.6 s and the chimes pick up at 0.58 s, before it is gone.
        return Sine(0.6f, Contour{1700, 1200, 400}.Vibrato(9, 0.02f)).Held(0.05f, 0.1f) * 0.6f +
               Tune(Chime, {12, 19}, 0.08f, 0.4f).After(0.58f);
    });
    slots.Fill(KatanaGrab, 1.0f, Loudness::Normal, [] {
        return Whoosh(0.22f, {2500, 7000}) * 0.4f + Clang(0.8f, 2100).After(0.15f);
    });
    slots.Fill(LightsaberGrab, 0.9f, Loudness::Normal, [] {
        // The equal points at the end hold the hum at 110 Hz, which is also where LightsaberSwing
        // starts, so the two sound like one blade.
        return Smack(0.12f, 4000) * 0.4f + Buzz(0.88f, {45, 150, 118, 110, 110, 110}).Held(0.02f, 0.4f);
    });
    slots.Fill(LightsaberSwing, 0.45f, Loudness::Normal, [] {
        return Buzz(0.44f, {110, 175, 125, 90}).Held(0.14f, 0.26f) + Whoosh(0.35f, {600, 2200, 700}) * 0.4f;
    });
    slots.Fill(HumanAttack, 0.35f, Loudness::Normal, [] {
        return Whoosh(0.17f, {1200, 4500, 1800}) + Clang(0.25f, 3100).After(0.08f) * 0.15f;
    });
    slots.Fill(TimeTravel, 3.8f, Loudness::Loud, [] {
        // Buzz and wind build up for over two seconds; the thump and the falling chimes arrive at
        // 2.35 s, just before the buzz stops at 2.4 s. The last chime ends at 3.47 s. The reverb
        // is applied to the whole sum, so all the layers share one room.
        return (Buzz(2.4f, {60, 90, 170, 380, 900}).Tremolo({3, 8, 26}, 0.7f).Held(0.6f, 0.1f) * 0.6f +
                Whoosh(2.8f, {200, 900, 5000}) * 0.5f +
                (Thump(0.9f, 140) + Tune(Chime, {36, 31, 26, 21, 16}, 0.08f, 0.8f) * 0.4f).After(2.35f))
            .Reverb(1.2f);
    });
}

/// Big creatures and their machinery.
void FillBossSounds(Slots& slots)
{
    slots.Fill(Impulse, 1.1f, Loudness::Loud, [] {
        // A low-pass that sinks to 90 Hz takes away most of the noise's level, hence the gain of
        // 5.
        return Thump(0.7f, 120) + Noise(1.05f).LowPass({700, 160, 90}).Tremolo(13, 0.6f).Struck(2.5f) * 5.0f;
    });
    slots.Fill(Launch, 1.0f, Loudness::Normal, [] {
        return Thump(0.15f, 260) + Whoosh(0.95f, {500, 1500, 3200}) * 0.8f +
               Saw(0.8f, {150, 800}).LowPass(1800).Struck(2) * 0.4f;
    });
    slots.Fill(SpineReturn, 0.8f, Loudness::Normal, [] {
        // The saw slides down for 0.55 s, and the impact at 0.53 s cuts in on its end.
        return Saw(0.55f, {700, 130}).LowPass(1500, 2).Tremolo({34, 16}).Held() * 0.7f +
               (Thump(0.22f, 190) + Knock(300)).After(0.53f);
    });
    slots.Fill(BossFoot, 0.9f, Loudness::Loud,
               [] { return Thump(0.6f, 150) + Smack(0.2f, 700) + Rubble(0.8f, 900).After(0.05f) * 0.5f; });
    slots.Fill(BossArmSwitch, 0.8f, Loudness::Normal, [] {
        return Clang(0.35f, 240) + Thump(0.2f, 170) + Tune(Bleep, {18, 12, 6}, 0.12f, 0.14f).After(0.25f) * 0.6f;
    });
    slots.Fill(BossPartBroken, 1.3f, Loudness::Loud, [] {
        // Three layers of different ends: the blast at 0.9 s, the clang at 1.0 s and the delayed
        // buzz at 1.1 s.
        return Blast(0.9f) + Clang(1.0f, 310) + Buzz(0.9f, {520, 200, 60}).Struck(1.5f).After(0.2f) * 0.5f;
    });
    slots.Fill(RhinoOpen, 0.9f, Loudness::Normal, [] {
        return Sine(0.06f, {250, 950}).Struck(0.5f) + Knock(520).After(0.04f) +
               Modulated(0.7f, Contour{260, 390, 400}.Vibrato(13, 0.13f), 1, 1.2f).Struck(3).After(0.13f) * 0.7f;
    });
    slots.Fill(SheepSummon, 1.4f, Loudness::Normal, [] {
        // The third short note ends at 0.39 s, exactly where the chord of 9 and 14 begins. The
        // tremolo is on the chord alone.
        return (Tune(Horn, {2, 9, 2}, 0.13f, 0.13f) + Tune(Horn, {9, 14}, 0, 0.6f).After(0.39f).Tremolo(9, 0.5f) * 0.6f)
            .Reverb(0.9f);
    });
}

/// The town, and what happens to it.
void FillStreetSounds(Slots& slots)
{
    slots.Fill(Fragment, 1.1f, Loudness::Normal, [] {
        // The two rows of knocks are spaced 0.19 and 0.13 s apart, so they do not fall into one
        // beat: 0.13, 0.32, 0.51 against 0.3, 0.43, 0.56, 0.69 s.
        return Thump(0.25f, 170) * 0.8f + Smack(0.14f, 1700) * 0.7f + Rubble(1.05f, 1800) +
               (Knock(410).Repeated(3, 0.19f, 0.6f).After(0.13f) + Knock(630).Repeated(4, 0.13f, 0.6f).After(0.3f)) *
                   0.35f;
    });
    slots.Fill(HamsterWheel, 1.6f, Loudness::Normal, [] {
        // The tremolo quickens from 5 to 30, as a wheel gathering speed, with three squeaks from
        // 0.2 s on.
        return Clang(0.6f, 380) +
               Modulated(1.5f, {520, 440}, 2.76f, 1.5f).Tremolo({5, 9, 30}).Held(0.05f, 0.5f) * 0.3f +
               Sine(0.09f, {2300, 3200, 2600}).Held().Repeated(3, 0.13f).After(0.2f) * 0.3f;
    });
    // These two reuse the clips of the police functions and bypass Fill, so they carry the names
    // given there and not those of their enumerators.
    slots.clips[std::size_t(Whistle)] = PoliceWhistle();
    slots.clips[std::size_t(Siren)] = PoliceSiren();
    slots.Fill(Stomp, 0.4f, Loudness::Normal, [] { return Thump(0.35f, 160) + Smack(0.1f, 600); });
    slots.Fill(Bite, 0.3f, Loudness::Normal, [] {
        // The jaws shut at 0.08 s, while the short whoosh is still running; the knocks are 25 ms
        // apart.
        return Whoosh(0.1f, {500, 1400}) * 0.4f +
               (Knock(800) + Knock(1150).After(0.025f) + Rubble(0.18f, 2600) * 0.6f).After(0.08f);
    });
    slots.Fill(Splash, 0.9f, Loudness::Normal, [] {
        return Sine(0.12f, {180, 520}).Struck(2) * 0.7f +
               Noise(0.8f).BandPass({1200, 3200, 2000}, 0.9f).Struck() * 1.6f +
               Crackle(0.85f, 30).BandPass({900, 2200}, 25).Struck(1) * 8.0f;
    });
    // Notes of 0.27 s every 0.28 s leave only a sliver between them. The last ends at 1.11 s.
    slots.Fill(Alarm, 1.3f, Loudness::Normal, [] { return Tune(Bleep, {19, 13, 19, 13}, 0.28f, 0.27f).Reverb(0.4f); });
}

} // namespace

const std::vector<AudioClipPtr>& SoundList()
{
    // The lambda runs once, on the first call, which therefore bears the cost of making every
    // clip. The four functions write to different indices, so their order does not matter.
    static const std::vector<AudioClipPtr> list = [] {
        Slots slots;
        FillInterfaceSounds(slots);
        FillPlayerSounds(slots);
        FillBossSounds(slots);
        FillStreetSounds(slots);
        return slots.clips;
    }();
    return list;
}

} // namespace vorrel::sounds
