/*
 * Checks in which order and how often a component's hooks run through creation, frames, pauses,
 * destruction and scene changes. A recording component writes a line such as "a created" into a
 * trace owned by the fixture; a test spawns objects, runs the world for some frames, then takes
 * the trace and compares it whole. Taking it also empties it, so each comparison covers what
 * happened since the last one. The final test leaves hooks aside and follows the progress of a
 * scene loaded over several frames.
 */
#include "engine/scene/find.h"
#include "support/test_world.h"

namespace vorrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Trace = std::vector<std::string>;

class Recorder : public Component {
public:
    // Must be set before the first hook runs, as Note writes through it unchecked.
    Trace* trace = nullptr;
    std::function<void()> onCreated;
    std::function<void()> onDestroyed;

protected:
    void OnCreated() override { Note("created", onCreated); }
    void OnEnabled() override { Note("enabled"); }
    void OnFirstFrame() override { Note("first"); }
    void OnStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed", onDestroyed); }

private:
    // The line is recorded before the callback runs, so whatever the callback sets off appears
    // after it in the trace.
    void Note(const char* hook, const std::function<void()>& then = {})
    {
        trace->push_back(Object().name + " " + hook);
        if (then)
            then();
    }
};

class Hooks : public testing::Test {
protected:
    // The trace is set after Add has returned. That works inside a template or a scene's builder,
    // where creation hooks wait until the building is done.
    Recorder& Record(SceneObject& object)
    {
        auto& recorder = object.Add<Recorder>();
        recorder.trace = &trace;
        return recorder;
    }

    /// "a" with the child "b".
    SceneObject& SpawnPair()
    {
        return Instantiate({"a", [&](SceneObject& root) {
                                Record(root);
                                Record(root.AddChild("b"));
                            }});
    }

    // The recorders keep their pointer to the same vector, which is emptied and not replaced.
    Trace Taken() { return std::exchange(trace, {}); }

    // Declared before the world and so destroyed after it: a hook that runs while the world is
    // torn down still finds the trace.
    Trace trace;
    TestWorld world;
};

TEST_F(Hooks, RunInOrderOnceTheTemplateIsWhole)
{
    SpawnPair();
    EXPECT_THAT(Taken(), ElementsAre("a created", "b created", "a enabled", "b enabled"));
    // This much time holds exactly one step. A hook runs on both objects, parent first, before the
    // next hook begins.
    world.RunFrame(0.03);
    EXPECT_THAT(Taken(),
                ElementsAre("a first", "b first", "a step", "b step", "a frame", "b frame", "a late", "b late"));
}

TEST_F(Hooks, WaitForActivationAndDoNotRepeatCreation)
{
    SceneObject& sleeper = Instantiate({"a", [&](SceneObject& root) {
                                            root.SetActive(false);
                                            Record(root);
                                        }});
    world.RunFrames();
    EXPECT_THAT(Taken(), IsEmpty());
    for (bool isActive : {true, false, true})
        sleeper.SetActive(isActive);
    // A frame of no length runs no step, so "a step" is missing from the list. Creation is
    // recorded once although the object is activated twice.
    world.RunFrame(0.0);
    EXPECT_THAT(Taken(),
                ElementsAre("a created", "a enabled", "a disabled", "a enabled", "a first", "a frame", "a late"));
}

TEST_F(Hooks, APauseStopsStepsButNotFrames)
{
    SpawnPair().FindChild("b")->DestroyLater();
    world.RunFrames();
    Taken();
    Time().SetScale(0.0f);
    world.RunFrame(1.0);
    EXPECT_THAT(Taken(), ElementsAre("a frame", "a late"));
    EXPECT_EQ(Time().Delta(), 0.0f);

    Time().SetScale(1.0f);
    world.RunFrame(10.0);
    // Nothing was recorded between the last Taken and this frame, so the count is of this frame
    // alone.
    EXPECT_EQ(std::ranges::count(trace, "a step"), 5) << "catching up is capped";
}

TEST_F(Hooks, DestructionWaitsForTheFrameEndAndThenEmptiesEveryHandle)
{
    SceneObject& a = SpawnPair();
    const Ref<SceneObject> b = a.FindChild("b");
    const Ref<Component> recorder = b->Get<Recorder>();
    // The parent's own destroyed hook has run by now, yet its handle must still hold: handles are
    // emptied after the hooks of the whole tree.
    b->Get<Recorder>()->onDestroyed = [&, parent = Ref<SceneObject>(a)] { EXPECT_TRUE(parent); };
    world.RunFrame(0.0);
    Taken();

    a.DestroyLater();
    // The second request must change nothing, so "a destroyed" is expected once.
    a.DestroyLater();
    EXPECT_TRUE(b);
    world.RunFrame(0.0);
    EXPECT_THAT(Taken(), ElementsAre("a frame", "b frame", "a late", "b late", "a disabled", "b disabled",
                                     "a destroyed", "b destroyed"));
    SpawnPair(); // Reuses what the old ones freed.
    EXPECT_FALSE(b);
    EXPECT_FALSE(recorder);
}

TEST_F(Hooks, ARemovedComponentStopsAtOnce)
{
    SceneObject& a = SpawnPair();
    // With b inactive, a search that finds no recorder shows that a's is gone at once, and b adds
    // nothing to the trace.
    a.FindChild("b")->SetActive(false);
    Taken();
    a.Get<Recorder>()->RemoveFromObject();
    EXPECT_EQ(a.Get<Recorder>(), nullptr);
    EXPECT_EQ(FindFirst<Recorder>(), nullptr);
    world.RunFrames();
    EXPECT_THAT(Taken(), ElementsAre("a disabled", "a destroyed"));
}

TEST_F(Hooks, AComponentPaysOnlyForWhatItOverrides)
{
    struct Idle : Component {};
    EXPECT_FALSE(NewObject("idle").Add<Idle>().Overrides(Hook::Frame));
    const Recorder& recorder = *SpawnPair().Get<Recorder>();
    EXPECT_TRUE(recorder.Overrides(Hook::Frame));
    EXPECT_FALSE(recorder.Overrides(Hook::TriggerStay));
}

TEST_F(Hooks, AScenesComponentsFindEachOtherAndAreEnabledBeforeItCountsAsLoaded)
{
    Resources().AddScene("Old", {[&](Scene& scene) {
                             Record(scene.Add("old")).onDestroyed = [] { EXPECT_TRUE(Scenes().IsUnloading()); };
                             scene.Add("kept").KeepAcrossScenes();
                         }});
    Resources().AddScene("New", {[&](Scene& scene) {
                             // Both new recorders are found from the first one's creation hook,
                             // although b is disabled. A count of three would mean that the old
                             // scene's recorder was still there.
                             Record(scene.Add("a")).onCreated = [] { EXPECT_EQ(FindAll<Recorder>().size(), 2u); };
                             Record(scene.Add("b")).SetEnabled(false);
                         }});
    Scenes().Load("Old");
    world.RunFrame(0.0);
    Taken();
    // Added after the first scene has loaded, so the trace gets the name "New" alone, between the
    // enabling and the first frame.
    Scenes().sceneLoaded.Add([&](const std::string& name, LoadMode) { trace.push_back(name); });
    Scenes().Load("New");
    world.RunFrame(0.0);
    EXPECT_THAT(Taken(), ElementsAre("old disabled", "old destroyed", "a created", "b created", "a enabled", "New",
                                     "a first", "a frame", "a late"));
    EXPECT_TRUE(FindObject("kept"));
}

TEST(SceneLoading, PreparesOverFramesAndWaitsWhileHeld)
{
    TestWorld world;
    int prepared = 0;
    const auto prepare = [&] { ++prepared; };
    Resources().AddScene("Slow", {[](Scene&) {}, {prepare, prepare}});
    Resources().AddScene("Extra", {[](Scene& scene) { scene.Add("extra"); }});

    const auto load = Scenes().LoadAsync("Slow");
    load->allowActivation = false;
    world.RunFrames();
    // One of the two preparations runs in a frame. Preparing makes up 0.9 of the progress, so one
    // of two gives 0.45, and the rest waits for activation.
    EXPECT_FLOAT_EQ(load->Progress(), 0.45f);
    world.RunFrames(5);
    EXPECT_EQ(prepared, 2);
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    EXPECT_NE(Scenes().Active().Name(), "Slow");

    load->allowActivation = true;
    // Asked for while the other load is about to activate: the extra scene must survive the change
    // and must not become the active one.
    Scenes().Load("Extra", LoadMode::Additive);
    world.RunFrames();
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(Scenes().Active().Name(), "Slow");
    EXPECT_TRUE(FindObject("extra"));
}

} // namespace
} // namespace vorrel
