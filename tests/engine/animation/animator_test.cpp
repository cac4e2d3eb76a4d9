/*
 * Drives an Animator frame by frame and reads the result off a single child bone, whose X tells
 * how far a clip has run or how two clips are mixed. The fixture builds a controller from a few
 * states and transitions, then collects clip events and state hooks in one shared list, so their
 * order can be compared as text. Start comes before Watch in the tests, and the first frame runs
 * after both.
 */
#include "engine/animation/animator.h"

#include "support/test_world.h"

namespace vorrel {
namespace {

using testing::ElementsAre;

/// Carries the bone along X.
AnimationClip Slide(float from, float to, float length = 1.0f, bool loops = false)
{
    return {.length = length,
            .loops = loops,
            .tracks = {{.target = "Bone", .position = {{{0.0f, {from, 0, 0}}, {length, {to, 0, 0}}}}}}};
}

// Has to be given its list and state name before the first frame, because both callbacks write
// through the pointer unchecked.
struct Diary : AnimatorStateHook {
    std::vector<std::string>* lines = nullptr;
    std::string state;

    void OnStateEnter(Animator&) override { lines->push_back("enter " + state); }
    void OnStateExit(Animator&) override { lines->push_back("exit " + state); }
};

class AnimatorTest : public testing::Test {
protected:
    void Start(const std::vector<AnimatorState>& states, const std::vector<AnimatorTransition>& transitions = {})
    {
        animator.controller = MakeController(states, transitions);
        animator.clipEvent.Add([this](const AnimationEvent& event) { lines.push_back(event.name); });
    }

    void Watch(const std::string& state)
    {
        Diary& diary = animator.AddStateHook<Diary>(state);
        diary.lines = &lines;
        diary.state = state;
    }

    float X() const { return bone.LocalPosition().x; }

    TestWorld world;
    SceneObject& body = NewObject("Body");
    SceneObject& bone = body.AddChild("Bone");
    Animator& animator = body.Add<Animator>();
    std::vector<std::string> lines;
};

TEST_F(AnimatorTest, ATriggerFadesIntoAStateAndItsExitTimeLeadsBack)
{
    // Set before there is a controller: the trigger has to outlast the assignment in Start to set
    // off the fade.
    animator.SetTrigger("Go");
    Start({{"Rest", Share(Slide(0, 0))}, {"Out", Share(Slide(4, 4))}},
          {{"", "Out", {when::Triggered("Go")}, 0.5f}, {.from = "Out", .to = "Rest", .fade = 0.0f, .exitTime = 1.0f}});
    Watch("Rest");
    Watch("Out");

    world.RunFrames(15);
    // Fifteen frames are a quarter of a second, half of the 0.5 s fade, so the bone is midway
    // between 0 and 4. The state being left counts as current until the fade is over.
    EXPECT_NEAR(X(), 2.0f, 0.01f);
    EXPECT_EQ(animator.CurrentState(), "Rest");
    world.RunFrames(20);
    EXPECT_EQ(animator.CurrentState(), "Out");
    world.RunFor(2.0f);
    EXPECT_EQ(X(), 0.0f);
    // A fade enters the new state when it begins and exits the old one when it ends, so "enter
    // Out" precedes "exit Rest". The way back has no fade, and there the exit comes first.
    EXPECT_THAT(lines, ElementsAre("enter Rest", "enter Out", "exit Rest", "exit Out", "enter Rest"));
}

TEST_F(AnimatorTest, AnInterruptedFadeDoesNotJump)
{
    Start({{"A", Share(Slide(0, 0))}, {"B", Share(Slide(1, 1))}},
          {{"", "B", {when::Is("On")}, 0.5f}, {"B", "A", {when::IsNot("On")}, 0.5f}});
    for (int frame = 0; frame < 100; ++frame) {
        const float before = X();
        // On for 12 frames and off for 8, while a fade needs 30, so the switch flips before a fade
        // can finish. An undisturbed fade moves the bone by about 0.033 a frame; a jump would
        // break the 0.08 limit.
        animator.SetBool("On", frame % 20 < 12);
        world.RunFrames();
        ASSERT_NEAR(X(), before, 0.08f) << "frame " << frame;
    }
}

TEST_F(AnimatorTest, EveryEventComesOnceAndInOrderEvenWhenAFrameSpansCycles)
{
    AnimationClip clip = Slide(0, 1, 0.04f, true);
    clip.events = {{"start", 0, 0.0f}, {"end", 0, 0.04f}};
    Start({{"Loop", Share(clip)}});
    // 0.09 s covers two cycles of 0.04 s and the start of a third: start, end, start, end, start.
    // The next frame stops at 0.11 s, short of the end event at 0.12 s, and must add nothing.
    world.RunFrame(0.09);
    world.RunFrame(0.02);
    EXPECT_THAT(lines, ElementsAre("start", "end", "start", "end", "start"));
}

TEST_F(AnimatorTest, AGaitTreeCoversTheGroundAtAnySpeed)
{
    const auto gait = [](float speed, float length) {
        AnimationClip clip = Slide(0, 1, length, true);
        clip.rootPosition = {{{0.0f, {}}, {length, {0, 0, speed * length}}}};
        return BlendTree::Child{speed, Share(clip)};
    };
    Start({{.name = "Move",
            .blend = {"Speed", {gait(0, 5), gait(2, 1), gait(6, 0.5f)}, BlendTree::Pace::SquaredGroundSpeed}}});
    animator.applyRootMotion = true;
    for (float speed : {0.0f, 0.5f, 2.0f, 3.5f, 9.0f}) {
        body.SetPose({}, Yaw(90));
        // The parameter is the square of the speed, while the children are placed at plain speeds.
        // At 3.5 it gets 12.25 and two seconds must cover 7 units; 9 lies beyond the fastest child
        // and must still cover 18.
        animator.SetFloat("Speed", speed * speed);
        world.RunFrames(120);
        EXPECT_THAT(body.Position(), IsNear(Vec3(2 * speed, 0, 0), 0.01f)) << speed;
    }
}

TEST_F(AnimatorTest, HoldsWhenStoppedPausedOrDisabledButCanBeSoughtOrRunOnRealTime)
{
    Start({{"Slide", Share(Slide(0, 1))}});
    Watch("Slide");
    animator.speed = 0.0f;
    world.RunFrames();
    // A seek shows even at speed zero, and since the state is already playing it brings no second
    // "enter Slide".
    animator.Play("Slide", 0.25f);
    world.RunFrames(5);
    EXPECT_FLOAT_EQ(X(), 0.25f);

    animator.speed = 1.0f;
    Time().SetScale(0.0f);
    world.RunFrames(5);
    EXPECT_FLOAT_EQ(X(), 0.25f);
    animator.usesRealTime = true;
    // Fifteen frames of real time add 0.25 to the 0.25 sought, although game time stands still.
    // The five frames after disabling add nothing, nor do they exit the state.
    world.RunFrames(15);
    animator.SetEnabled(false);
    world.RunFrames(5);
    EXPECT_NEAR(X(), 0.5f, 0.001f);
    EXPECT_THAT(lines, ElementsAre("enter Slide"));
}

} // namespace
} // namespace vorrel
