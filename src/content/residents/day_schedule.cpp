#include "content/residents/day_schedule.h"

#include "content/city/city_places.h"
#include "content/models/city/loose_props.h"
#include "content/models/palette.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/find.h"
#include "game/mechanisms/props/ball_return.h"
#include "game/player/health/vhitbox.h"
#include "game/player/vorrel_manager.h"
#include "game/world/fires/fire_manager.h"
#include "game/world/npc/police.h"
#include "game/world/npc/wander_script.h"
#include "game/world/time_manager.h"
#include "kits/modelling/model_builder.h"

#include <array>

namespace vorrel {
namespace {

using Pastora::WanderScript;

/// Where the pupils go in the day, as objects that their walks can head for.
struct Places {
    std::vector<Ref<SceneObject>> desks;
    std::vector<Ref<SceneObject>> lunchSeats;
    Ref<SceneObject> sumoRing;
    Ref<SceneObject> ball;
    std::array<Ref<SceneObject>, 2> goals; ///< The mouths that the two sides of the football aim at.
    Ref<SceneObject> shop;
};

constexpr int wrestlers = 2;        ///< The first pupils of the day wrestle; the rest play football.
constexpr float lunchCircle = 2.5f; ///< Clear of the picnic tables at either side, with room to walk between.
constexpr float ballRadius = 0.22f;
constexpr float ballMass = 0.45f;
constexpr float netDepth = 0.9f;          ///< Metres behind the goal line to the middle of the net.
constexpr Vec3 netSize{6.0f, 2.0f, 1.2f}; ///< Inside the goal's frame.

/// Characters with a day of their own, in the order that they came: the park's animals have none.
std::vector<WanderScript*> Pupils()
{
    std::vector<WanderScript*> pupils;
    for (const Ref<WanderScript>& animal : WanderScript::AllAnimals()) {
        if (animal && !animal->IsDead() && animal->state != CharacterState::None)
            pupils.push_back(animal.Get());
    }
    return pupils;
}

/// Every pupil takes up the activity and heads for the place that `where` gives it by its number. A pupil busy with
/// something else takes the new activity up when that ends.
void Send(CharacterState activity, const std::function<SceneObject*(std::size_t)>& where)
{
    const std::vector<WanderScript*> pupils = Pupils();
    for (std::size_t i = 0; i < pupils.size(); ++i) {
        pupils[i]->state = activity;
        pupils[i]->destination = where ? where(i) : nullptr;
    }
}

SceneObject* Take(const std::vector<Ref<SceneObject>>& list, std::size_t i)
{
    return list.empty() ? nullptr : list[i % list.size()].Get();
}

MeshPtr Football()
{
    using namespace palette;
    ModelBuilder ball;
    ball.Patterned(
        [](const Vec3& middle, const Vec3&) -> std::optional<Paint> {
            const int cell =
                int(std::floor(middle.x * 9.0f) + std::floor(middle.y * 9.0f) + std::floor(middle.z * 9.0f));
            return cell % 2 == 0 ? Paint(white) : Paint(ink);
        },
        [&] { ball.Ellipsoid({}, Vec3(ballRadius), 8); });
    return ball.Finish();
}

SceneObject& AddBall(SceneObject& root)
{
    const city::Place& spot = city::place::ballPitch;
    SceneObject& ball = root.AddChild("Football", spot.position + axis::up * ballRadius);
    ball.Add<MeshRenderer>().mesh = Football();
    ball.Add<SphereCollider>().radius = ballRadius;
    auto& body = ball.Add<Rigidbody>();
    body.SetMass(ballMass);
    body.SetDrag(0.3f, 0.8f);
    return ball;
}

/// Behind a goal line: a ball that goes in starts again from the centre spot.
void AddGoalNet(SceneObject& root, const city::Place& behindTheLine, SceneObject& ball, SceneObject& centreSpot)
{
    SceneObject& net =
        root.AddChild("Goal Net", behindTheLine.position + axis::up * (netSize.y * 0.5f), behindTheLine.Rotation());
    net.SetLayer(Layer::Zone);
    auto& volume = net.Add<BoxCollider>();
    volume.size = netSize;
    volume.SetTrigger(true);
    auto& goal = net.Add<BallReturn>();
    goal.ball = *ball.Get<Rigidbody>();
    goal.spot = centreSpot;
}

Places AddPlaces(SceneObject& root)
{
    Places places;
    for (const city::Place& desk : city::place::schoolDesks)
        places.desks.emplace_back(root.AddChild("Desk Chair", desk.position, desk.Rotation()));
    constexpr int lunchSeats = 8;
    const Vec3 lunch = city::place::lunchSpot.position;
    for (int seat = 0; seat < lunchSeats; ++seat) {
        const float angle = 360.0f * float(seat) / float(lunchSeats);
        const Vec3 at = lunch + Euler(0, angle, 0) * (axis::forward * lunchCircle);
        places.lunchSeats.emplace_back(root.AddChild("Lunch Seat", at, LookRotation(lunch - at)));
    }
    places.sumoRing = root.AddChild("Sumo Ring", city::place::sumoRing.position);
    places.ball = AddBall(root);
    SceneObject& centreSpot = root.AddChild("Centre Spot", city::place::ballPitch.position + axis::up * ballRadius);
    for (std::size_t side = 0; side < places.goals.size(); ++side) {
        const float end = side == 0 ? 0.5f : -0.5f;
        const city::Place line = city::place::ballPitch.Offset({0, 0, end * city::place::ballPitchSize.y});
        places.goals[side] = root.AddChild("Goal Mouth", line.position);
        AddGoalNet(root, line.Offset({0, 0, end > 0.0f ? netDepth : -netDepth}), *places.ball, centreSpot);
    }
    places.shop = root.AddChild("Shop", city::place::bread.Offset({0, 0, 2.5f}).position);
    return places;
}

void SetOfficersOnTheDeer()
{
    const VorrelManager* player = VorrelManager::Instance();
    if (!player || !player->VHitboxScript)
        return;
    for (Police* officer : FindAll<Police>()) {
        if (officer->Waiting())
            officer->StartAttacking(player->VHitboxScript->Object());
    }
}

} // namespace

void AddDaySchedule(Scene& scene)
{
    auto* clock = FindFirst<TimeManager>();
    if (!clock)
        return;
    SceneObject& root = scene.Add("Day Schedule");
    auto places = std::make_shared<Places>(AddPlaces(root));
    const auto entry = [&](std::string name, int hour, int minute, std::function<void()> call) {
        Schedule& added = clock->scheduler.emplace_back(Schedule{std::move(name), hour, minute, {}});
        added.callMethod.Add(root, std::move(call));
    };
    using enum CharacterState;
    entry("Fire in the homes", 9, 0, [] {
        if (FireManager* fires = FireManager::Instance())
            fires->StartFireAccident();
    });
    entry("Station patrol", 10, 0, SetOfficersOnTheDeer);
    entry("Lunch", 12, 0, [places] { Send(GoLunch, [&](std::size_t i) { return Take(places->lunchSeats, i); }); });
    entry("Afternoon lessons", 13, 0,
          [places] { Send(GoMyDesk, [&](std::size_t i) { return Take(places->desks, i); }); });
    entry("School is out", 15, 0, [] { Send(AfterSchool, {}); });
    entry("Sumo and football", 16, 0, [places] {
        const std::vector<WanderScript*> pupils = Pupils();
        for (std::size_t i = 0; i < pupils.size(); ++i) {
            const bool wrestles = i < wrestlers;
            pupils[i]->state = wrestles ? Sumo : Soccer;
            pupils[i]->destination = wrestles ? places->sumoRing : places->ball;
            // Every other footballer plays for the other end, so that the ball goes up and down the pitch.
            pupils[i]->kickAt = wrestles ? nullptr : places->goals[(i - wrestlers) % places->goals.size()];
        }
    });
    entry("Shopping", 17, 30, [places] { Send(GoShopping, [&](std::size_t) { return places->shop.Get(); }); });
    entry("Evening", 19, 30, [] { Send(Idle, {}); }); // The shop is across the town from the ball pitch.
}

} // namespace vorrel
