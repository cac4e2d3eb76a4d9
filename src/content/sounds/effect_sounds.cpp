/*
 * Holds the recipe for each combat effect's sound and finds the finished clip by effect type.
 * EffectSound builds the whole table on its first call by running the four Fill functions, each of
 * which covers one family of effects. After that a call is only a lookup. The recipes mix shared
 * ingredients, and each states its clip length separately from the lengths inside it, so the two
 * must be changed together.
 */
#include "content/sounds/effect_sounds.h"

#include "content/sounds/ingredients.h"
#include "engine/base/enum_names.h"
#include "game/player/combat/effect_type.h"

namespace vorrel::sounds {
namespace {

using enum EffectType;

// The table while it is being filled and afterwards; types without a row are simply absent.
struct Rows {
    std::map<EffectType, AudioClipPtr> clips;

    // Names the clip after the enumerator. A second row for the same type would replace the first
    // without notice.
    void Fill(EffectType type, float seconds, Loudness loudness, Recipe recipe)
    {
        clips[type] = MakeSound(fmt::format("Effect {}", EnumName(type)), seconds, loudness, std::move(recipe));
    }
};

// The burst that opens all three summoning sounds: a falling hiss over a short rising blip.
Signal Puff()
{
    return Noise(0.35f).BandPass({1500, 400}, 1).Struck(3) * 2.0f + Sine(0.08f, {200, 600}).Struck(1) * 0.6f;
}

// Two square waves at a ratio of 1.48, which is no simple interval, give the clank of a bell. Tune
// takes this function as its instrument, so the parameters must stay in this order.
Signal Cowbell(float seconds, float pitch)
{
    return (Square(seconds, pitch) + Square(seconds, 1.48f * pitch)).BandPass(2 * pitch).Struck(7);
}

/// Hooves, fists, antlers and blades finding their mark.
void FillBlowSounds(Rows& rows)
{
    rows.Fill(Foot, 0.3f, Loudness::Normal, [] { return Thump(0.24f, 240) + Smack(0.09f, 1600) + Knock(380) * 0.6f; });
    // The rubble starts at 0.04 and lasts 0.7 seconds, which brings it to 0.74 of the clip's 0.8.
    rows.Fill(BlowOff_Car, 0.8f, Loudness::Loud, [] {
        return Thump(0.3f, 170) + Clang(0.6f, 190).Driven(3) * 0.7f + Smack(0.2f, 1400) * 0.6f +
               Rubble(0.7f, 5200).After(0.04f) * 0.35f;
    });
    rows.Fill(HumanAttack, 0.22f, Loudness::Normal, [] { return Smack(0.12f, 2600) + Thump(0.16f, 300) * 0.8f; });
    rows.Fill(AntlersStuck, 0.55f, Loudness::Normal, [] {
        return Knock(340) + Smack(0.04f, 2400) * 0.7f +
               Saw(0.52f, {150, 135}).LowPass({1600, 400}, 3).Tremolo({30, 19}).Struck(3) * 0.8f;
    });
    rows.Fill(EnemyAttack, 0.3f, Loudness::Normal, [] {
        return Thump(0.26f, 180) + Smack(0.12f, 900) + Square(0.12f, {420, 150}).LowPass(1400).Struck() * 0.5f;
    });
    // The distortion takes in only the thump and the smack; the clang joins after it, and the
    // reverb then covers all three.
    rows.Fill(PunchFinish, 1.1f, Loudness::Loud, [] {
        return ((Thump(0.5f, 210) + Smack(0.22f, 2000) * 1.5f).Driven(2.5f) + Clang(0.7f, 1250) * 0.4f).Reverb(0.9f);
    });
    rows.Fill(LightSaber, 0.45f, Loudness::Normal, [] {
        return Buzz(0.42f, {330, 140, 100}).Struck(2.5f) + Crackle(0.35f, {300, 60}).HighPass(2500).Struck(2) * 0.6f;
    });
    rows.Fill(FlyEffect, 0.7f, Loudness::Normal, [] {
        return Whoosh(0.68f, {300, 1900, 2600, 1400}) + Sine(0.6f, {500, 1700}).Held(0.2f, 0.35f) * 0.15f;
    });
}

void FillExplosionSounds(Rows& rows)
{
    rows.Fill(Explosion_S, 0.6f, Loudness::Normal, [] { return Blast(0.55f); });
    rows.Fill(Explosion_M, 1.3f, Loudness::Loud, [] { return Blast(1.1f) + Rubble(1.1f, 1500).After(0.12f) * 0.35f; });
    // A second, shorter blast follows at 0.17, and the rubble runs from 0.35 to 2.45 within the
    // clip's 2.6 seconds.
    rows.Fill(Explosion_L, 2.6f, Loudness::Loud,
              [] { return Blast(2.3f) + Blast(1.2f).After(0.17f) * 0.6f + Rubble(2.1f, 1100).After(0.35f) * 0.4f; });
    rows.Fill(Explosion_Grenade, 1.2f, Loudness::Loud, [] {
        // The repeat covers blast and smack together and starts at 0.2, so it ends at 0.9; the
        // sparks trail on to 1.1 of 1.2 seconds.
        return (Blast(0.7f) + Smack(0.15f, 3800)).Repeated(2, 0.2f, 0.25f) +
               Crackle(1.0f, {90, 10}).HighPass(3000).Struck(2).After(0.1f) * 0.25f;
    });
    rows.Fill(LightningExplosion, 1.7f, Loudness::Loud, [] {
        return Crackle(0.45f, {900, 120}).HighPass(1200).Struck(2) + Buzz(0.3f, {1200, 90}).Struck(2) * 0.6f +
               Blast(1.5f).Tremolo(11, 0.5f).After(0.1f);
    });
}

void FillShotSounds(Rows& rows)
{
    rows.Fill(Ricochet_Normal, 0.32f, Loudness::Soft, [] {
        // The fast, slight vibrato makes the falling tone whirr like a spinning bullet.
        return Smack(0.04f, 3500) + Sine(0.3f, Contour{3300, 2100, 1500}.Vibrato(70, 0.03f)).Struck(3) * 0.5f;
    });
    rows.Fill(Ricochet_Rabbit, 0.22f, Loudness::Soft, [] {
        return Knock(950) + Sine(0.2f, {700, 1900, 1100}).Struck(3) * 0.7f;
    });
    rows.Fill(Ricochet_Robo, 0.4f, Loudness::Soft, [] {
        return Clang(0.36f, 880) + Modulated(0.2f, {2200, 500}, 1.41f, 3).Struck() * 0.4f;
    });
    rows.Fill(Shot1, 0.35f, Loudness::Normal, [] {
        return Modulated(0.32f, {1500, 520, 260, 180}, 0.5f, {3, 0.5f}).Struck(3) + Smack(0.05f, 3000) * 0.5f;
    });
    rows.Fill(Shot2, 0.9f, Loudness::Loud, [] {
        return Modulated(0.8f, {800, 210, 110, 70}, 0.5f, {6, 1}).Struck(3) + Blast(0.6f) * 0.6f;
    });
}

void FillSummonSounds(Rows& rows)
{
    // Red climbs through its three notes and blue steps down through its own, so the two can be
    // told apart by ear. The last note starts at 0.1 + 2 * 0.11 = 0.32 and rings for 0.6, ending
    // at 0.92 of 1.0 seconds.
    rows.Fill(CowSummon_Red, 1.0f, Loudness::Normal, [] {
        return Puff() + Tune(Cowbell, {7, 11, 14}, 0.11f, 0.6f).After(0.1f);
    });
    rows.Fill(CowSummon_Blue, 1.0f, Loudness::Normal, [] {
        return Puff() + Tune(Cowbell, {12, 8, 5}, 0.11f, 0.6f).After(0.1f);
    });
    // Four quick chimes in place of cowbells: the last starts at 0.08 + 3 * 0.05 = 0.23 and ends
    // at 0.63 of 0.7 seconds.
    rows.Fill(SheepSummon, 0.7f, Loudness::Normal, [] {
        return Puff() + Tune(Chime, {21, 23, 28, 33}, 0.05f, 0.4f).After(0.08f) * 0.5f;
    });
}

} // namespace

AudioClipPtr EffectSound(EffectType type)
{
    // The first call makes the clips for every type, not just the one asked for.
    static const Rows all = [] {
        Rows rows;
        FillBlowSounds(rows);
        FillExplosionSounds(rows);
        FillShotSounds(rows);
        FillSummonSounds(rows);
        return rows;
    }();
    // A find does not add an entry for a missing type, so the table stays as it was built and the
    // caller gets null.
    const auto found = all.clips.find(type);
    return found == all.clips.end() ? nullptr : found->second;
}

} // namespace vorrel::sounds
