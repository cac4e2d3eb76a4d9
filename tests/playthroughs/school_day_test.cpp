/*
 * Runs the city by its own clock and checks what the hours bring: lessons, lunch, games and
 * shopping for the pupils, a fire with victims to rescue, and officers who chase the deer. The
 * tests set the time to a minute before an event and let the game cross it, since a second of play
 * is a minute of the day. They then wait with RunUntil, whose limits leave room for walking.
 * Pupils and CountIn search the scene afresh on each call, so their answers follow the current
 * states.
 */
#include "content/city/city_places.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/find.h"
#include "game/player/checkers/vgrab_checker.h"
#include "game/ui/carry_prompt.h"
#include "game/ui/deer_map_position.h"
#include "game/ui/fire_map_pins.h"
#include "game/world/fires/fire.h"
#include "game/world/fires/fire_building.h"
#include "game/world/fires/fire_fighter.h"
#include "game/world/fires/fire_manager.h"
#include "game/world/fires/fire_victim.h"
#include "game/world/npc/carried_body.h"
#include "game/world/npc/npc_root.h"
#include "game/world/npc/police.h"
#include "game/world/npc/popular_rating_manager.h"
#include "game/world/npc/wander_script.h"
#include "game/world/time_manager.h"
#include "kits/puppet/puppet_limb.h"
#include "support/player_game.h"

#include <set>

namespace vorrel {
namespace {

using Pastora::WanderScript;

std::vector<WanderScript*> Pupils()
{
    std::vector<WanderScript*> pupils;
    for (WanderScript* animal : FindAll<WanderScript>()) {
        // Animals in state None have no part in the school day and are left out.
        if (animal->state != CharacterState::None)
            pupils.push_back(animal);
    }
    return pupils;
}

int CountIn(CharacterState activity, const Vec3& near, float within)
{
    return int(std::ranges::count_if(Pupils(), [&](const WanderScript* pupil) {
        // Both the activity and the place must match, so a pupil still on its way to class is not
        // counted.
        return pupil->state == activity && Distance(pupil->Object().Position(), near) < within;
    }));
}

TEST(SchoolDay, PupilsComeInAtTheGateSitAtTheirDesksAndGoToLunchAtNoon)
{
    PlayerGame game;
    const Vec3 desks = city::place::schoolDesks[1].position;
    EXPECT_EQ(TimeManager::Hour(), 8) << "a fresh start runs the morning";
    // The limit of 150 s is two and a half hours of the day.
    ASSERT_TRUE(game.RunUntil([&] { return CountIn(CharacterState::InClass, desks, 8.0f) == 8; }, 150.0f))
        << "by mid-morning the whole class sits at its desks";

    // Noon is reached by the running clock, not set directly, so that the change of hour itself
    // sends the pupils off.
    TimeManager::ChangeTime(11, 59);
    const Vec3 lunch = city::place::lunchSpot.position;
    // Out of class they mind the animals about them again, but not each other: the class's panda hunts no rabbit of
    // the class, and nobody runs from it, so the whole class gets to lunch, the penguins' waddle last.
    std::set<const WanderScript*> lunched;
    EXPECT_TRUE(game.RunUntil(
        [&] {
            for (const WanderScript* pupil : Pupils()) {
                if (pupil->state == CharacterState::GoLunch && Distance(pupil->Object().Position(), lunch) < 5.0f)
                    lunched.insert(pupil);
            }
            return lunched.size() == Pupils().size();
        },
        55.0f))
        << "the lunch bell takes them to the lunch spot; " << lunched.size() << " of " << Pupils().size()
        << " got there";
}

TEST(SchoolDay, AfterSchoolTheyWrestleAndPlayBallThenGoShopping)
{
    PlayerGame game;
    // Two wrestlers and at least two players are needed, so the test waits for four pupils before
    // it moves the clock.
    ASSERT_TRUE(game.RunUntil([] { return Pupils().size() >= 4; }, 60.0f));
    TimeManager::ChangeTime(15, 59);
    game.RunFor(2.0f);
    const auto pupils = Pupils();
    // The list is taken once, but the states are read through its pointers, so they are current.
    EXPECT_EQ(std::ranges::count(pupils, CharacterState::Sumo, &WanderScript::state), 2);
    EXPECT_GE(std::ranges::count(pupils, CharacterState::Soccer, &WanderScript::state), 2);
    // One that ran off after school out of the gate, its agent still set on where it ran to, has the gate's pillar
    // between it and the ring: it goes round, and neither pushes against the pillar nor is pulled back for good.
    const Vec3 besideTheGate = city::place::schoolGate.position + Vec3(1.6f, 0.0f, 4.7f);
    for (WanderScript* pupil : pupils) {
        if (pupil->state == CharacterState::Sumo) {
            auto& agent = *pupil->Object().Get<NavMeshAgent>();
            ASSERT_TRUE(agent.Warp(besideTheGate));
            agent.speed = 5.0f;
            agent.SetDestination(besideTheGate + Vec3(0.0f, 0.0f, 4.0f));
        }
    }
    EXPECT_TRUE(game.RunUntil(
        [] { return CountIn(CharacterState::Sumo, city::place::sumoRing.position, city::place::sumoRingRadius) == 2; },
        60.0f))
        << "the wrestlers get into the ring";
    const auto balls = FindAll<Rigidbody>();
    const auto ball = std::ranges::find(balls, "Football", [](const Rigidbody* body) { return body->Object().name; });
    ASSERT_NE(ball, balls.end());
    Vec3 last = (*ball)->Object().Position();
    float rolled = 0.0f;
    float farthestOut = 0.0f; ///< Beyond the pitch's lines, in metres.
    const Vec2 centre = city::OnMap(city::place::ballPitch.position);
    EXPECT_TRUE(game.RunUntil(
        [&] {
            const Vec3 now = (*ball)->Object().Position();
            // std::exchange hands back the old position while storing the new one, so this adds up
            // the path rolled, not the distance from the start: 3 m out and 3 m back make 6.
            rolled += Distance(now, std::exchange(last, now));
            // Distance from the centre less half the pitch, on both axes, is negative inside. With
            // a half-width of 10, a ball 12 out gives 2 and one 4 out gives -6, which the maximum,
            // starting at 0, ignores.
            const Vec2 out = glm::abs(city::OnMap(now) - centre) - 0.5f * city::place::ballPitchSize;
            farthestOut = std::max({farthestOut, out.x, out.y});
            return rolled > 30.0f;
        },
        60.0f))
        << "the players kick the ball about; it rolled " << rolled << " m";
    EXPECT_LT(farthestOut, 3.0f) << "the boards keep the ball by the pitch";

    // Two seconds from 17:29 bring the clock to about 17:31, past the half hour.
    TimeManager::ChangeTime(17, 29);
    game.RunFor(2.0f);
    EXPECT_TRUE(std::ranges::all_of(
        Pupils(), [](const WanderScript* pupil) { return pupil->state == CharacterState::GoShopping; }));
}

TEST(SchoolDay, AMorningFireIsFoughtAndACarriedVictimIsRescued)
{
    PlayerGame game;
    TimeManager::ChangeTime(8, 59);
    ASSERT_TRUE(game.RunUntil([] { return !FireManager::Fires().empty(); }, 5.0f)) << "nine o'clock starts a fire";
    // The Ref turns false once the fire is destroyed, which is how the test later sees that it is
    // out.
    const Ref<Fire> fire = FireManager::Fires().front();
    const float firstSize = fire->fireSize;
    game.RunFor(5.0f);
    // Five seconds at 0.1 a second make 0.5.
    EXPECT_NEAR(fire->fireSize - firstSize, 0.5f, 0.05f) << "it grows by a tenth a second";
    const FireMapPins& map = *FindFirst<FireMapPins>();
    const auto pinned = [&] {
        return std::ranges::count_if(map.pins, [](const auto& pin) { return pin->IsActive(); });
    };
    EXPECT_EQ(pinned(), 1) << "a pin on the map shows where it burns";
    EXPECT_EQ(map.pins.front()->Get<RectTransform>()->AnchoredPosition(), map.map->OnCanvas(fire->Object().Position()));
    const float pinAtFirst = map.pins.front()->LocalScale().x;
    game.RunFor(10.0f);
    EXPECT_GT(map.pins.front()->LocalScale().x, pinAtFirst + 0.03f) << "the pin grows with the fire";

    std::vector<FireVictim*> victims;
    for (FireVictim* victim : FindAll<FireVictim>()) {
        // FindAll may also return victims that are switched off, so only the active ones are kept.
        if (victim->Object().IsActive())
            victims.push_back(victim);
    }
    ASSERT_EQ(victims.size(), 2u) << "the burning house shows its two trapped people";
    auto* rating = PopularRatingManager::Instance();
    const int before = rating->Rating(NPCType::Human);
    game.RunFor(3.5f);
    EXPECT_GT(rating->Rating(NPCType::Human), before) << "a burning victim moves the rating";

    NPCRoot& carried = *victims.front()->nPCRoot;
    // Moving the person 12 m stands in for carrying it; the second victim stays inside for the
    // fire fighter.
    carried.Object().SetPosition(carried.Object().Position() + Vec3(12, 0, 0));
    game.Step(2);
    EXPECT_TRUE(victims.front()->isRescued);
    const float lifeWhenRescued = carried.life;
    game.RunFor(9.0f);
    // Life must stay exactly the same for nine seconds, as a single burn would change it.
    EXPECT_FLOAT_EQ(carried.life, lifeWhenRescued);

    const FireFighter& fighter = *FindFirst<FireFighter>();
    EXPECT_TRUE(game.RunUntil([&] { return fighter.water->IsPlaying(); }, 60.0f)) << "the fighter arrives and sprays";
    EXPECT_TRUE(game.RunUntil([&] { return !fire; }, 30.0f)) << "and puts it out";
    game.Step(2);
    EXPECT_EQ(pinned(), 0) << "the pin goes with the fire";
    const NPCRoot& leftInside = *victims.back()->nPCRoot;
    EXPECT_TRUE(victims.back()->isRescued) << "the one left inside is saved by the fire fighter";
    EXPECT_GT(leftInside.life, 0.0f);
    const float lifeWhenSaved = leftInside.life;
    // Two burn intervals are long enough for at least one more burn to show, had the burning gone
    // on.
    game.RunFor(FireVictim::burnInterval * 2.0f);
    EXPECT_FLOAT_EQ(leftInside.life, lifeWhenSaved) << "and burns no more";
}

TEST(SchoolDay, TheHumanCarriesATrappedPersonOutOfTheFireWhoBurnsNoMoreAndGetsUpWhereItIsPutDown)
{
    PlayerGame game;
    TimeManager::ChangeTime(8, 59);
    ASSERT_TRUE(game.RunUntil([] { return !FireManager::Fires().empty(); }, 5.0f));
    FireVictim* victim = nullptr;
    for (FireVictim* trapped : FindAll<FireVictim>()) {
        // There is no break, so the last active victim is the one used.
        if (trapped->Object().IsActive())
            victim = trapped;
    }
    ASSERT_NE(victim, nullptr);
    NPCRoot& person = *victim->nPCRoot;
    // Whichever limb the hand takes, the pelvis too, the person is carried as a whole, and the knocks of the way out
    // do not hurt.
    for (const Ref<PuppetLimb>& limb : person.GetPuppet()->limbs)
        EXPECT_EQ(limb->Object().GetInParents<Grabbable>(), person.Object().Get<CarriedBody>()) << limb->Object().name;
    const Vec3 at = Horizontal(person.GetPuppet()->Pelvis().Object().Position());
    Vec3 house;
    Vec3 along; // The house's front.
    for (const FireBuilding* building : FindAll<FireBuilding>()) {
        // The victim's own house is found through the building's list of victims; its position and
        // right axis then give the way out.
        if (std::ranges::count(building->victims, Ref<FireVictim>(*victim)) > 0) {
            house = Horizontal(building->Object().Position());
            along = building->Object().Right();
        }
    }
    // Along the front garden, away from the fire at its gate.
    const Vec3 out = Dot(at - house, along) > 0.0f ? along : -along;
    // Beside the person, on its side away from the fences along the pavement, and facing the way out.
    const Vec3 right{out.z, 0.0f, -out.x};
    // The vector right is out turned a quarter about the vertical: (1, 0, 0) gives (0, 0, -1).
    game.Teleport(at + right * 1.0f);
    // The stick goes by the camera, so aiming 20 m along out makes the forward push below lead
    // away from the house.
    game.Aim(at + right * 1.0f + out * 20.0f + axis::up);
    game.Step(20);
    EXPECT_TRUE(FindFirst<CarryPrompt>()->carryOut->IsActiveSelf())
        << "a prompt says that the human carries people out";
    // Human is held through the whole walk, because letting go puts the person down.
    game.Press("Human");
    game.Step(3);
    ASSERT_TRUE(game.Hub().VGrabCheckerScript->isGrabing) << "the Human press takes hold of the person";
    const float lifeWhenCaught = person.life;
    game.SetLeftStick({0.0f, 1.0f});
    EXPECT_TRUE(game.RunUntil([&] { return victim->isRescued; }, 8.0f)) << "carried 10 m away";
    game.SetLeftStick({});
    // Hand and pelvis must be close together, so the rescue comes from carrying and not from the
    // person moving by itself.
    EXPECT_LT(
        Distance(person.GetPuppet()->Pelvis().Object().Position(), game.Hub().VGrabCheckerScript->Object().Position()),
        2.0f)
        << "it came along in the hand";
    // At most one of the fire's burns on the way out; the knocks of being carried hurt nobody.
    EXPECT_GT(person.life, lifeWhenCaught - FireVictim::burnDamage - 0.5f);
    game.Release("Human");
    // Life is noted after the release, so that burns taken on the way out do not blur the last
    // comparison.
    const float lifeWhenRescued = person.life;
    EXPECT_TRUE(game.RunUntil([&] { return !person.IsDown(); }, 10.0f)) << "put down, it gets up";
    game.RunFor(FireVictim::burnInterval * 2.0f);
    EXPECT_FLOAT_EQ(person.life, lifeWhenRescued) << "and burns no more";

    // The person may have moved while getting up, so its place is read again before the player
    // returns to it.
    const Vec3 saved = Horizontal(person.GetPuppet()->Pelvis().Object().Position());
    game.Teleport(saved + right * 1.0f);
    game.Aim(saved + right * 1.0f + out * 20.0f + axis::up);
    game.Step(20);
    // The hand must have the person as its target again; otherwise the missing prompt would prove
    // nothing about the fire.
    EXPECT_EQ(game.Hub().VGrabCheckerScript->CurrentTarget->GetInParents<NPCRoot>(), &person);
    EXPECT_FALSE(FindFirst<CarryPrompt>()->carryOut->IsActiveSelf()) << "no fire holds it any more";
}

TEST(SchoolDay, AtTenTheStationOfficersChaseTheDeerAndFireWhenClose)
{
    PlayerGame game;
    game.RunFor(1.0f);
    const std::vector<Police*> officers = FindAll<Police>();
    ASSERT_FALSE(officers.empty());
    game.Teleport(city::place::policeStationDoor.position + Vec3(-30, 0, 6));
    // The deer is put near the station first, so that it is already there when the clock reaches
    // ten.
    TimeManager::ChangeTime(9, 59);
    game.RunFor(2.0f); // A real second is a minute of the day.
    for (const Police* officer : officers)
        EXPECT_EQ(officer->CurrentState(), Police::State::Attack);
    // One officer firing is enough, since they need not come within range together.
    EXPECT_TRUE(game.RunUntil(
        [&] { return std::ranges::any_of(officers, [](const Police* officer) { return officer->guns[0]->isFire; }); },
        30.0f))
        << "within 10 m they fire";
    // Counted from after the first shot, so the full chase time has passed however long the
    // approach took.
    game.RunFor(Police::chaseTime);
    for (const Police* officer : officers)
        EXPECT_NE(officer->CurrentState(), Police::State::Attack) << "a minute later they give up";
}

} // namespace
} // namespace vorrel
