/*
 * Checks that an animal manager brings its characters in one after another and gives them chairs
 * in the order of their list, and that the pool of sound sources grows when all are busy.
 * Characters come from templates that note their own arrival, so the test can time them without
 * asking the manager.
 */
#include "game/world/npc/animal_manager.h"

#include "engine/audio/audio_clip.h"
#include "engine/time/clock.h"
#include "game/world/npc/animal_audio_manager.h"
#include "game/world/npc/wander_script.h"
#include "support/test_world.h"

namespace vorrel::Pastora {
namespace {

// The name is captured by value because the template is built long after this call returns. The
// vector is captured by reference and must outlive the template.
Template Pupil(std::vector<std::string>& arrived, std::string name)
{
    return {name, [&arrived, name](SceneObject& root) {
                root.Add<WanderScript>().idleStates = {IdleState{}};
                arrived.push_back(name);
            }};
}

TEST(AnimalManager, BringsEachCharacterHomeInTurnFiveToNineSecondsApartAndSeatsThemInListOrder)
{
    TestWorld world;
    std::vector<std::string> arrived;
    std::vector<Ref<SceneObject>> chairs;
    SceneObject& manager =
        Instantiate({"Animals", [&](SceneObject& root) {
                         auto& config = root.Add<CharacterConfig>();
                         for (int i = 0; i < 3; ++i) {
                             const std::string name(1, char('A' + i));
                             chairs.emplace_back(root.AddChild("Chair " + name));
                             SceneObject& home = root.AddChild("Home " + name, {float(i), 0, 0});
                             config.characters.push_back({Pupil(arrived, name), chairs.back(), home});
                         }
                         // The manager is added last, when the configuration and the chairs and
                         // homes it names are complete.
                         root.Add<AnimalManager>();
                     }});
    std::vector<float> arrivals;
    (void)world.RunUntil(
        [&] {
            // The condition is asked again as the world runs, so it also notes the time at which a
            // new arrival is first seen. Arrivals are seconds apart, so one entry per call is
            // enough.
            if (arrivals.size() < arrived.size())
                arrivals.push_back(Time().Now());
            return arrived.size() == 3;
        },
        30.0f);
    ASSERT_EQ(arrived.size(), 3u);
    for (std::size_t i = 1; i < arrivals.size(); ++i) {
        const float gap = arrivals[i] - arrivals[i - 1];
        // The limits sit slightly outside 5 and 9 seconds because times are read at whole frames.
        EXPECT_GE(gap, 4.99f);
        EXPECT_LE(gap, 9.02f);
    }
    std::size_t seat = 0;
    for (const Ref<WanderScript>& pupil : WanderScript::AllAnimals()) {
        // Empty references are skipped without using up a chair, so seats are counted over the
        // living animals alone.
        if (!pupil)
            continue;
        const std::string& name = pupil->Object().name;
        // The last letter gives the home's place: C is 2 after A, so its home is at x = 2.
        EXPECT_THAT(pupil->Object().Position(), IsNear(Vec3(float(name.back() - 'A'), 0, 0), 1e-4f)) << name;
        EXPECT_EQ(pupil->destination.Get(), chairs[seat].Get()) << "arrival " << seat;
        ++seat;
    }
    // The manager's time runs 60 times as fast as the clock: 10 seconds there are 600 here.
    EXPECT_NEAR(manager.Get<AnimalManager>()->time, Time().Now() * 60.0f, 1.0f);
}

TEST(AnimalSounds, ABusyPoolGrowsByASourceThatPlays)
{
    TestWorld world;
    const AudioManager* sounds =
        Instantiate({"Sounds", [](SceneObject& root) { root.Add<AudioManager>().objectPoolLength = 2; }})
            .Get<AudioManager>();
    const auto clip = std::make_shared<AudioClip>("Moo", 1.0f, [] { return std::vector<float>(48000, 0.0f); });
    // Three one-second sounds start together with a pool of two, so the third finds no free
    // source. After 1.1 seconds all have ended and a fourth needs no new one.
    for (int i = 0; i < 3; ++i)
        AudioManager::PlaySound(clip, {float(i), 0, 0});
    ASSERT_EQ(sounds->Pool().size(), 3u);
    EXPECT_TRUE(sounds->Pool().back()->Object().IsActive()) << "the new source is heard";
    world.RunFor(1.1f);
    AudioManager::PlaySound(clip, {});
    EXPECT_EQ(sounds->Pool().size(), 3u) << "a free one is used again";
}

} // namespace
} // namespace vorrel::Pastora
