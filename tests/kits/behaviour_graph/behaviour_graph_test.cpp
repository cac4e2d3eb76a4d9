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

} // namespace
} // namespace vorrel
