/*
 * Renders the game's sounds and music to samples and measures them, so that a silent, clipped or
 * clicking clip is caught without listening. Effects and voices are rendered whole by ExpectClean,
 * while for music Opening streams just the first seconds.
 */
#include "content/data/data_assets.h"
#include "content/equipment/gun_effects.h"
#include "content/sounds/enemy_voices.h"
#include "content/sounds/player_sounds.h"
#include "engine/storage/assets.h"
#include "game/audio/sound_index.h"
#include "game/player/combat/effect_data.h"
#include "kits/score/score_file.h"
#include "support/loudness.h"

namespace vorrel {
namespace {

// A missing clip ends this helper and skips the clips after it, but the test that called it goes
// on.
void ExpectClean(const std::vector<AudioClipPtr>& clips)
{
    for (const AudioClipPtr& clip : clips) {
        ASSERT_TRUE(clip);
        SCOPED_TRACE(clip->Name());
        const std::vector<float> samples = clip->Render();
        // One sample for each moment, so the count divided by the rate has to be the length in
        // seconds.
        EXPECT_NEAR(float(samples.size()) / sampleRate, clip->Length(), 1e-3f);
        EXPECT_GT(Rms(samples), 0.01f); // NaN fails here too.
        EXPECT_LT(Peak(samples), 0.9f);
        EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 1e-3f) << "it clicks";
    }
}

std::vector<float> Opening(const AudioClipPtr& piece, float seconds)
{
    // Left and right alternate, so there are two floats for each moment. The cast cuts to whole
    // moments before the doubling, which keeps the pairs complete.
    std::vector<float> stereo(2 * std::size_t(seconds * sampleRate));
    piece->OpenStream()->Read(stereo);
    return stereo;
}

// Listed by hand, so a new piece has to be added here before the music tests cover it.
std::vector<AudioClipPtr> Pieces()
{
    const BGM& all = data::Effects()->BGM;
    return {all.BGM_E,       all.BGM_D,        all.BGM_C,      all.BGM_B,       all.BGM_A,      all.BGM_KOALA,
            all.BGM_BossDog, all.BGM_WARP,     all.BGM_Future, all.BGM_Riding,  all.BGM_Juke,   all.BGM_BossDeer,
            all.BGM_Title,   all.BGM_Suspence, all.BGM_Space,  all.BGM_Othello, all.BGM_Puzzle, all.BGM_PuzzleSolved};
}

TEST(Sounds, EverySlotAndEffectIsFilledAudibleAndClean)
{
    const EffectDataScriptable& table = *data::Effects();
    EXPECT_EQ(table.SFXList.size(), soundIndexCount);
    ExpectClean(table.SFXList);
    for (const Effect& effect : table.EffectList) {
        if (effect.EffectTYPE == EffectType::None)
            EXPECT_FALSE(effect.SoundEffect);
        else
            ExpectClean({effect.SoundEffect});
    }
}

TEST(Sounds, TheDeerAndTheEnemiesAreAudibleAndClean)
{
    ExpectClean(sounds::DeerFootsteps());
    ExpectClean(sounds::DeerHurtVoices());
    ExpectClean(
        {sounds::DeerJump(), sounds::DeerLanding(), sounds::NeckStretch(), sounds::Coin(), sounds::BeamCharged()});
    using enum EnemyType;
    for (EnemyType kind : {Sheep, Car_Panda, Rabbit, Cow_Big, Elephant, Horse, Zebra, Dunkleosteus, Eel, BigSaru,
                           CivilMale, CivilFemale}) {
        const sounds::Voices& voices = sounds::EnemyVoices(kind);
        // Only the first voice of each list is heard. An empty list makes at() throw, which fails
        // the test.
        ExpectClean({voices.damaged.at(0), voices.dead.at(0)});
    }
}

TEST(Sounds, AGunsBangIsMadeOnceForEachLookWhateverHeldItsName)
{
    const AudioClipPtr pistol = equipment::GunSound(std::string("Pistol"));
    ASSERT_TRUE(pistol);
    {
        // This string is gone after the block, so a store that kept a mere view of the name would
        // be left pointing at text that no longer exists.
        const std::string name = "Water";
        EXPECT_NE(equipment::GunSound(name), pistol);
    }
    // Equal pointers mean that the same clip was handed out again.
    EXPECT_EQ(equipment::GunSound(std::string("Pistol")), pistol);
    EXPECT_EQ(equipment::GunSound("Pistol"), pistol);
    EXPECT_FALSE(equipment::GunSound("None"));
}

TEST(Music, EveryPieceIsLongEnoughAndAsLoudAsTheOthers)
{
    for (const AudioClipPtr& piece : Pieces()) {
        ASSERT_TRUE(piece);
        SCOPED_TRACE(piece->Name());
        EXPECT_GE(piece->Length(), 20.0f);
        const std::vector<float> opening = Opening(piece, 3.0f);
        // Allows a level from 0.055 to 0.125.
        EXPECT_NEAR(Rms(opening), 0.09f, 0.035f);
        EXPECT_LT(Peak(opening), 1.0f);
    }
}

// Some of the sound font's instruments are mute in their upper range.
TEST(Music, EveryTuneReachesItsHighestNote)
{
    for (const AudioClipPtr& piece : Pieces()) {
        const std::string file = fmt::format("music/{}.score", piece->Name());
        Score score = ParseScore(file, ReadAsset(file));
        // Notes outside part 0 rank as key 0, so a key of 90 in part 1 loses to a key of 72 in
        // part 0. The score must hold at least one note.
        Score::Note top = std::ranges::max(score.notes, {}, [](const auto& note) { return note.part ? 0 : note.key; });
        // With the top note left alone, no other note can cover up its silence.
        score.notes = {{0.0, 0.2, top.part, top.key, top.velocity}};
        EXPECT_GT(Peak(Opening(MakeMusic(file, score), 0.2f)), 0.02f) << file;
    }
}

} // namespace
} // namespace vorrel
