/*
 * Plays out scenes among the town's residents: kicks and rams, feeding and hunting, arrivals and
 * daily rounds, and the player carrying food about. A test builds a Park, which has already run
 * for a second, picks its residents by name or by type, and then steps the game until something is
 * seen or a time limit runs out. Outcomes are read from life or toughness, from puppet and
 * animator states, from positions and from the pool of sparks. Things that can vanish on the way,
 * such as food, are held by Ref and tested before they are read.
 */
#include "content/city/city_places.h"
#include "content/residents/town_life.h"
#include "engine/scene/catalog.h"
#include "engine/scene/find.h"
#include "engine/time/clock.h"
#include "game/player/checkers/vgrab_checker.h"
#include "game/player/vorrel_manager.h"
#include "game/ui/carry_prompt.h"
#include "game/world/npc/agent_ai_controller.h"
#include "game/world/npc/animal_audio_manager.h"
#include "game/world/npc/feed.h"
#include "game/world/npc/hit_effect_manager.h"
#include "game/world/npc/npc_ai_base.h"
#include "game/world/npc/npc_ai_control.h"
#include "game/world/npc/npc_eat.h"
#include "game/world/npc/npc_root.h"
#include "game/world/npc/wander_script.h"
#include "support/player_game.h"

#include <set>

namespace vorrel {
namespace {

using Pastora::WanderScript;

// The first second is played in the constructor, so a test's own timings start after it.
class Park : public PlayerGame {
public:
    explicit Park(FixtureOptions options = {}) : PlayerGame(std::move(options)) { RunFor(1.0f); }

    /// The first character of the name that is up and about.
    NPCRoot& Find(std::string_view name) const
    {
        // Characters that are down are passed over, so a second call with the same name can return
        // somebody else. Tests that follow one person therefore call this once and keep the
        // result. A name that nobody bears throws, which ends the test instead of handing back a
        // null.
        for (NPCRoot* npc : FindAll<NPCRoot>()) {
            if (npc->Object().name == name && !npc->IsDown())
                return *npc;
        }
        throw std::runtime_error("nobody of that name");
    }

    int Sparks() const
    {
        // Counts the sparks active at this moment only, which is why callers keep the maximum over
        // many frames.
        return int(std::ranges::count_if(HitEffectManager::Instance()->Pool(),
                                         [](const auto& spark) { return spark->Object().IsActiveSelf(); }));
    }
};

TEST(TownLife, AKickThrowsATownspersonWhoSparksAndLosesLifeWhereItLands)
{
    Park game;
    NPCRoot& eater = game.Find("Hungry Human");
    const Ref<NPCRoot> person = eater;
    const Vec3 there = person->Object().Position();
    // From the north, so that it is thrown away from the saucer over the lawn, which would hold it up.
    game.Teleport(there + Vec3(0, 0, 1.6f));
    game.Aim(there + Vec3(0, 1, 0));
    game.Step(20);
    game.Tap("Attack");
    int sparks = 0;
    ASSERT_TRUE(game.RunUntil(
        [&] {
            // The spark may be over by the time the person stands again, so the highest count is
            // remembered. Asking for a spark as well also keeps the wait from ending at once,
            // while the person has not yet fallen.
            sparks = std::max(sparks, game.Sparks());
            return sparks > 0 && !person->IsDown();
        },
        15.0f))
        << "it is thrown, lands with a spark and gets up again";
    EXPECT_LT(person->life, 100.0f);
    EXPECT_GT(person->life, 0.0f) << "one kick hurts but does not kill";
}

TEST(TownLife, AClickPressedAndLetGoWithinOneSlowFrameStillKicks)
{
    Park game({.frameLength = 1.0 / 17.0}); // A busy machine drawing without a graphics card.
    const Ref<NPCRoot> person = game.Find("Hungry Human");
    const Vec3 there = person->Object().Position();
    game.Teleport(there + Vec3(0, 0, 1.6f));
    game.Aim(there + Vec3(0, 1, 0));
    // Six frames of 1/17 s give about 0.35 s to turn towards the target, close to the 20 frames of
    // 1/60 s (0.33 s) that the other kicks allow.
    game.Step(6);
    // Both the press and the release are fed before the one Step, so they reach the game in the
    // same frame.
    game.Point({640, 360}, GameFixture::PointerAction::Down);
    game.Point({640, 360}, GameFixture::PointerAction::Up);
    game.Step();
    EXPECT_TRUE(game.RunUntil([&] { return person->IsDown(); }, 1.0f)) << "the kick threw nobody";
    game.RunFor(2.0f);
    EXPECT_LT(person->life, 100.0f) << "and it was hurt where it landed";
}

TEST(TownLife, AFewKicksKillATownspersonWhoLiesLimp)
{
    Park game;
    const Ref<NPCRoot> person = game.Find("Hungry Human");
    // A kick that misses a person who has just got up and walks on is not counted: only those that hurt.
    int kicks = 0;
    // Up to eight hurting kicks are allowed, one more than the check below accepts, so a person
    // who is too tough fails that check. The fourteen tries bound the loop when kicks miss.
    for (int tries = 0; tries < 14 && kicks < 8 && !person->IsDead(); ++tries) {
        const float lifeBefore = person->life;
        // From the far side of where it stands or its body lies, so that each kick throws it back towards the middle
        // of the island; the deer squares up first, and then steps up again to where a person who walks on has got.
        const auto there = [&] { return Horizontal(person->GetPuppet()->Pelvis().Object().Position()); };
        // The direction from the origin to the person points outwards, so adding it puts the deer
        // on the outer side. For a person at (30, 0, 40) the direction is (0.6, 0, 0.8) and the
        // deer stands at (30.96, 0, 41.28).
        game.Teleport(there() + Normalized(there()) * 1.6f);
        game.Aim(there() + Vec3(0, 1, 0));
        game.Step(20);
        game.Teleport(there() + Normalized(there()) * 1.6f);
        game.Aim(there() + Vec3(0, 1, 0));
        game.Step();
        game.Tap("Attack");
        game.RunFor(5.0f);
        if (person->life < lifeBefore)
            ++kicks;
    }
    EXPECT_TRUE(person->IsDead()) << "after " << kicks << " kicks";
    EXPECT_LE(kicks, 7) << "a handful of kicks, not one";
    EXPECT_EQ(person->GetPuppet()->GetState(), Puppet::State::Dead);
}

TEST(TownLife, HungryCowsWalkToTheirHayAndEatItUpInTenBitesFourSecondsApartGrowingWithEach)
{
    Park game;
    NPCRoot& cow = game.Find("Hungry Cow");
    const Ref<NPCEat> eater = *cow.Object().Get<NPCEat>();
    ASSERT_TRUE(eater->target);
    const Ref<Feed> hay = eater->target;
    // Taken now, since the hay no longer exists when the wait below is over.
    const float growth = 1.0f + hay->fatSize;
    SceneObject& body = cow.GetAnimator()->Object();
    std::vector<float> bites; // When this cow grew; another may share its hay.
    float size = body.LocalScale().y;
    ASSERT_TRUE(game.RunUntil(
        [&] {
            // Growth is measured against the size after the previous bite, not the size at the
            // start, so each bite has to multiply the height by the same factor. The 0.1 percent
            // margin keeps rounding from counting as a bite.
            if (body.LocalScale().y > size * 1.001f) {
                EXPECT_NEAR(body.LocalScale().y / size, growth, 1e-3f);
                size = body.LocalScale().y;
                bites.push_back(Time().Now());
            }
            return !hay;
        },
        90.0f));
    // Ten bites cannot be demanded of this cow, since another may take some of them. Three are
    // enough to give two gaps to measure.
    ASSERT_GE(bites.size(), 3u);
    for (std::size_t i = 1; i < bites.size(); ++i)
        EXPECT_NEAR(bites[i] - bites[i - 1], 4.0f, 0.1f);
    EXPECT_FALSE(eater->IsEating());
}

TEST(TownLife, ASpareCarrotLiesUneatenUntilTheHumanCarriesItToTheRabbitsWhoEatIt)
{
    Park game;
    NPCRoot& rabbit = game.Find("Hungry Rabbit");
    const Ref<NPCEat> eater = *rabbit.Object().Get<NPCEat>();
    ASSERT_TRUE(eater->target);
    Feed* spare = nullptr; // Of the rabbits' food, the one that nobody is walking to.
    for (Feed* feed : FindAll<Feed>()) {
        if (feed->type == NPCType::Rabbit && feed != eater->target.Get())
            spare = feed;
    }
    ASSERT_NE(spare, nullptr);
    const Ref<Feed> carrot = *spare;
    // With its target gone the rabbit is free to look for more food, so a spare that still has all
    // ten bites five seconds later was out of its reach.
    ASSERT_TRUE(game.RunUntil([&] { return !eater->target; }, 90.0f)) << "the rabbit eats up its own carrot first";
    game.RunFor(5.0f);
    ASSERT_TRUE(carrot);
    EXPECT_EQ(carrot->EatCount, 10) << "the spare lies too far from every rabbit to be found";

    const Vec3 store = carrot->Object().Position();
    const Vec3 rabbits = rabbit.Object().Position();
    // The unit direction from the carrot to the rabbit, with right at a quarter turn from it: a
    // way of (0, 0, 1) gives a right of (1, 0, 0).
    const Vec3 way = Normalized(Horizontal(rabbits - store));
    const Vec3 right{way.z, 0.0f, -way.x};
    // With the carrot at the origin and a way of (0, 0, 1), the player stands at (-0.5, 0, -0.4),
    // behind the carrot and to its left.
    game.Teleport(store - way * 0.4f - right * 0.5f); // Where the human's right hand will be.
    game.Aim(store + way * 20.0f);
    game.Step(10);
    // The button stays pressed during the whole walk, and its release further down is what puts
    // the carrot down.
    game.Press("Human");
    game.Step(3);
    ASSERT_TRUE(game.Hub().VGrabCheckerScript->isGrabing) << "the Human press takes up the carrot";
    game.SetLeftStick({0.0f, 1.0f});
    // The walk ends 12 short of the rabbit's old place, which leaves the last stretch to the
    // rabbit itself.
    EXPECT_TRUE(game.RunUntil([&] { return Distance(carrot->Object().Position(), rabbits) < 12.0f; }, 30.0f))
        << "the human carries it over to the rabbit";
    game.SetLeftStick({});
    game.Release("Human");
    // The carrot may be eaten up entirely, so the Ref is tested before its count is read.
    EXPECT_TRUE(game.RunUntil([&] { return !carrot || carrot->EatCount < 10; }, 30.0f))
        << "a rabbit goes to the carrot put down near it and bites";
}

TEST(TownLife, PupilsArriveAtTheSchoolGateFiveToNineSecondsApartAndSetOffForTheirDesks)
{
    Park game;
    std::vector<float> arrivals;
    const auto pupils = [] {
        return std::ranges::count_if(WanderScript::AllAnimals(), [](const auto& animal) {
            return animal && animal->Object().name.starts_with("Pupil");
        });
    };
    // Pupils who are there from the start do not count as arrivals. With 3 at first, 5 now and one
    // arrival noted, 2 is more than 1 and another time is noted.
    const auto already = pupils();
    bool heardSteps = false; // Anywhere in the park: someone is always walking.
    ASSERT_TRUE(game.RunUntil(
        [&] {
            if (std::size_t(pupils() - already) > arrivals.size())
                arrivals.push_back(Time().Now());
            for (const auto& source : Pastora::AudioManager::Instance()->Pool()) {
                const bool playing = source->Object().IsActiveSelf() && source->clip;
                // Once a step has been heard the flag stays set, as a sound may fall silent long
                // before the fourth pupil arrives.
                heardSteps = heardSteps || (playing && source->clip->Name().ends_with(" step"));
            }
            return arrivals.size() >= 4;
        },
        40.0f));
    EXPECT_TRUE(heardSteps);
    // A gap of 7 give or take 2 covers five to nine seconds, and the extra 0.05 allows for
    // arrivals being noticed only at whole frames.
    for (std::size_t i = 1; i < arrivals.size(); ++i)
        EXPECT_NEAR(arrivals[i] - arrivals[i - 1], 7.0f, 2.05f);
}

TEST(TownLife, APandaLetLooseAmongRabbitsRunsOneDownAndStrikesTenEveryHalfSecond)
{
    Park game;
    // Filled before the panda is placed, so the panda is not on the list and cannot be mistaken
    // for its own prey.
    std::vector<std::pair<Ref<WanderScript>, float>> full; // With the toughness that each started with.
    Vec3 rabbits;
    for (const auto& animal : WanderScript::AllAnimals()) {
        if (!animal)
            continue;
        full.emplace_back(animal, animal->toughness);
        // The last rabbit in the list decides where the panda is let loose, 6 along x from it.
        if (animal->Object().name == "Rabbit")
            rabbits = animal->Object().Position();
    }
    Instantiate(Resources().FindTemplate(ResidentPath(NPCType::Panda)), {rabbits + Vec3(6, 0, 0), Quat(1, 0, 0, 0)});

    Ref<WanderScript> prey;
    float preyFull = 0.0f;
    std::vector<float> blows;
    ASSERT_TRUE(game.RunUntil(
        [&] {
            for (const auto& [animal, toughness] : full) {
                // The first animal to drop below its starting toughness becomes the prey, and the
                // choice is not changed afterwards.
                if (!prey && animal && animal->toughness < toughness) {
                    prey = animal;
                    preyFull = toughness;
                }
            }
            // A blow is noted when toughness falls below what the blows so far explain. From 30,
            // the first blow leaves 20, which is below 30 and is noted; the limit then becomes 20
            // and nothing more is noted until the next blow leaves 10.
            if (prey && prey->toughness < preyFull - 10.0f * float(blows.size()))
                blows.push_back(Time().Now());
            return prey && prey->IsDead();
        },
        240.0f));
    // Rounded up because the last blow may find less than ten left: a toughness of 25 takes three
    // blows.
    ASSERT_EQ(blows.size(), std::size_t(std::ceil(preyFull / 10.0f))) << prey->Object().name;
    for (std::size_t i = 1; i < blows.size(); ++i)
        EXPECT_NEAR(blows[i] - blows[i - 1], 0.5f, 0.05f);
}

TEST(TownLife, RammingATownspersonAtARunKnocksItDownWithASparkWhileWalkingIntoItOnlyNudges)
{
    // How far the stick is pushed, and the run-up: the full run needs a couple of seconds to build.
    for (auto [stick, runUp, hurts] : {std::tuple{0.25f, 3.0f, false}, {1.0f, 20.0f, true}}) {
        Park game;
        NPCRoot& person = game.Find("Hungry Human");
        // It stands still where it is, so that the deer meets it head on.
        person.Object().Get<NPCAIBase>()->SetEnabled(false);
        person.GetAgent()->isStopped = true;
        game.RunFor(1.0f);
        float hardest = 0.0f;
        std::optional<std::pair<float, float>> ram; // Its impulse, and the life that it took.
        // Remembers the hardest impulse of the run, and the life lost at the first one that
        // reaches the damage threshold. Life is read inside the handler, so the check on the ram's
        // cost holds only if the damage is taken before this handler is called.
        person.GetPuppet()->collisionImpulse.Add([&](const Collision&, float impulse) {
            hardest = std::max(hardest, impulse);
            if (!ram && impulse >= HitEffectManager::minCollisionImpulse)
                ram = {impulse, 100.0f - person.life};
        });
        const Vec3 there = person.Object().Position();
        game.Teleport(there + Vec3(0, 0, -runUp));
        game.Aim(there + Vec3(0, 1, 0));
        game.Step(10);
        game.SetLeftStick({0, stick});
        int sparks = 0;
        // The approach ends when the person falls, when the deer has passed 2 beyond the person's
        // old place, or after 600 frames, which is ten seconds.
        for (int frame = 0; frame < 600 && !person.IsDown() && game.Position().z < there.z + 2.0f; ++frame) {
            // Aimed anew in every frame, since a nudge can shift the person off the first line.
            game.Aim(person.GetPuppet()->Pelvis().Object().Position() + Vec3(0, 0.5f, 0));
            game.Step();
            sparks = std::max(sparks, game.Sparks());
        }
        game.SetLeftStick({});
        EXPECT_EQ(person.IsDown(), hurts) << "stick " << stick;
        EXPECT_EQ(sparks > 0, hurts) << "stick " << stick;
        EXPECT_EQ(hardest >= HitEffectManager::minCollisionImpulse, hurts) << "hardest " << hardest;
        // A walk causes no ram, so the cost of one is checked for the full run only.
        if (!hurts) {
            EXPECT_EQ(person.life, 100.0f);
            continue;
        }
        ASSERT_TRUE(ram.has_value());
        // The life lost is the impulse divided by toughness: an impulse of 50 against a toughness
        // of 2 costs 25.
        EXPECT_NEAR(ram->second, ram->first / person.toughness, 0.01f) << "the ram costs its impulse";
    }
}

TEST(TownLife, TheMountsGoTheirRoundsDrinkingLeapingTheFenceSwimmingThePondAndFlyingOverIt)
{
    Park game;
    // Used as a set of sights: a sight seen again writes the same key, so a size of five means
    // that each of the five has been seen.
    std::map<std::string, bool> seen;
    const city::Area paddock = city::place::mountPaddock;
    const Vec3 pond = city::place::pond.position;
    for (int second = 0; second < 90 && seen.size() < 5; ++second) {
        // The mounts are looked at once a second, so a short act such as a leap counts only when a
        // look falls within it. The 90 seconds leave room for several rounds.
        game.RunFor(1.0f);
        for (NPCAIControl* mount : FindAll<NPCAIControl>()) {
            const Vec3 at = mount->Object().Position();
            const AnimalLocomotion& legs = *mount->animal;
            // The paddock is a flat map area whose y runs along the world's z, so min.y is
            // compared with at.z below.
            if (mount->IsDoingAnAction() && paddock.Contains(city::OnMap(at)))
                seen["a drink at the trough"] = true;
            if (legs.CurrentTag() == AnimalLocomotion::Tag::Jump && std::abs(at.z - paddock.min.y) < 3.0f)
                seen["a leap over the fence"] = true;
            if (at.z < paddock.min.y - 2.0f && at.x > paddock.min.x && at.x < paddock.max.x)
                seen["a mount out of the paddock"] = true;
            if (legs.IsSwimming() && Distance(Horizontal(at), Horizontal(pond)) < city::place::pondRadius)
                seen["a swim in the pond"] = true;
            if (legs.IsFlying() && at.y > 5.0f)
                seen["a flight over the pond"] = true;
        }
    }
    // The sights that were seen are joined for the failure message, from which the absent one can
    // be told.
    std::string all;
    for (const auto& [what, _] : seen)
        all += what + "; ";
    EXPECT_EQ(seen.size(), 5u) << all;
}

TEST(TownLife, PedestriansWalkTheirRoundsTurningTheCornersOnAPlantedFootWithoutStopping)
{
    Park game;
    const std::vector<AgentAIController*> walkers = FindAll<AgentAIController>();
    ASSERT_FALSE(walkers.empty());
    AgentAIController& walker = *walkers.front();
    const Animator& animator = *walker.Object().GetInChildren<Animator>();
    std::set<std::string> states;
    std::set<std::string> everyonesStates; // Which corners a walker meets first depends on the town's random draws.
    float stood = 0.0f;
    float longestStand = 0.0f;
    Vec3 last = walker.Object().Position();
    // Forty seconds at 60 frames a second.
    for (int frame = 0; frame < 40 * 60; ++frame) {
        game.Step();
        states.insert(animator.CurrentState());
        for (const AgentAIController* each : walkers)
            everyonesStates.insert(each->Object().GetInChildren<Animator>()->CurrentState());
        const Vec3 now = walker.Object().Position();
        // std::exchange stores the new position and hands back the previous one, so the distance
        // is one frame's movement. Thirty still frames in a row add up to 0.5 s, and a single
        // moving frame sets the count back to zero.
        stood = Distance(now, std::exchange(last, now)) < 1e-4f ? stood + 1.0f / 60.0f : 0.0f;
        longestStand = std::max(longestStand, stood);
    }
    EXPECT_TRUE(states.contains("Locomotion.WalkRun"));
    EXPECT_TRUE(everyonesStates.contains("Locomotion.PlantNTurnLeft") ||
                everyonesStates.contains("Locomotion.PlantNTurnRight"))
        << "a corner is turned on a planted foot";
    EXPECT_LT(longestStand, 1.0f) << "it never stands about";
    EXPECT_NE(walker.NextWayPoint(), nullptr);
}

TEST(TownLife, AKickThrowsATownspersonNoFartherThanThePlayerCanSeeItLandAndStillHurtsIt)
{
    constexpr float inView = 14.0f; // Metres from where it stood: the camera behind the deer still shows it.
    for (const char* name : {"Hungry Human", "Hungry Rabbit"}) {
        Park game;
        NPCRoot& npc = game.Find(name);
        // With the brain disabled and the agent stopped, the distance measured below comes from
        // the kick and not from the animal walking off.
        npc.Object().Get<NPCAIBase>()->SetEnabled(false);
        npc.GetAgent()->isStopped = true;
        game.RunFor(0.5f);
        Puppet& body = *npc.GetPuppet();
        const Vec3 there = Horizontal(body.Pelvis().Object().Position());
        game.Teleport(there + Vec3(0, 0, -1.6f));
        game.Aim(there + Vec3(0, 1, 0));
        game.Step(20);
        game.Tap("Attack");
        float farthest = 0.0f;
        bool thrown = false;
        for (int frame = 0; frame < 5 * 60; ++frame) {
            game.Step();
            // Only frames in which the body is down count towards the distance.
            if (body.GetBalance() != Puppet::Balance::Down)
                continue; // Getting up moves the skeleton to where the body lies.
            thrown = true;
            farthest = std::max(farthest, Distance(Horizontal(body.Pelvis().Object().Position()), there));
        }
        EXPECT_TRUE(thrown) << name;
        EXPECT_LT(farthest, inView) << name;
        EXPECT_LT(npc.life, 95.0f) << name << ": the bound on its flight does not take the hurt out of a kick";
    }
}

TEST(TownLife, OneKickHurtsAHeavyAnimalAsMuchAsAPersonAndKillsNeither)
{
    for (const char* name : {"Hungry Human", "Cow", "Hungry Elephant"}) {
        Park game;
        NPCRoot& npc = game.Find(name);
        // The element type is spelled out because the three pointers have different types and a
        // bare braced list would not compile. An animal need not have all three components, hence
        // the null test in the loop.
        for (auto* brain : std::initializer_list<Component*>{npc.Object().Get<NPCAIBase>(), npc.Object().Get<NPCEat>(),
                                                             npc.Object().Get<WanderScript>()}) {
            if (brain)
                brain->SetEnabled(false);
        }
        npc.GetAgent()->isStopped = true;
        game.RunFor(0.5f);
        const Vec3 there = Horizontal(npc.GetPuppet()->Pelvis().Object().Position());
        game.Teleport(there + Vec3(0, 0, -1.6f));
        game.Aim(there + Vec3(0, 1, 0));
        game.Step(20);
        game.Tap("Attack");
        game.RunFor(5.0f);
        EXPECT_LT(npc.life, 97.0f) << name << ": the kick hurts";
        // A loss of less than 40 means that even the hardest kick allowed here needs two more like
        // it: 100, 61, 22, dead.
        EXPECT_GT(npc.life, 60.0f) << name << ": a handful of kicks kill, not one";
    }
}

TEST(TownLife, TheDeerPicksUpTheNearestFoodBesideItAndKeepsHoldOfItWalkingBackAndForth)
{
    // Where the meal at the east end of the row of spares lies from the deer: ahead, on either side and under its
    // chin, with the deer looking north or south; the next in the row lies 2 m to the west.
    const Vec3 north = axis::forward;
    // In each offset x is to the deer's right and z is ahead of it, whichever way it looks.
    for (const auto& [where, look, offset] : {std::tuple{"ahead", north, Vec3(0.0f, 0.0f, 1.3f)},
                                              {"left", north, Vec3(-1.0f, 0.0f, 0.4f)},
                                              {"right", -north, Vec3(1.0f, 0.0f, 0.4f)},
                                              {"under the chin", north, Vec3(0, 0, 0.6f)}}) {
        Park game;
        Feed* spare = nullptr;
        for (Feed* feed : FindAll<Feed>()) {
            const Vec3 at = feed->Object().Position();
            // Of the food lying in the row at z 88, the piece with the largest x is kept, which is
            // the east end.
            if (std::abs(at.z - 88.0f) < 0.5f && (!spare || at.x > spare->Object().Position().x))
                spare = feed;
        }
        ASSERT_NE(spare, nullptr);
        Rigidbody& meal = *spare->Object().Get<Rigidbody>();
        const Vec3 at = Horizontal(meal.Object().Position());
        // The deer first turns at a distance of 3, because the final place is worked out from
        // where its head really points after 30 frames and not from the direction asked for.
        game.Teleport(at - look * 3.0f);
        game.Aim(at + look * 10.0f + axis::up);
        game.Step(30);
        const Vec3 forward = Normalized(Horizontal(game.Head().Object().Forward()));
        const Vec3 right{forward.z, 0.0f, -forward.x};
        // Steps back from the meal by the offset. With forward (0, 0, 1) and an offset of (-1, 0,
        // 0.4), the deer goes 1 to the right and 0.4 back, which leaves the meal on its left.
        game.Teleport(at - right * offset.x - forward * offset.z);
        game.Step(20);
        const VGrabChecker& hand = *game.Hub().VGrabCheckerScript;
        const CarryPrompt& prompt = *FindFirst<CarryPrompt>();
        EXPECT_TRUE(prompt.pickUp->IsActiveSelf()) << where;
        game.Press("Human");
        game.Step(3);
        // Comparing the joined body makes sure that this meal is held and not its neighbour in the
        // row. The joint is looked at only once something is held.
        if (!hand.isGrabing || hand.joint->ConnectedBody() != &meal) {
            // Unlike an ASSERT, which would leave the test, this notes the failure and lets the
            // remaining positions be tried.
            ADD_FAILURE() << "the meal " << where << " is not in hand";
            continue;
        }
        EXPECT_FALSE(prompt.pickUp->IsActiveSelf());
        EXPECT_TRUE(prompt.putDown->IsActiveSelf());
        // Back, forth and back again for 1.5 s each with the button still held, so the grip has to
        // survive two reversals.
        for (const float stick : {-1.0f, 1.0f, -1.0f}) {
            game.SetLeftStick({0.0f, stick});
            game.RunFor(1.5f);
        }
        game.SetLeftStick({});
        game.Step(10);
        EXPECT_TRUE(hand.isGrabing);
        EXPECT_LT(Distance(meal.Object().Position(), hand.Object().Position()), 1.0f) << where;
        game.Release("Human");
        game.Step(3);
        EXPECT_FALSE(prompt.putDown->IsActiveSelf());
    }
}

} // namespace
} // namespace vorrel
