/*
 * Runs audio sources in a simulated world and judges them by what can be measured: whether they
 * still play, and the level, peak and frequency of the mix. The first test has no output at all;
 * the others share a fixture with a loopback device and one looping tone. Levels are mostly
 * compared with an earlier reading from the same test, so they don't hang on the tone's own
 * loudness.
 */
#include "engine/audio/audio_output.h"

#include "engine/audio/audio_source.h"
#include "support/loudness.h"

namespace vorrel {
namespace {

// Samples are interleaved, left at even and right at odd places, so channel 0 is the left ear and
// 1 the right.
std::vector<float> Channel(const std::vector<float>& stereo, std::size_t channel)
{
    std::vector<float> samples;
    for (std::size_t i = channel; i < stereo.size(); i += 2)
        samples.push_back(stereo[i]);
    return samples;
}

// Counts upward crossings of zero, one for each period, and divides by the time the samples cover.
// Over half a second, one crossing more or less shifts the result by 2 Hz.
float Frequency(const std::vector<float>& stereo)
{
    const std::vector<float> left = Channel(stereo, 0);
    int rises = 0;
    for (std::size_t i = 1; i < left.size(); ++i)
        rises += left[i - 1] < 0.0f && left[i] >= 0.0f;
    return float(rises) * sampleRate / float(left.size());
}

TEST(AudioSource, PlaysByTheRealClockAndMakesNoSamplesWithoutADevice)
{
    TestWorld world;
    auto& source = NewObject("Source").Add<AudioSource>();
    // The renderer fails the test if it is called, which proves that playing without a device
    // needs no samples.
    source.clip = std::make_shared<AudioClip>("Unheard", 1.0f, AudioClip::Renderer([] {
                                                  ADD_FAILURE() << "rendered";
                                                  return std::vector<float>();
                                              }));
    // At double pitch the one-second clip lasts 0.5 s. It has played 0.4 s before the pause and
    // 0.45 s at the check after it, and is over by 0.55 s; the paused second doesn't count.
    source.pitch = 2.0f;
    Time().SetScale(0.0f);
    source.Play();
    world.RunFor(0.4f);
    source.Pause();
    world.RunFor(1.0f);
    EXPECT_FALSE(source.IsPlaying());
    source.UnPause();
    world.RunFor(0.05f);
    EXPECT_TRUE(source.IsPlaying());
    world.RunFor(0.1f);
    EXPECT_FALSE(source.IsPlaying());
}

class MixedOutput : public testing::Test {
protected:
    MixedOutput()
    {
        source.clip = TestTone(1.0f);
        source.loops = true;
        source.Play();
    }

    TestWorld world;
    // Members are built in the order they are declared: the world has to exist before the output
    // and the source are put into it.
    AudioOutput& output = World::Make<AudioOutput>(AudioDevice::Loopback);
    AudioSource& source = NewObject("Source").Add<AudioSource>();
};

TEST_F(MixedOutput, FollowsItsGroupTheMasterAndTheListener)
{
    source.group = "SE";
    const float full = Rms(Listen(world));
    EXPECT_GT(full, 0.15f);

    output.SetGroupLevel("BGM", AudioOutput::silentLevel);
    output.SetGroupLevel("SE", -6.0f);
    EXPECT_NEAR(Rms(Listen(world)) / full, 0.5f, 0.03f);
    // -6 dB is a factor of about 0.5. Group, master and listener multiply, so 0.5 * 0.5 * 0.5
    // leaves 0.125 of the full level.
    output.SetGroupLevel("Master", -6.0f);
    output.listenerVolume = 0.5f;
    EXPECT_NEAR(Rms(Listen(world)) / full, 0.125f, 0.01f);
    output.SetGroupLevel("SE", AudioOutput::silentLevel);
    EXPECT_LT(Peak(Listen(world)), inaudible);
}

TEST_F(MixedOutput, FallsSilentWhileHeldAndOnceItsObjectIsGone)
{
    source.Pause();
    EXPECT_LT(Peak(Listen(world)), inaudible);
    source.UnPause();
    EXPECT_GT(Peak(Listen(world)), 0.2f);
    // Longer than the loop's tone and started just before the object goes, so silence means that
    // one-shots end with their object too.
    source.PlayOneShot(TestTone(2.0f));
    source.Object().DestroyLater();
    EXPECT_LT(Peak(Listen(world)), inaudible);
}

TEST_F(MixedOutput, PlacesASoundAsTheListenerFacesAndFadesItWithDistance)
{
    SceneObject& ears = NewObject("Ears");
    ears.Add<AudioListener>();
    // Turned to face +X, the listener has its right side towards -Z. A pan worked out from world
    // axes would not favour the right channel here.
    ears.SetPose({100, 0, 0}, Euler({0, 90, 0}));
    source.isSpatial = true;

    source.Object().SetPosition(ears.Position() + ears.Right() * 4.0f);
    const auto near = Listen(world);
    EXPECT_GT(Rms(Channel(near, 1)), 3.0f * Rms(Channel(near, 0)));

    source.Object().SetPosition(ears.Position() + ears.Right() * 40.0f);
    EXPECT_NEAR(Rms(Listen(world)) / Rms(near), 0.3f, 0.1f);
    source.Object().SetPosition(ears.Position() + ears.Right() * source.maxDistance);
    EXPECT_LT(Peak(Listen(world)), inaudible);
}

TEST_F(MixedOutput, ShiftsThePitchOfWhatComesAndGoes)
{
    source.isSpatial = true;
    source.pitch = 2.0f;
    // A standing source gives 880 Hz. With sound at about 343 units a second, coming at 30 gives
    // 880 * 343 / 313, or 964, and leaving at 30 gives 880 * 343 / 373, or 809.
    for (auto [speed, frequency] : {std::pair{0.0f, 880.0f}, {-30.0f, 964.0f}, {30.0f, 809.0f}}) {
        for (int frame = 0; frame < 60; ++frame) {
            // Drops the first half second, and with it the jump back to the starting place between
            // cases, so only steady motion is measured.
            if (frame == 30)
                output.TakeMixedSamples();
            source.Object().SetPosition({0, 0, 35.0f + speed * float(frame * TestWorld::frameLength)});
            world.RunFrames();
        }
        EXPECT_NEAR(Frequency(output.TakeMixedSamples()), frequency, 6.0f) << "speed " << speed;
    }
}

TEST_F(MixedOutput, SurvivesAFloodOfOneShotsWithoutClippingOrLosingTheLoop)
{
    std::vector<AudioClipPtr> tones(30);
    std::ranges::generate(tones, [] { return TestTone(0.5f); });
    for (int frame = 0; frame < 30; ++frame) {
        // Thirty different clips a frame, each half a second long, pile up to hundreds of voices
        // at once. The peak must stay at full scale all the same.
        for (const AudioClipPtr& tone : tones)
            source.PlayOneShot(tone);
        world.RunFrames();
    }
    const float peak = Peak(output.TakeMixedSamples());
    EXPECT_GT(peak, 0.7f);
    EXPECT_LE(peak, 1.001f);

    world.RunFor(1.0f);
    EXPECT_EQ(output.PlayingCount(tones.front()), 0);
    // The one-shots have run out by now, so what is still heard is the loop that was playing
    // before the flood.
    EXPECT_GT(Rms(Listen(world)), 0.05f);
}

} // namespace
} // namespace vorrel
