/*
 * Makes the giant dog's seven voice clips with the throat synthesiser and keeps them in one list.
 * The list is built on the first call and returned by reference from then on. Callers pick a clip
 * by its position, so the order of the entries is part of the contract: new lines belong at the
 * end.
 */
#include "content/sounds/dog_voices.h"

#include "kits/synth/sound.h"
#include "kits/synth/throat.h"

namespace vorrel::sounds {
namespace {

using namespace synth;

/// A throat the size of a bus.
constexpr Throat giant{.size = 1.9f, .breath = 0.2f, .growl = 0.5f};

// Gives every line the same name prefix and the same loudness.
AudioClipPtr Line(std::string name, float seconds, std::function<Signal()> recipe)
{
    return MakeSound("Dog " + std::move(name), seconds, Loudness::Loud, std::move(recipe));
}

} // namespace

const std::vector<AudioClipPtr>& DogVoices()
{
    static const std::vector<AudioClipPtr> voices{
        Line("growl", 1.2f,
             [] {
                 return Throat{.size = 2.0f, .breath = 0.3f, .growl = 0.9f}.Cry(1.2f, {70, 75, 68}, {uh, oh, uh});
             }),
        Line("bark", 0.5f,
             [] {
                 // Two cries of 0.22 seconds, the second starting at 0.26, end at 0.48 and so fit
                 // the clip's 0.5.
                 return giant.Cry(0.22f, {150, 190, 120}, {ah, oh}).Repeated(2, 0.26f, 0.7f);
             }),
        Line("howl", 1.6f,
             [] {
                 return giant.Cry(1.6f, Contour{110, 180, 220, 210, 160}, {oo, oo, oh, oo});
             }),
        Line("huff", 0.45f,
             [] {
                 return Throat{.size = 1.9f, .breath = 0.8f, .growl = 0.3f}.Cry(0.45f, {90, 80}, {uh, mm});
             }),
        Line("whine", 1.3f,
             [] {
                 // A smaller throat with no growl set and a higher pitch turns the same giant
                 // plaintive.
                 return Throat{.size = 1.6f, .breath = 0.25f}.Cry(1.3f, Contour{420, 380, 440, 300}, {ee, eh, ee});
             }),
        Line("yelp", 0.6f,
             [] {
                 return Throat{.size = 1.5f, .breath = 0.2f}.Cry(0.6f, {300, 520, 260}, {ah, ee, eh});
             }),
        Line("yowl", 0.9f,
             [] {
                 return Throat{.size = 1.7f, .breath = 0.3f, .growl = 0.4f}.Cry(0.9f, {200, 260, 230}, {ah, oh, oo});
             }),
    };
    return voices;
}

} // namespace vorrel::sounds
