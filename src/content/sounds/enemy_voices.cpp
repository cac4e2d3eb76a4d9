/*
 * Gives each kind of enemy its set of hurt and dying clips, made from one cry per creature. A cry
 * is a function from length and pitch contour to a signal, and the `speeches` table pairs it with
 * a usual pitch and two lengths. MakeVoices plays that cry along five fixed melodies to get the
 * clips. EnemyVoices does this for the whole table on its first call and afterwards only indexes
 * the result.
 */
#include "content/sounds/enemy_voices.h"

#include "content/sounds/ingredients.h"
#include "engine/base/enum_names.h"
#include "kits/synth/throat.h"

namespace vorrel::sounds {
namespace {

using Call = Signal (*)(float seconds, const Contour& pitch);

/// A creature's cry at its usual pitch, and how long it lasts when it is hurt and when it dies.
struct Speech {
    // A plain function pointer, so a cry cannot carry settings of its own; whatever varies must
    // come in through the length and the pitch.
    Call call;
    // The melodies are multiples of this figure, so 1.0 in a melody is the creature's usual pitch.
    float pitch;
    float hurtSeconds;
    float dyingSeconds;
};

/// Every creature says the same things, each in its own cry: pain jumps and drops, dying sinks away.
Voices MakeVoices(std::string_view creature, const Speech& speech)
{
    // Turns a melody of multiples into real pitches. For the sheep, with a pitch of 330, the hurt
    // melody starts at 0.9 * 330 = 297 and peaks at 1.15 * 330 = 379.5.
    const auto say = [&](std::string_view what, float seconds, const Contour& melody) {
        // The recipe captures by value, which copies the speech, the length and the melody. It
        // therefore stays valid even if it is run after the melody, a temporary, is gone.
        return MakeSound(fmt::format("{} {}", creature, what), seconds, Loudness::Normal,
                         [=] { return speech.call(seconds, melody.Times(speech.pitch)); });
    };
    // The variants scale the two base lengths: with hurtSeconds at 0.45 the startled cry lasts
    // 0.36 seconds and the winded one about 0.52.
    return {.damaged = {say("hurt", speech.hurtSeconds, {0.9f, 1.15f, 1.05f, 0.85f}),
                        say("startled", 0.8f * speech.hurtSeconds, {1.0f, 1.3f, 1.25f}),
                        say("winded", 1.15f * speech.hurtSeconds, {1.1f, 0.95f, 0.8f})},
            .dead = {say("dying", speech.dyingSeconds, {1.0f, 1.3f, 1.2f, 1.0f, 0.75f, 0.5f}),
                     say("fainting", 0.85f * speech.dyingSeconds, {1.35f, 1.1f, 1.15f, 0.8f, 0.6f})}};
}

Signal Baa(float seconds, const Contour& pitch)
{
    // Vibrato and tremolo run at the same rate of 10, so pitch and loudness shake together as one
    // bleat.
    return Throat{.size = 0.8f, .breath = 0.15f}
        .Cry(seconds, pitch.Vibrato(10, 0.04f), {mm, eh, eh, ah, eh})
        .Tremolo(10, 0.6f);
}

/// A two-tone horn with a loose bonnet.
Signal Honk(float seconds, const Contour& pitch)
{
    // The second horn sounds 1.26 times higher, about a major third: 360 is joined by 453.6. The
    // clang keeps its length of 0.25 seconds however long the honk lasts.
    return (Square(seconds, pitch) + Saw(seconds, pitch.Times(1.26f))).BandPass(1100, 1.2f).Held() +
           Clang(0.25f, 330) * 0.8f;
}

Signal Squeak(float seconds, const Contour& pitch)
{
    return Throat{.size = 0.5f}.Cry(seconds, pitch.Vibrato(17, 0.05f), {ee, eh, ee});
}

Signal Moo(float seconds, const Contour& pitch)
{
    return Throat{.size = 1.15f, .breath = 0.05f, .growl = 0.15f}.Cry(seconds, pitch, {mm, oo, oh, oh, oo});
}

Signal Trumpet(float seconds, const Contour& pitch)
{
    // The fade grows with the cry, from 0.18 seconds on a hurt of 0.6 to 0.45 on a death of 1.5.
    return (Modulated(seconds, pitch.Vibrato(31, 0.025f), 1, {3, 6, 5, 2}) + Noise(seconds) * 0.3f)
        .BandPass(1400, 1)
        .Driven(2.5f)
        .Held(0.05f, 0.3f * seconds);
}

Signal Whinny(float seconds, const Contour& pitch)
{
    return Throat{.size = 0.85f, .breath = 0.25f, .growl = 0.3f}
        .Cry(seconds, pitch.Vibrato(12, 0.13f), {ee, ee, eh, uh})
        .Tremolo(12, 0.55f);
}

/// It barks on the breath in and on the breath out.
Signal Bray(float seconds, const Contour& pitch)
{
    // The breath in takes the first 0.4 of the time, and the breath out runs from 0.42 for another
    // 0.58, so the two fill the length exactly. At a pitch of 380 they lie around 722 and 266.
    return Throat{.size = 0.8f, .breath = 0.35f}.Cry(0.4f * seconds, pitch.Times(1.9f), {oo, ee}) +
           Throat{.growl = 0.5f}.Cry(0.58f * seconds, pitch.Times(0.7f), {ah, ah, oh}).After(0.42f * seconds) * 0.5f;
}

/// A roar under water, behind a snap of bony jaws.
Signal Gurgle(float seconds, const Contour& pitch)
{
    // The factor of 7 applies to the filtered crackle alone, not to the roar or the knock.
    return Throat{.size = 1.7f, .breath = 0.3f, .growl = 0.8f}
               .Cry(seconds, pitch, {oh, ah, oo})
               .Tremolo({19, 9}, 0.7f) +
           Crackle(seconds, 35).BandPass({400, 1100}, 25).Held() * 7.0f + Knock(300);
}

Signal Sizzle(float seconds, const Contour& pitch)
{
    // No throat is used here: the creature's cry is an electric buzz whose pitch swings widely.
    return (Buzz(seconds, pitch.Vibrato(23, 0.25f)) + Crackle(seconds, 160).HighPass(3000) * 0.4f)
        .Held(0.01f, 0.5f * seconds);
}

/// Two grunts work up to a shout.
Signal Hoot(float seconds, const Contour& pitch)
{
    // The grunts start at 0 and 0.22 of the length and are over by 0.40, before the shout fills
    // the part from 0.45 to the end. For a death of 1.5 seconds the shout starts at 0.675. The
    // gain of 1.5 lifts only the grunts.
    return Throat{.size = 1.2f, .breath = 0.3f}.Cry(0.18f * seconds, pitch, {oo, oh}).Repeated(2, 0.22f * seconds) *
               1.5f +
           Throat{.size = 1.2f, .breath = 0.3f, .growl = 0.6f}
               .Cry(0.55f * seconds, pitch.Times(1.5f), {oh, ah, ah})
               .After(0.45f * seconds);
}

Signal Groan(float seconds, const Contour& pitch)
{
    return Throat{.breath = 0.15f, .growl = 0.1f}.Cry(seconds, pitch.Vibrato(6, 0.015f), {oh, ah, uh, oo});
}

Signal Yelp(float seconds, const Contour& pitch)
{
    return Throat{.size = 0.84f, .breath = 0.18f}.Cry(seconds, pitch.Vibrato(7, 0.02f), {ee, ah, ah, eh});
}

/// A deep grunt from a big chest.
Signal Grunt(float seconds, const Contour& pitch)
{
    return Throat{.size = 1.5f, .breath = 0.2f, .growl = 0.55f}.Cry(seconds, pitch, {uh, oh, oo});
}

/// A bleat through a nose, high and sharp.
Signal Bleat(float seconds, const Contour& pitch)
{
    return Throat{.size = 0.7f, .breath = 0.3f}.Cry(seconds, pitch.Vibrato(14, 0.06f), {eh, ee, eh});
}

/// Speech through a loudspeaker that crackles.
Signal Broadcast(float seconds, const Contour& pitch)
{
    // The crackle is added before the filter and the distortion, so it comes out of the same
    // loudspeaker as the voice.
    return (Throat{.size = 0.95f}.Cry(seconds, pitch, {ah, eh, oh}) + Crackle(seconds, 90).HighPass(2500) * 0.5f)
        .BandPass(1500, 0.8f)
        .Driven(1.8f);
}

/// Whatever cries inside a space helmet is heard over the radio.
Signal OverTheRadio(Call call, float seconds, const Contour& pitch)
{
    // The crackle is added after the filter, unlike in Broadcast, so the static stays bright over
    // a muffled voice.
    return (call(seconds, pitch).BandPass(1300, 0.9f).Driven(1.6f) + Crackle(seconds, 40).HighPass(3500) * 0.3f);
}

// Binds a cry at compile time, since a Call has no room for a second function. Radioed<Baa> is
// then an ordinary Call that the table can hold.
template <Call call>
Signal Radioed(float seconds, const Contour& pitch)
{
    return OverTheRadio(call, seconds, pitch);
}

// To add a voice, add a row with its cry, pitch, hurt length and dying length. Where a radioed cry
// has a plain counterpart in the table, as with You_Sheep and Sheep, the two rows repeat the same
// figures, so change them together to keep the voices matched. The map is filled during static
// initialisation, so EnemyVoices must not be called before that.
const std::map<EnemyType, Speech> speeches{
    {EnemyType::Koala_Big, {Grunt, 140, 0.5f, 1.3f}},
    {EnemyType::Koala_Big_Future, {Grunt, 150, 0.5f, 1.3f}},
    {EnemyType::Koala_Big_Future_Mini, {Grunt, 260, 0.35f, 0.9f}},
    {EnemyType::TVMAN, {Broadcast, 200, 0.4f, 1.2f}},
    {EnemyType::SheepMuscle, {Baa, 150, 0.6f, 1.5f}},
    {EnemyType::Deer_Future, {Bleat, 520, 0.4f, 1.3f}},
    {EnemyType::You_Sheep, {Radioed<Baa>, 330, 0.45f, 1.0f}},
    {EnemyType::You_Sheep_Muscle, {Radioed<Baa>, 150, 0.6f, 1.5f}},
    {EnemyType::You_Bear, {Radioed<Grunt>, 110, 0.55f, 1.4f}},
    {EnemyType::You_Walker, {Radioed<Sizzle>, 300, 0.3f, 1.0f}},
    {EnemyType::You_Koala, {Radioed<Grunt>, 140, 0.5f, 1.3f}},
    {EnemyType::You_Saru, {Radioed<Hoot>, 175, 0.65f, 1.5f}},
    {EnemyType::You_Deer_Future, {Radioed<Bleat>, 520, 0.4f, 1.3f}},
    {EnemyType::You_Dog, {Radioed<Yelp>, 620, 0.25f, 0.9f}},
    {EnemyType::Sheep, {Baa, 330, 0.45f, 1.0f}},
    {EnemyType::Car_Panda, {Honk, 360, 0.28f, 1.1f}},
    {EnemyType::Rabbit, {Squeak, 1150, 0.17f, 0.55f}},
    {EnemyType::Cow_Big, {Moo, 135, 0.65f, 1.5f}},
    {EnemyType::Elephant, {Trumpet, 440, 0.6f, 1.5f}},
    {EnemyType::Horse, {Whinny, 760, 0.55f, 1.3f}},
    {EnemyType::Zebra, {Bray, 380, 0.42f, 1.1f}},
    {EnemyType::Dunkleosteus, {Gurgle, 85, 0.55f, 1.5f}},
    {EnemyType::Eel, {Sizzle, 410, 0.32f, 1.0f}},
    {EnemyType::BigSaru, {Hoot, 175, 0.65f, 1.5f}},
    {EnemyType::CivilMale, {Groan, 165, 0.28f, 0.85f}},
    {EnemyType::CivilFemale, {Yelp, 390, 0.28f, 0.85f}},
};

} // namespace

const Voices& EnemyVoices(EnemyType kind)
{
    static const auto byKind = [] {
        // There is one slot for each enemy type, so a kind without a row in the table keeps a
        // default Voices.
        std::vector<Voices> all(enemyTypeCount);
        for (const auto& [speaker, speech] : speeches)
            all[std::size_t(speaker)] = MakeVoices(EnumName(speaker), speech);
        return all;
    }();
    // The index is not checked: `kind` must be below enemyTypeCount. The list never changes once
    // built, so the reference stays good.
    return byKind[std::size_t(kind)];
}

} // namespace vorrel::sounds
