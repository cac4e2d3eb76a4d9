#include "kits/behaviour_graph/behaviour_graph.h"
#include "kits/behaviour_graph/transitions.h"
#include "support/test_world.h"

namespace vorrel {
namespace {

/// Notes "(x" when it begins and "x)" when it ends, and may pass straight on.
class Note : public StateBehaviour {
public:
    Note(std::string& notes, std::string letter, StateLink onward = {}) : log(notes), name(letter), link(onward) {}

protected:
    void OnStateBegin() override
    {
        log += "(" + name;
        Transition(link);
    }
    void OnStateEnd() override { log += name + ")"; }

private:
    std::string& log;
    std::string name;
    StateLink link;
};

TEST(BehaviourGraph, EndsWhatItBeganWhetherLeftByLinkJumpOrDisabling)
{
    std::string log;
    TestWorld world;
    auto& graph = NewObject("Brain").Add<BehaviourGraph>();
    graph.AddState("Wait").With<Note>(log, "w").With<TimeTransition>(1.0f, "Pass").With<TimeTransition>(1.0f, "Wait");
    graph.AddState("Pass").With<Note>(log, "p", "Rest").With<Note>(log, "never");
    graph.AddState("Rest").With<Note>(log, "r");

    world.RunFor(0.9f);
    EXPECT_EQ(log, "(w");
    world.RunFor(0.2f);
    EXPECT_EQ(std::exchange(log, {}), "(ww)(pp)(r");

    EXPECT_FALSE(graph.Jump("Nowhere"));
    EXPECT_TRUE(graph.Jump("Rest"));
    graph.SetEnabled(false);
    EXPECT_EQ(std::exchange(log, {}), "r)(rr)");

    graph.SetEnabled(true);
    world.RunFrames();
    EXPECT_EQ(graph.CurrentState(), "Wait");
}

TEST(BehaviourGraph, SurvivesStatesThatOnlyPassOnToEachOther)
{
    std::string log;
    TestWorld world;
    auto& graph = NewObject("Brain").Add<BehaviourGraph>();
    graph.AddState("A").With<Note>(log, "a", "B");
    graph.AddState("B").With<Note>(log, "b", "A");
    graph.AddState("Out");
    world.RunFrames(3);
    graph.Jump("Out");
    EXPECT_EQ(graph.CurrentState(), "Out");
}

/// Counts its updates; a behaviour derived from it updates through it without an update of its own.
class Tally : public StateBehaviour {
public:
    explicit Tally(int& updates) : count(updates) {}

protected:
    void OnStateUpdate() override { ++count; }

private:
    int& count;
};

class InheritedTally : public Tally {
public:
    using Tally::Tally;

protected:
    void OnStateBegin() override {}
};

// Behaviours that do nothing at an update are passed over, and that must never skip one that does, wherever in its
// classes the update is.
TEST(BehaviourGraph, UpdatesEveryBehaviourThatHasAnUpdate)
{
    std::string log;
    int direct = 0;
    int inherited = 0;
    TestWorld world;
    auto& graph = NewObject("Brain").Add<BehaviourGraph>();
    graph.AddState("Busy").With<Note>(log, "n").With<Tally>(direct).With<Note>(log, "m").With<InheritedTally>(
        inherited);
    world.RunFrames(5);
    EXPECT_EQ(direct, inherited);
    EXPECT_GE(direct, 4);
    EXPECT_EQ(log, "(n(m");
}

} // namespace
} // namespace vorrel
