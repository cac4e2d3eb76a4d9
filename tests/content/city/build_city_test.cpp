/*
 * Checks the finished city through the physics world: overlaps, rays and simulated seconds show
 * whether streets are clear, places are on the ground and props lie still. The City tests run once
 * for the present and once for the future, each on a scene that the fixture loads afresh. The
 * ParkToys tests make their own world, with the present's city and the toys. Helpers return the
 * names of what they find, so that a failure says what is in the way.
 */
#include "content/city/build_city.h"

#include "content/city/future_look.h"
#include "content/city/park_toys.h"

#include "engine/physics/queries.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/find.h"
#include "game/mechanisms/props/door_opener.h"
#include "game/mechanisms/props/ufo_beam.h"
#include "game/world/destructibles/object_has_health_bar.h"
#include "support/test_world.h"

namespace vorrel::city {
namespace {

using testing::IsEmpty;

/// The present's city, or the future's built on the same plan.
class City : public testing::TestWithParam<bool> {
protected:
    // Members are made before this body runs, so `world` is already there when the scene is
    // registered, loaded and run.
    City()
    {
        if (GetParam())
            Resources().AddScene("Island", {.build = [](Scene& scene) { GiveFutureLook(BuildCity(scene)); }});
        else
            Resources().AddScene("Island", {.build = BuildCity});
        Scenes().Load("Island");
        world.RunFrames();
    }

    /// Whether `object` is `owner`, what it is built on or what is built on it.
    static bool IsPartOf(const SceneObject& object, const SceneObject* owner)
    {
        // Looks one level up and one down only: a sibling or a grandchild still counts as an
        // obstacle. Without an owner nothing is exempt.
        return owner && (&object == owner || &object == owner->Parent() || object.Parent() == owner);
    }

    /// Everything built that reaches into a box, but for `owner` and what it is built on or carries.
    static std::vector<std::string> Obstacles(const Vec3& centre, const Vec3& size, const Quat& rotation = {},
                                              const SceneObject* owner = nullptr)
    {
        std::vector<std::string> names;
        // Takes the full size of the box, not half of it. Only the Default layer counts, so the
        // ground is not an obstacle.
        for (const Collider* collider : physics::OverlapBox(centre, size, rotation, {Layer::Default}))
            if (!IsPartOf(collider->Object(), owner))
                names.push_back(Describe(collider->Object()));
        return names;
    }

    static std::string Describe(const SceneObject& object)
    {
        return object.name + " at " + testing::PrintToString(object.Position());
    }

    static float GroundBelow(const Vec3& point)
    {
        // Starts a metre above the point, so that ground slightly higher than expected is still
        // found. A miss gives -10, which fails the callers' close comparisons for anything near
        // height 0.
        const auto hit = physics::Raycast({point + axis::up, axis::down}, 10.0f, {Layer::Ground});
        return hit ? hit->point.y : -10.0f;
    }

    TestWorld world;
};

TEST_P(City, StreetsAndTheSkyAboveTheOriginAreClear)
{
    for (const Street& street : streets) {
        // The inset leaves the rim of the roadway unchecked. The box is 3.8 high around a centre
        // at 2, so it covers heights from 0.1 to 3.9 and stays off the road surface.
        const Area road = street.Roadway().Inset(0.8f);
        EXPECT_THAT(Obstacles(AtHeight(road.Centre(), 2.0f), AtHeight(road.Size(), 3.8f)), IsEmpty());
        for (const Block& block : blocks)
            EXPECT_FALSE(block.area.Overlaps(street.Roadway()));
    }
    // A ball of radius 2 dropped from a height of 1000 must meet the ground first, so anything
    // hanging over the origin within that radius fails the test.
    const auto landing = physics::SphereCast({axis::up * 1000.0f, axis::down}, 2.0f, 1100.0f);
    ASSERT_TRUE(landing);
    EXPECT_EQ(landing->collider->Object().GetLayer(), Layer::Ground);
    EXPECT_NEAR(landing->point.y, 0.0f, 0.05f);
}

TEST_P(City, EveryFixedPlaceIsOnTheGroundWithRoomToStand)
{
    using namespace place;
    std::vector places{start,
                       firstWeapon,
                       enemyEditor,
                       policeParadeStart,
                       policeParadeEnd,
                       climbingWall,
                       movingLedge,
                       showingRoomPanel,
                       bread,
                       tram,
                       specialBike,
                       policeCar,
                       policeStationDoor,
                       fireEngine,
                       schoolGate,
                       schoolDoor,
                       lunchSpot,
                       sumoRing,
                       chairGame,
                       ballPitch,
                       nestedRhino,
                       parkAnimals,
                       boardGameDoor,
                       cubePuzzleDoor,
                       timePortal,
                       robot,
                       airstrip,
                       helipad,
                       pierEnd,
                       arenaDog,
                       arenaGate};
    // The groups are lists of places, added to the single ones so that the same two checks cover
    // them all.
    for (std::span<const Place> group : std::initializer_list<std::span<const Place>>{
             enemySpawns, showingRooms, parkingBays, schoolDesks, powerSources, timePortalPlates, robotPlates})
        places.insert(places.end(), group.begin(), group.end());
    for (const Place& place : places) {
        SCOPED_TRACE(testing::PrintToString(place.position));
        EXPECT_NEAR(GroundBelow(place.position), place.position.y, 0.03f);
        // The box reaches from 0.1 to 2.3 above the place, clear of the ground itself.
        EXPECT_THAT(Obstacles(place.position + axis::up * 1.2f, {1.0f, 2.2f, 1.0f}), IsEmpty());
    }
}

TEST_P(City, ThingsStandOnTheGroundAndNotInEachOther)
{
    constexpr float allowedOverlap = 0.2f;
    for (const BoxCollider* box : FindAll<BoxCollider>()) {
        const SceneObject& object = box->Object();
        const bool isGate = object.name == "Gateway"; // The arena's is let into its stands.
        // The unseen walls round the island stand in the water among the boats, and hold back only the player.
        const bool isShoreline = object.GetLayer() == Layer::Shoreline;
        if (object.GetLayer() == Layer::Ground || isGate || isShoreline)
            continue;
        SCOPED_TRACE(Describe(object));
        // Shrinks the box by 0.2 in all, or 0.1 on each side: one 2 wide is tested as 1.8, so
        // neighbours that merely touch pass. The minimum of 0.01 keeps a thin box from getting a
        // negative size.
        const Vec3 core = glm::max(box->size * object.LocalScale() - allowedOverlap, 0.01f);
        EXPECT_THAT(Obstacles(object.TransformPoint(box->centre), core, object.Rotation(), &object), IsEmpty());
        const Vec3 foot = box->centre + axis::down * (box->size.y * 0.5f);
        const bool isOnRoof = object.Parent() && object.Parent()->Get<MeshRenderer>();
        // Only a box that reaches down to its object's origin is taken to stand on the ground.
        // Left out are raised parts, bodies that physics moves, and things whose parent has a
        // mesh, since the ground is far below a roof.
        if (foot.y < 0.01f && !object.Get<Rigidbody>() && !isOnRoof) {
            EXPECT_NEAR(GroundBelow(object.TransformPoint(foot)), object.Position().y, 0.05f);
        }
    }
}

TEST_P(City, LoosePropsLieStillUntilTheyArePushed)
{
    std::vector<std::pair<Rigidbody*, Vec3>> props;
    for (Rigidbody* body : FindAll<Rigidbody>())
        props.emplace_back(body, body->Object().Position());
    // Without this the loop below would pass on an empty city.
    ASSERT_THAT(props, testing::Not(IsEmpty()));
    world.RunFor(3.0f);
    for (const auto& [body, placed] : props) {
        // A prop may settle by up to 0.1, but it must also be asleep after the 3 seconds, so one
        // that keeps trembling in place fails.
        EXPECT_THAT(body->Object().Position(), IsNear(placed, 0.1f)) << body->Object().name;
        EXPECT_TRUE(body->IsSleeping()) << Describe(body->Object());
    }
}

/// The present's city with the park's moving toys in it.
void LoadCityWithParkToys()
{
    // Needs a live TestWorld, and the callers run that world on before they look for objects.
    Resources().AddScene("Park", {.build = [](Scene& scene) {
                             BuildCity(scene);
                             AddParkToys(scene);
                         }});
    Scenes().Load("Park");
}

TEST(ParkToys, TheShedDoorStaysShutWithNobodyInItsDoorway)
{
    TestWorld world;
    LoadCityWithParkToys();
    world.RunFrames();
    // Keeps each door's rotation from the start as its shut pose, to compare with the one 10
    // seconds later.
    std::vector<std::pair<DoorOpener*, Quat>> doors;
    for (DoorOpener* door : FindAll<DoorOpener>())
        doors.emplace_back(door, door->doorBoneTra->LocalRotation());
    ASSERT_THAT(doors, testing::Not(IsEmpty()));
    world.RunFor(10.0f);
    for (const auto& [door, shut] : doors)
        EXPECT_LT(DegreesBetween(door->doorBoneTra->LocalRotation(), shut), 1.0f)
            << testing::PrintToString(door->Object().Position());
}

TEST(ParkToys, TheSaucersBeamFallsOnOpenLawnAndAtItsWidestReachesWhoeverStandsUnderIt)
{
    TestWorld world;
    LoadCityWithParkToys();
    world.RunFor(5.0f); // The beam at its widest.
    ASSERT_EQ(FindAll<UFOBeam>().size(), 1u);
    // The bounds are read once, at this moment, and every check below measures against them.
    const Bounds reach = FindAll<UFOBeam>().front()->Object().Get<Collider>()->WorldBounds();
    const float ground = physics::Raycast({reach.Centre(), axis::down}, 20.0f, {Layer::Ground})->point.y;
    EXPECT_LT(reach.min.y, ground + 1.0f) << "a townsperson's head is in the beam";

    // Nothing, a tree's crown least of all, stands between the saucer and the lawn to hide the beam.
    const Vec3 column{reach.Size().x, reach.max.y - ground - 0.5f, reach.Size().z};
    // The column runs from 0.5 above the lawn to the top of the beam: with the lawn at 0 and the
    // top at 8 it is 7.5 high and centred at 4.25. The gap at the bottom leaves low things on the
    // lawn out of it.
    std::vector<std::string> inTheWay;
    for (const Collider* collider : physics::OverlapBox(
             Vec3(reach.Centre().x, ground + 0.5f + column.y * 0.5f, reach.Centre().z), column, {}, {Layer::Default}))
        inTheWay.push_back(collider->Object().name);
    EXPECT_THAT(inTheWay, IsEmpty());
}

TEST_P(City, BuildingsKeepToTheirTriangleBudget)
{
    for (const MeshRenderer* renderer : FindAll<MeshRenderer>()) {
        if (renderer->Object().GetLayer() == Layer::Default) {
            // The limit holds for each mesh by itself, so a building of several renderers may have
            // more in total.
            EXPECT_LE(renderer->mesh->TriangleCount(), 800) << Describe(renderer->Object());
        }
    }
}

TEST_P(City, ABrokenTowerLeavesNothingOfItStanding)
{
    std::vector<ObjectHasHealthBar*> towers = FindAll<ObjectHasHealthBar>();
    // Keeps the sturdier objects, with a durability of 3 or more. In the future's city the tower
    // must also carry a crown, so that the part added on top is among those that have to go.
    std::erase_if(towers, [isFuture = GetParam()](const ObjectHasHealthBar* tower) {
        return tower->Durability < 3.0f || (isFuture && !tower->Object().FindChild("Future Crown"));
    });
    ASSERT_THAT(towers, testing::Not(IsEmpty()));
    // Gathered before Destroy, so that the list holds all that stood. The loop reads these parts
    // afterwards, so it relies on their being switched off and not freed.
    const std::vector<Collider*> parts = towers.front()->Object().GetAllInChildren<Collider>();
    towers.front()->Destroy();
    world.RunFrames();
    for (const Collider* part : parts)
        EXPECT_FALSE(part->Object().IsActive()) << Describe(part->Object());
}

// False is the present and true the future, as the fixture's constructor reads it; the names end
// up in the test names.
INSTANTIATE_TEST_SUITE_P(Eras, City, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Future" : "Present"; });

} // namespace
} // namespace vorrel::city
