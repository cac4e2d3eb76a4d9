/*
 * Gives every NPCType its own set of seven clips, all made from one short row of the voices table.
 * MakeSounds turns a row into recipes: size and vowels shape the throat, pitch scales the melodies
 * and weight sets the pitch of the feet. SoundsOf runs it for all kinds on the first call and
 * afterwards only looks up the result.
 */
#include "content/sounds/resident_sounds.h"

#include "content/sounds/ingredients.h"
#include "engine/base/enum_names.h"
#include "kits/synth/throat.h"

namespace vorrel::sounds {
namespace {

/// A voice and a tread: what tells one kind from another.
struct Voice {
    float size;                ///< Of the throat: 0.5 a rabbit, 1.6 a bull.
    float pitch;               ///< Of its call, in Hz.
    float weight;              ///< 0.5 light feet, 2 a heavy tread.
    std::array<Vowel, 3> call; ///< The vowels that it glides through.
};

ResidentSounds MakeSounds(std::string_view kind, const Voice& voice)
{
    // Capturing by reference is fine here, as the names are formed before MakeSounds returns.
    const auto name = [&](std::string_view what) { return fmt::format("{} {}", kind, what); };
    // Heavier means lower: the rabbit's 0.4 gives 550 Hz, the elephant's 2.5 gives 88 Hz. Weight
    // is a divisor and must not be zero.
    const float tread = 220.0f / voice.weight;
    const float size = voice.size;
    const float pitch = voice.pitch;
    const std::array<Vowel, 3> call = voice.call;
    // Holds copies of size and call, and the recipes copy cry in turn, so none of them refers to
    // this function's locals.
    const auto cry = [size, call](float seconds, const Contour& melody, float breath, float growl) {
        return Throat{.size = size, .breath = breath, .growl = growl}.Cry(seconds, melody, {call[0], call[1], call[2]});
    };
    return {
        .animalSound = MakeSound(name("call"), 0.7f, Loudness::Normal,
                                 [=] {
                                     // Melodies are written as ratios of the voice's pitch: the
                                     // cow's 140 Hz goes to 161 and then 133 Hz.
                                     return cry(0.7f, Contour{1.0f, 1.15f, 0.95f}.Times(pitch), 0.15f, 0.1f);
                                 }),
        .walking = MakeSound(name("step"), 0.12f, Loudness::Faint,
                             [=] { return Knock(tread) * 0.6f + Thump(0.08f, tread * 0.8f) * 0.5f; }),
        .eating =
            MakeSound(name("munch"), 0.5f, Loudness::Soft,
                      [=] { return Crackle(0.12f, 90).BandPass(1800.0f / size, 2).Held().Repeated(3, 0.16f, 0.8f); }),
        .running = MakeSound(name("stride"), 0.16f, Loudness::Soft,
                             [=] { return Thump(0.12f, tread * 0.7f) + Knock(tread * 1.2f) * 0.4f; }),
        .attacking = MakeSound(
            name("attack"), 0.45f, Loudness::Normal,
            [=] {
                // Starts 1.3 times above the call and with more growl, 0.05 s behind the smack.
                return Smack(0.12f, 1400) + cry(0.35f, Contour{1.3f, 1.0f}.Times(pitch), 0.3f, 0.6f).After(0.05f);
            }),
        .death = MakeSound(name("death"), 1.1f, Loudness::Normal,
                           [=] {
                               // Sinks to 0.45 of the pitch: the hippo's 110 Hz runs from 132 down
                               // to 49.5 Hz.
                               return cry(1.1f, Contour{1.2f, 1.0f, 0.7f, 0.45f}.Times(pitch), 0.25f, 0.2f);
                           }),
        .sleeping = MakeSound(name("snore"), 1.6f, Loudness::Faint,
                              [=] {
                                  // The breath takes 0.9 s of the 1.6 s clip, which leaves a pause
                                  // after it. A bigger throat lowers the band.
                                  return (Noise(0.9f).BandPass({200.0f / size, 500.0f / size}, 3).Held(0.3f, 0.4f) +
                                          Sine(0.9f, Contour{pitch * 0.3f}) * 0.2f)
                                      .Tremolo(28, 0.5f);
                              }),
    };
}

// SoundsOf picks a row by the number of the NPCType, so the rows must keep the enum's order. A
// kind without a row would still compile, as a Voice full of zeros, and MakeSounds divides by its
// weight and size.
const std::array<Voice, npcTypeCount> voices{{
    {0.5f, 1100, 0.4f, {{ee, eh, ee}}}, // Rabbit
    {0.6f, 620, 0.5f, {{ah, eh, ah}}},  // Penguin
    {1.0f, 180, 1.0f, {{oh, ah, uh}}},  // Human
    {1.7f, 420, 2.5f, {{ah, oh, oo}}},  // Elephant
    {1.8f, 110, 2.2f, {{oh, ah, oh}}},  // Hippo
    {1.5f, 140, 1.8f, {{mm, oo, oh}}},  // Cow
    {1.1f, 300, 1.3f, {{eh, ah, eh}}},  // Panda
}};

} // namespace

const ResidentSounds& SoundsOf(NPCType kind)
{
    // Asking for one kind builds all of them. The list is const from then on, so returned
    // references stay valid.
    static const auto byKind = [] {
        std::vector<ResidentSounds> all;
        for (int kind = 0; kind < npcTypeCount; ++kind)
            all.push_back(MakeSounds(EnumName(NPCType(kind)), voices[std::size_t(kind)]));
        return all;
    }();
    // The index is not checked: kind must lie between 0 and npcTypeCount - 1.
    return byKind[std::size_t(kind)];
}

} // namespace vorrel::sounds
