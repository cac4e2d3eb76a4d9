#include "content/vehicles/mount_rounds.h"

#include "content/city/city_places.h"
#include "content/models/city/play_models.h"
#include "engine/navigation/nav_mesh_link.h"
#include "game/world/npc/action_zone.h"
#include "game/world/npc/npc_ai_control.h"
#include "game/world/npc/way_point.h"
#include "kits/locomotion/mountable.h"
#include "kits/locomotion/water_volume.h"

namespace vorrel {
namespace {

constexpr float paddockMargin = 3.0f; ///< Metres inside the fence.
constexpr float cornerWait = 3.0f;    ///< Game seconds of grazing at each corner.
constexpr float drinkingTime = 5.0f;  ///< Game seconds with its head in the trough.
constexpr float troughReach = 2.5f;   ///< Metres from the corner that count as at the trough.
constexpr float leapRunUp = 3.0f;     ///< Metres inside the south fence where a leap over it starts.
constexpr float leapLanding = 4.0f;   ///< Metres outside it where the leap lands.
constexpr int leapArea = 2;           ///< Of a link that is jumped.
constexpr float bankWalk = 4.0f;      ///< Metres beyond the pond's edge of the points on its banks.
constexpr float poolInset = 0.6f;     ///< Metres inside the pond's edge where the water is deep enough to swim.
constexpr float poolDepth = 2.0f;
constexpr float flightHeight = 9.0f; ///< Metres above the pond of the dragon's turning point.

WayPoint& AddPoint(SceneObject& parent, const char* name, const Vec3& at, float waitTime = 0.0f)
{
    auto& point = parent.AddChild(name, at).Add<WayPoint>();
    point.waitTime = waitTime;
    return point;
}

void Chain(const std::vector<WayPoint*>& round)
{
    for (std::size_t i = 0; i < round.size(); ++i)
        round[i]->NextPoint = {*round[(i + 1) % round.size()]};
}

NPCAIControl& AddPatrol(SceneObject& mount, WayPoint& first)
{
    auto& agent = mount.Add<NavMeshAgent>();
    agent.radius = 0.8f;
    auto& patrol = mount.Add<NPCAIControl>();
    patrol.defaultTarget = first.Object();
    auto& mountable = *mount.Get<Mountable>();
    mountable.mounted.Add(patrol, [&patrol] { patrol.SetEnabled(false); });
    mountable.dismounted.Add(patrol, [&patrol] { patrol.SetEnabled(true); });
    return patrol;
}

/// Round the paddock's corners, standing a while at each, with a drink at the trough in the south-west corner and a
/// leap out over the south fence and back in on the way to the south-east one.
void PatrolThePaddock(SceneObject& herd, const std::vector<SceneObject*>& mounts)
{
    const city::Area paddock = city::place::mountPaddock.Inset(paddockMargin);
    const float fence = city::place::mountPaddock.min.y;
    const float middle = paddock.Centre().x;
    const auto at = [](float x, float y) { return city::OnBlock(x, y).position; };

    WayPoint& trough = AddPoint(herd, "Paddock Trough", at(paddock.min.x, paddock.min.y));
    auto& drink = trough.Object().Add<ActionZone>();
    drink.waitTime = drinkingTime;
    drink.radius = troughReach;
    WayPoint& outside = AddPoint(herd, "Beyond The Paddock", at(middle, fence - leapLanding), cornerWait);
    std::vector<WayPoint*> round{&trough, &outside};
    const Vec2 corners[] = {{paddock.max.x, paddock.min.y}, paddock.max, {paddock.min.x, paddock.max.y}};
    for (const Vec2& corner : corners)
        round.push_back(&AddPoint(herd, "Paddock Corner", at(corner.x, corner.y), cornerWait));
    Chain(round);

    auto& leap = herd.AddChild("Paddock Leap").Add<NavMeshLink>();
    leap.start = at(middle, fence + leapRunUp);
    leap.end = at(middle, fence - leapLanding);
    leap.area = leapArea;

    for (std::size_t i = 0; i < mounts.size(); ++i)
        AddPatrol(*mounts[i], *round[(i * 2) % round.size()]);
}

/// From one bank of the pond to the other and back, through the water.
void SwimThePond(SceneObject& herd, SceneObject& swimmer)
{
    const Vec3 pond = city::place::pond.position;
    auto& water = herd.AddChild("Pond Water", pond + axis::up * models::pondWaterLevel).Add<WaterVolume>();
    water.radius = city::place::pondRadius - poolInset;
    water.depth = poolDepth;
    const float reach = city::place::pondRadius + bankWalk;
    WayPoint& north = AddPoint(herd, "Pond North Bank", pond + axis::forward * reach, cornerWait);
    WayPoint& south = AddPoint(herd, "Pond South Bank", pond - axis::forward * reach, cornerWait);
    Chain({&north, &south});
    AddPatrol(swimmer, north).Object().Get<AnimalLocomotion>()->canSwim = true;
}

/// Up from the west bank, round over the middle of the pond and down on the east bank, then back the same way.
void FlyOverThePond(SceneObject& herd, SceneObject& flyer)
{
    const Vec3 pond = city::place::pond.position;
    const float reach = city::place::pondRadius + bankWalk;
    WayPoint& west = AddPoint(herd, "Pond West Bank", pond - axis::right * reach, cornerWait);
    WayPoint& over = AddPoint(herd, "Over The Pond", pond + axis::up * flightHeight);
    over.isAirPoint = true;
    WayPoint& east = AddPoint(herd, "Pond East Bank", pond + axis::right * reach, cornerWait);
    west.NextPoint = {over};
    over.NextPoint = {east, west};
    east.NextPoint = {over};
    AddPatrol(flyer, west).Object().Get<AnimalLocomotion>()->canFly = true;
}

} // namespace

void AddMountRounds(SceneObject& herd, const std::vector<SceneObject*>& paddocked, SceneObject* parkRaccoon,
                    SceneObject* parkDragon)
{
    PatrolThePaddock(herd, paddocked);
    if (parkRaccoon)
        SwimThePond(herd, *parkRaccoon);
    if (parkDragon)
        FlyOverThePond(herd, *parkDragon);
}

} // namespace vorrel
