/*
 * Exercises animals that flee, hunt, tire, die and attend class. Animal builds one from a Kind
 * before its first frame, and Park supplies the world and its ticks. A higher dominance makes an
 * animal a threat to another species, and aggression sends it hunting; state and stealth can
 * suppress the flight. Pupils carry an agent and need walkable ground, while the others move their
 * own bodies. The tests mostly watch positions, toughness and state over simulated time.
 */
#include "game/world/npc/wander_script.h"

#include "game/core/update_manager.h"
#include "support/test_ground.h"
#include "support/test_world.h"

namespace vorrel::Pastora {
namespace {

// The defaults describe harmless prey. Fields are named in the tests' initialisers, which C++
// requires to follow the order of declaration here.
struct Kind {
    std::string species;
    int dominance = 1;
    float agression = 0.0f;
    float runSpeed = 3.0f;
    float toughness = 100.0f;
    float stamina = 10.0f;
    CharacterState state = CharacterState::None;
    bool stealthy = false;
    bool hasAgent = false;
};

/// An animal that idles for a second at a time and walks or runs; without an agent it moves its own body.
WanderScript& Animal(const Kind& kind, const Vec3& at)
{
    SceneObject& animal =
        Instantiate({kind.species,
                     [kind](SceneObject& root) {
                         if (kind.hasAgent)
                             root.Add<NavMeshAgent>().radius = 0.3f;
                         auto& brain = root.Add<WanderScript>();
                         brain.species = kind.species;
                         // The shortest and longest idle are both one second, which takes chance
                         // out of the timing.
                         brain.idleStates = {IdleState{{"Stand", ""}, 1.0f, 1.0f, 1}};
                         brain.movementStates = {MovementState{{"Walk", ""}, 40.0f, 1.0f, 120.0f},
                                                 MovementState{{"Run", ""}, 40.0f, kind.runSpeed, 360.0f}};
                         brain.dominance = kind.dominance;
                         brain.agression = kind.agression;
                         brain.toughness = kind.toughness;
                         brain.stamina = kind.stamina;
                         brain.state = kind.state;
                         brain.stealthy = kind.stealthy;
                         // Seconds between blows; with the power below, a victim loses 10
                         // toughness every half second.
                         brain.attackSpeed = 0.5f;
                         brain.power = 10.0f;
                         brain.wanderZone = 100.0f;
                     }},
                    {at});
    return *animal.Get<WanderScript>();
}

struct Park {
    TestWorld world;
    Park() { NewObject("Ticks").Add<UpdateManager>(); }
};

TEST(AnimalBrain, PreyFleesAHunterThatCatchesItAndStrikesEveryHalfSecondTillItDies)
{
    Park park;
    const Vec3 rabbitStart{0, 0, 10};
    WanderScript& rabbit = Animal({.species = "Rabbit", .toughness = 25, .stamina = 30}, rabbitStart);
    // At 6 m/s against the rabbit's 3, the fox closes its 10 m gap at 3 m/s, in well under the 20
    // s allowed.
    WanderScript& fox = Animal({.species = "Fox", .dominance = 2, .agression = 100, .runSpeed = 6, .stamina = 30}, {});
    ASSERT_TRUE(park.world.RunUntil([&] { return rabbit.IsMoving(); }, 3.0f));
    park.world.RunFor(0.5f);
    // The fox stands at the origin and the rabbit at z = 10, so fleeing means a larger z.
    EXPECT_GT(rabbit.Object().Position().z, rabbitStart.z) << "it runs away from the fox";

    ASSERT_TRUE(park.world.RunUntil([&] { return fox.IsAttacking(); }, 20.0f));
    EXPECT_LT(Distance(fox.Object().Position(), rabbit.Object().Position()), 2.5f);
    std::vector<float> toughness;
    for (int blow = 0; blow < 3; ++blow) {
        // The capture keeps the toughness from before the wait, so any change ends it. The limit
        // of 0.6 s leaves a little over one blow's interval.
        ASSERT_TRUE(park.world.RunUntil([&, seen = rabbit.toughness] { return rabbit.toughness != seen; }, 0.6f));
        toughness.push_back(rabbit.toughness);
    }
    // 25 falls by 10 a blow to 15, 5 and -5; the third takes it below zero and kills.
    EXPECT_THAT(toughness, testing::ElementsAre(15, 5, -5));
    EXPECT_TRUE(rabbit.IsDead());
    park.world.RunFor(1.0f);
    EXPECT_FALSE(fox.IsAttacking()) << "it leaves the dead be";
}

TEST(AnimalBrain, WithoutAnAgentAFlightSpendsStaminaForGood)
{
    Park park;
    WanderScript& rabbit = Animal({.species = "Rabbit", .stamina = 3}, {0, 0, 5});
    // With no aggression the bear does not hunt; its dominance alone puts the rabbit to flight.
    Animal({.species = "Bear", .dominance = 5}, {});
    park.world.RunFor(8.0f);
    EXPECT_LE(rabbit.stamina, 0.0f);
    const Vec3 tired = rabbit.Object().Position();
    EXPECT_GT(tired.z, 10.0f);
    park.world.RunFor(4.0f);
    // The bear is still there, so the rabbit would run again if its stamina had come back.
    EXPECT_THAT(rabbit.Object().Position(), IsNear(tired, 0.01f)) << "with no stamina it can flee no more";
}

TEST(AnimalBrain, NeitherFleesFromItsOwnKindNorFromTheStealthyNorWhileBusy)
{
    const struct {
        const char* what;
        Kind prey;
        Kind hunter;
    } cases[] = {
        {"same species", {.species = "Rabbit"}, {.species = "Rabbit", .dominance = 2}},
        {"stealthy hunter", {.species = "Rabbit"}, {.species = "Fox", .dominance = 2, .stealthy = true}},
        {"in class", {.species = "Rabbit", .state = CharacterState::InClass}, {.species = "Fox", .dominance = 2}},
        {"walking to its desk",
         {.species = "Rabbit", .state = CharacterState::Sumo},
         {.species = "Fox", .dominance = 2}},
    };
    // Each case gets a park of its own, so animals from an earlier one cannot affect it. At 5 m an
    // ordinary hunter would set the rabbit running.
    for (const auto& [what, prey, hunter] : cases) {
        Park park;
        WanderScript& rabbit = Animal(prey, {0, 0, 5});
        Animal(hunter, {});
        park.world.RunFor(3.0f);
        EXPECT_FALSE(rabbit.IsMoving()) << what;
        EXPECT_THAT(rabbit.Object().Position(), IsNear(Vec3(0, 0, 5), 0.01f)) << what;
    }
}

TEST(AnimalBrain, ADeadAnimalIgnoresItsChaserAndEveryDecision)
{
    Park park;
    WanderScript& rabbit = Animal({.species = "Rabbit"}, {0, 0, 5});
    park.world.RunFrames(1);
    // Dies before the fox exists, so there is no flight already under way to confuse the result.
    rabbit.Die();
    Animal({.species = "Fox", .dominance = 2, .agression = 100}, {});
    // Called directly as well, since a decision must have no effect on the dead even when nothing
    // chases them.
    rabbit.DecideNextState(false, false);
    park.world.RunFor(3.0f);
    EXPECT_THAT(rabbit.Object().Position(), IsNear(Vec3(0, 0, 5), 0.01f));
    EXPECT_FALSE(rabbit.IsMoving());
}

TEST(AnimalBrain, ChainsThatWouldEndAtOnceWaitForTheNextFrame)
{
    Park park;
    // A hunter on top of its prey, and prey that flees on no stamina: each would start again within the same frame.
    WanderScript& prey = Animal({.species = "Mouse", .stamina = 0}, {0, 0, 0.1f});
    WanderScript& cat = Animal({.species = "Cat", .dominance = 2, .agression = 100}, {});
    park.world.RunFor(3.0f);
    // At 10 a blow, the prey's 100 toughness lasts ten blows, more than three seconds hold, so the
    // cat must still be at it.
    EXPECT_TRUE(cat.IsAttacking());
    EXPECT_LT(prey.toughness, 100.0f);
}

TEST(AnimalBrain, APupilWalksToItsDeskAndSitsThereForTheLesson)
{
    Park park;
    AddWalkableGround(40.0f);
    SceneObject& chair = NewObject("Chair");
    chair.SetPose({6, 0, 4}, Yaw(90));
    WanderScript& pupil = Animal({.species = "Panda", .state = CharacterState::GoMyDesk, .hasAgent = true}, {});
    // Set after the pupil is built but before any frame runs, so it has its goal when it starts.
    pupil.destination = chair;
    ASSERT_TRUE(park.world.RunUntil([&] { return pupil.state == CharacterState::InClass; }, 20.0f));
    // The state changes on arrival; these seconds let the pupil settle onto the chair and turn to
    // face as it does.
    park.world.RunFor(3.0f);
    EXPECT_THAT(pupil.Object().Position(), IsNear(chair.Position(), 0.1f));
    EXPECT_LT(Angle(pupil.Object().Rotation(), chair.Rotation()), 6.0f);
    park.world.RunFor(10.0f);
    // Nothing in the test changes the state, so ten more seconds must leave it as it was.
    EXPECT_EQ(pupil.state, CharacterState::InClass) << "it sits until the day moves on";
}

// A hunter that goes after a pupil in class sets off its alarm, which breaks off whatever it was doing, its sitting
// included: when the lesson ends the pupil must still get up and go.
TEST(AnimalBrain, APupilChasedInClassStillGetsUpAndGoesWhenTheLessonEnds)
{
    Park park;
    AddWalkableGround(40.0f);
    SceneObject& chair = NewObject("Chair");
    chair.SetPose({6, 0, 4}, Yaw(90));
    SceneObject& lunch = NewObject("Lunch");
    lunch.SetPosition({-10, 0, -12});
    WanderScript& pupil = Animal({.species = "Rabbit", .state = CharacterState::GoMyDesk, .hasAgent = true}, {});
    pupil.destination = chair;
    ASSERT_TRUE(park.world.RunUntil([&] { return pupil.state == CharacterState::InClass; }, 20.0f));
    park.world.RunFor(1.0f);
    WanderScript& fox =
        Animal({.species = "Fox", .dominance = 2, .agression = 100, .runSpeed = 6, .stamina = 30}, {26, 0, 4});
    ASSERT_TRUE(park.world.RunUntil([&] { return fox.IsMoving(); }, 3.0f));
    park.world.RunFor(0.5f);
    fox.Object().DestroyLater(); // Before it catches the pupil.
    park.world.RunFor(1.0f);
    EXPECT_THAT(pupil.Object().Position(), IsNear(chair.Position(), 0.1f)) << "in class it minds no hunter";
    // The test stands in for the day's schedule here: a new state together with a new destination
    // is what ends the lesson.
    pupil.state = CharacterState::GoLunch;
    pupil.destination = lunch;
    // Lunch is over 22 m from the chair, so passing 3 m shows that the pupil has truly left its
    // seat.
    EXPECT_TRUE(
        park.world.RunUntil([&] { return Distance(pupil.Object().Position(), chair.Position()) > 3.0f; }, 10.0f))
        << "it is left at its desk";
}

} // namespace
} // namespace vorrel::Pastora
