/*
 * Plays the riding of vehicles and animals through buttons and sticks on a stepped clock, and
 * checks what the player would see. Mounting a parked vehicle hides it and puts a separate ride
 * object in its place; getting off hides the ride and brings the parked one back beside the deer.
 * The same Mount button does both, so each test has to know which of the two its next tap means.
 * Vehicles put the player into VSTATE::Ride and use RidingGround, while animals are ridden
 * themselves, leave the state at Normal and need only the plain ProvingGround. Each test builds
 * its own world.
 */
#include "content/city/city_places.h"
#include "content/scenes/city_rules.h"
#include "content/templates/destructible.h"
#include "content/vehicles/special_bike_cutscene.h"
#include "content/vehicles/vehicle_templates.h"
#include "engine/base/enum_names.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/find.h"
#include "engine/time/clock.h"
#include "game/player/equipment/dragon_fire.h"
#include "game/player/equipment/fire_breathers.h"
#include "game/player/riding/vrider.h"
#include "game/player/vmesh.h"
#include "game/ui/ui_manager.h"
#include "game/vehicles/animals/cow_milk_controller.h"
#include "game/vehicles/animals/raccoon_roll.h"
#include "game/vehicles/deform/mesh_deformer.h"
#include "game/vehicles/ride/vehicle_tire.h"
#include "game/vehicles/ride/vvehicle_controller.h"
#include "game/vehicles/sound/car_audio.h"
#include "game/vehicles/swapping/vehicle_changer.h"
#include "game/vehicles/swapping/vehicle_manager.h"
#include "game/world/era_manager.h"
#include "kits/vehicle/vehicle_controller.h"
#include "support/player_game.h"
#include "support/test_ground.h"

#include <chrono>
#include <thread>

namespace vorrel {
namespace {

// Joins the world boxes of the ride's mesh renderers, children included, so it measures what is
// drawn and not the colliders. The box is aligned to the world's axes and holds only for the
// moment of the call: a ride that moves on needs a new one.
Bounds DrawnBounds(const SceneObject& ride)
{
    Bounds drawn;
    for (const MeshRenderer* part : ride.GetAllInChildren<MeshRenderer>())
        drawn.Include(part->WorldBounds());
    return drawn;
}

/// The proving ground with the game's ride templates, and a parked vehicle of that kind on the deer's right.
struct RidingGround : ProvingGround {
    // Leaves the deer on foot with the vehicle within reach of the Mount button. The manager and
    // its list have to exist before the first mount, since the ride is made from the list's
    // template and not from the parked object.
    explicit RidingGround(CityVehicleType type = CityVehicleType::Car_Small)
    {
        // One metre thick and centred at -0.5, so its top is at y = 0. The tests' height checks
        // count on that.
        AddBlock({0, -0.5f, 0}, {1000, 1, 1000}, Layer::Ground); // Room for a jet to gather speed.
        auto& manager = NewObject("VehicleManager").Add<VehicleManager>();
        // The list is looked up by the enum's value, so the templates go in from 0 upwards without
        // a gap. A kind left out would shift every later one to the wrong template.
        for (int index = 0; index <= int(CityVehicleType::AKIRA); ++index)
            manager.CityVehicleList.push_back(Resources().FindTemplate(RideTemplatePath(CityVehicleType(index))));
        manager.VehicleCamZs[VehicleType::Car] = 3.5f;
        parked =
            Instantiate(Resources().FindTemplate(ParkedTemplatePath(type)), {Vec3(2.2f, 0, 0)}).Get<VehicleChanger>();
        // Half a second passes before a test presses anything.
        RunFor(0.5f);
    }

    // The last ride made, or null before the first. It stays set, though inactive, after the deer
    // gets off, so a non-null result does not mean that the deer is mounted.
    SceneObject* Ride() const { return parked->NewObj(); }

    /// Mounts the parked vehicle; null if no ride came of it.
    SceneObject* TakeRide()
    {
        // Taps once and steps once: the swap is expected within that step, not after a wait.
        Tap("Mount");
        Step();
        return Ride();
    }

    /// Runs for that long and looks at the ride in every frame.
    void RunWatching(float seconds, const std::function<void()>& look)
    {
        // The comma calls look and then yields false, so the condition is never met and the run
        // lasts its full time. The result says nothing and is dropped.
        std::ignore = RunUntil([&] { return look(), false; }, seconds);
    }
    // Judges by the first mesh of the normal set alone.
    bool IsDeerShown() const { return Hub().VMeshScript->NormalSMRSet.front()->Object().IsActive(); }

    // Only deactivated during a ride, not destroyed, so the pointer serves before, during and
    // after it.
    VehicleChanger* parked = nullptr;
};

// One car through a whole ride: mount, drive, turn, slow down, get off. The ride's position is
// read again at the end, which works because the ride object outlives the getting off.
TEST(Riding, MountDrivesTurnsAndGetsOffStanding)
{
    RidingGround game;
    game.Tap("Mount");
    game.Step();
    ASSERT_EQ(game.State(), VSTATE::Ride);
    ASSERT_TRUE(game.Ride());
    EXPECT_FALSE(game.parked->Object().IsActive());

    game.SetLeftStick({0, 1});
    game.RunFor(2.0f);
    // Taken once and used to the end of the test, since no second mount replaces the ride here.
    const SceneObject& ride = *game.Ride();
    EXPECT_GT(ride.Position().z, 8.0f) << "a car gets going in two seconds";
    EXPECT_NEAR(ride.Up().y, 1.0f, 0.05f);
    EXPECT_FALSE(ride.FindChild("Underglow")) << "only the future's cars glow underneath";
    EXPECT_THAT(game.Position(), IsNear(game.Hub().VRiderScript->Object().Position(), 0.01f))
        << "the deer's body rides along";

    const auto* engine = ride.Get<CarAudio2>();
    ASSERT_TRUE(engine);
    EXPECT_GT(engine->Revs, 1.0f) << "the engine's pitch follows the speed";

    // DeltaAngle runs from the old heading to the new one: positive is a turn to the right,
    // negative to the left.
    const float heading = Heading(ride.Forward());
    game.SetLeftStick({1, 1});
    game.RunFor(1.0f);
    EXPECT_GT(DeltaAngle(heading, Heading(ride.Forward())), 20.0f) << "the stick turns it right";

    // Two seconds without the stick let the car slow down before the deer gets off.
    game.SetLeftStick({});
    game.RunFor(2.0f);
    game.Tap("Mount");
    game.RunFor(1.5f);
    EXPECT_EQ(game.State(), VSTATE::Normal);
    EXPECT_TRUE(game.IsDeerShown());
    EXPECT_NEAR(game.Position().y, 0.0f, 0.05f) << "it lands on its feet";
    EXPECT_TRUE(game.parked->Object().IsActive());
    // Heights are left out: only where the car stands on the ground counts.
    EXPECT_LT(Distance(Horizontal(game.parked->Object().Position()), Horizontal(ride.Position())), 3.5f)
        << "the parked car is back where the ride stood";
    EXPECT_GT(Distance(game.Position(), game.parked->Object().Position()), 1.0f) << "beside it, not inside it";
}

// The same ride for each kind, on a new ground every time. The two cows are not in the list: they
// have tests of their own further down.
TEST(Riding, EveryKindDrivesTurnsStaysUpAndLetsTheDeerOff)
{
    using enum CityVehicleType;
    for (CityVehicleType type : {Other, Bike_Bike, Bike_Scooter, Car_Bus, Car_CargoTruck, Car_Large, Car_Small,
                                 Car_Truck, Car_Van, Plane_Ground_Jet, Plane_Propellor, Tram, AKIRA}) {
        SCOPED_TRACE(EnumName(type));
        RidingGround game(type);
        ASSERT_TRUE(game.TakeRide());
        const SceneObject& ride = *game.Ride();
        const Vec3 start = ride.Position();
        game.SetLeftStick({0, 1});
        game.RunFor(3.0f);
        // Measures the way made along the ride's nose, so sliding sideways does not pass for
        // driving.
        EXPECT_GT(Dot(ride.Position() - start, ride.Forward()), 5.0f) << "it drives";
        game.SetLeftStick({-1, 1});
        float turned = 0.0f; // A nimble one turns more than half round.
        float heading = Heading(ride.Forward());
        // Adds up the change of heading frame by frame, because a single difference wraps at half
        // a turn. A left turn of 200 degrees would read as +160 if taken once at the end, but sums
        // to -200 here.
        game.RunWatching(1.5f, [&] {
            turned += DeltaAngle(heading, Heading(ride.Forward()));
            heading = Heading(ride.Forward());
        });
        EXPECT_LT(turned, -5.0f) << "it turns left";
        EXPECT_GT(ride.Up().y, 0.9f) << "it stays up";
        game.SetLeftStick({});
        // Three seconds to roll out, as the faster kinds need longer than the car of the first
        // test.
        game.RunFor(3.0f);
        game.Tap("Mount");
        game.RunFor(1.5f);
        EXPECT_EQ(game.State(), VSTATE::Normal);
        EXPECT_NEAR(game.Position().y, 0.0f, 0.05f) << "the deer stands on the ground";
    }
}

// Checks that the springs carry the hull, at rest and at speed. The messages in this test name
// what went wrong when a check fails, not what is expected.
TEST(Riding, TwoWheelersRideOnTheirSpringsUpToTheirTopSpeed)
{
    using enum CityVehicleType;
    for (CityVehicleType type : {Other, Bike_Bike, Bike_Scooter, AKIRA}) {
        SCOPED_TRACE(EnumName(type));
        RidingGround game(type);
        ASSERT_TRUE(game.TakeRide());
        const SceneObject& ride = *game.Ride();
        const auto& kit = *ride.Get<VehicleController>();
        const auto& hull = *ride.Get<BoxCollider>();
        // The springs come to rest first, so that the standing height is not taken in mid-bounce.
        game.RunFor(1.0f);
        // The ground lies at y = 0, so the lowest point of the hull's box is its clearance.
        const float standing = hull.WorldBounds().min.y;
        game.SetLeftStick({0, 1});
        float lowest = standing;
        float fastest = 0.0f;
        // The extremes are gathered in every frame, since a short dip of the hull would be gone by
        // the end of the run.
        game.RunWatching(8.0f, [&] {
            lowest = std::min(lowest, hull.WorldBounds().min.y);
            fastest = std::max(fastest, kit.Speed());
        });
        EXPECT_GT(standing, 0.05f) << "the hull rests on the ground";
        EXPECT_GT(lowest, 0.02f) << "the hull drags along the ground";
        // With a full-throttle velocity of 50, the ride must have passed 40 at some moment of the
        // eight seconds.
        EXPECT_GT(fastest, kit.FullThrottleVelocity() * 0.8f) << "it never gets near its top speed";
    }
}

// Looks once with the camera as it comes and once after the right stick has turned it. Both looks
// belong to the same ride, so the second starts from where the first ended.
TEST(Riding, TheCameraTakesInTheWholeBusAndTheDeerOnIt)
{
    RidingGround game(CityVehicleType::Car_Bus);
    game.Tap("Mount");
    game.Step();
    ASSERT_TRUE(game.Ride());
    for (const float turn : {0.0f, 0.6f}) {
        game.SetRightStick({turn, 0});
        game.RunFor(0.5f);
        game.SetRightStick({});
        // The stick is let go and the camera given time to settle, so that the check sees the
        // resting view and not the swing.
        game.RunFor(1.5f);
        const Bounds bus = DrawnBounds(*game.Ride());
        // Four of the eight corners: the lowest one at the minimum and three of the roof's, which
        // spread across the whole length, width and height.
        for (const Vec3& corner :
             {bus.min, bus.max, Vec3(bus.min.x, bus.max.y, bus.max.z), Vec3(bus.max.x, bus.max.y, bus.min.z)})
            EXPECT_TRUE(game.InView(corner, 40.0f)) << "a corner of the bus, turned " << turn;
        EXPECT_TRUE(game.InView(game.Position())) << "the deer, turned " << turn;
    }
}

// The same view with and without a wall. The run in the open is the control: it shows that it is
// the wall that raises the camera, and not the bus alone.
TEST(Riding, AWallBesideTheBusLiftsTheCameraOverItRatherThanIntoItsSide)
{
    for (const bool isWalled : {false, true}) {
        SCOPED_TRACE(isWalled ? "against a wall" : "in the open");
        RidingGround game(CityVehicleType::Car_Bus);
        ASSERT_TRUE(game.TakeRide());
        game.RunFor(1.0f);
        // The bus is not driven in this test, so the box still fits when the eye is compared with
        // it below.
        const Bounds bus = DrawnBounds(*game.Ride());
        // The block is 4 wide and centred 2.2 from the bus's side, which leaves a gap of 0.2: too
        // narrow for the camera to look along. It reaches from the ground to a height of 10.
        if (isWalled)
            game.AddBlock({bus.max.x + 2.2f, 5, 0}, {4, 10, 40});
        // Aiming at a point towards -x puts the eye on the +x side, where the wall stands.
        game.Aim(game.Ride()->Position() + Vec3(-30, 2, 0)); // The camera on the wall's side.
        game.RunFor(1.5f);
        const Vec3 eye = game.Eye().Position();
        EXPECT_FALSE(bus.Contains(eye));
        // Compares two truths, so it checks both ways: above the roof with the wall, and not above
        // it without.
        EXPECT_EQ(eye.y > bus.max.y, isWalled) << "only a wall lifts the view";
        EXPECT_TRUE(game.InView(game.Position()));
        EXPECT_TRUE(game.InView(bus.Centre()));
    }
}

// Being in view is not enough here: the line from the eye to the rider must also be free of the
// ride's own body.
TEST(Riding, TheCameraSeesTheRiderOnTopOfEveryClosedRide)
{
    using enum CityVehicleType;
    // Two-wheelers have open seats.
    for (CityVehicleType type :
         {Car_Bus, Car_CargoTruck, Car_Large, Car_Small, Car_Truck, Car_Van, Plane_Ground_Jet, Plane_Propellor, Tram}) {
        SCOPED_TRACE(EnumName(type));
        RidingGround game(type);
        ASSERT_TRUE(game.TakeRide());
        game.RunFor(1.5f);
        SceneObject& ride = *game.Ride();
        const SceneObject& driver = *ride.FindChild("Driver");
        // The driver's local scale in y is taken as its height. At a scale of 1.5, the two points
        // lie 0.9 and 1.5 above its origin, along the ride's up.
        const float tall = driver.LocalScale().y;
        for (const float height : {0.6f, 1.0f}) { // Its back, and its neck.
            const Vec3 part = driver.Position() + ride.Up() * (height * tall);
            EXPECT_TRUE(game.InView(part)) << height;
            const Vec3 eye = game.Eye().Position();
            // Gathers every solid hit between the eye and the point, not just the first, so that
            // something else in front cannot mask a part of the ride behind it.
            for (const RaycastHit& hit :
                 physics::RaycastAll({eye, part - eye}, Distance(eye, part), {LayerMask::All(), Triggers::Ignore})) {
                // The collider may sit on a part deep inside the ride, so its parents are walked
                // up to the root. Hits on anything outside the ride are let through.
                for (const SceneObject* above = &hit.collider->Object(); above; above = above->Parent())
                    EXPECT_NE(above, &ride)
                        << "the ride's " << hit.collider->Object().name << " hides it, at " << height;
            }
        }
    }
}

// Drives a car into a wall, gets off and compares the parked car's mesh with the one from before.
// The dent has to travel from the ride back to the parked object.
TEST(Riding, ACrashLeavesADentThatStaysOnTheParkedCar)
{
    RidingGround game;
    // Straight ahead of the car, which starts at z = 0 with the same x. The block is 1 deep, so
    // its near face is at 29.5.
    game.AddBlock({2.2f, 1.5f, 30.0f}, {10, 3, 1});
    // Works as a yardstick only while the dents go into another mesh. Were this one changed in
    // place, both sides of the comparison would be the same and the depth 0.
    const MeshPtr untouched = game.parked->meshFilter->mesh;
    game.Tap("Mount");
    // The car cuts its body into pieces to dent on a worker, in real time, which the stepped clock knows nothing of;
    // until they are ready a crash leaves no mark.
    const MeshDeformer* deformer = game.Ride()->GetInChildren<MeshDeformer>();
    ASSERT_NE(deformer, nullptr);
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // Waits on the real clock, and the limit keeps a worker that never finishes from hanging the
    // test. The short sleep leaves the worker time to run between the steps.
    while (deformer->ChunkCount() == 0 && std::chrono::steady_clock::now() < limit) {
        game.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Tells a wait that ran out from a crash that left no dent.
    ASSERT_GT(deformer->ChunkCount(), 0u);
    game.SetLeftStick({0, 1});
    game.RunFor(4.0f);
    game.SetLeftStick({});
    game.RunFor(1.0f);
    game.Tap("Mount");
    game.RunFor(0.5f);

    const Mesh& dented = *game.parked->meshFilter->mesh;
    // The vertices are compared by index, which needs the same count, and keeps the loop below
    // within both arrays.
    ASSERT_EQ(dented.vertices.size(), untouched->vertices.size());
    float deepest = 0.0f;
    // The largest shift of a single vertex decides, since a dent moves only a part of the body.
    for (size_t index = 0; index < dented.vertices.size(); ++index)
        deepest = std::max(deepest, Distance(dented.vertices[index].position, untouched->vertices[index].position));
    EXPECT_GT(deepest, 0.1f);
}

// The same parked car as in the normal era, but mounted with the era set to Future.
TEST(Riding, InTheFutureACarLiftsOffFoldsItsTyresAndRisesAndSinksOnJumpAndHuman)
{
    RidingGround game;
    EraManager& eras = NewObject("EraManager").Add<EraManager>();
    // Set before the mount, so that the ride is made in the future from its first frame.
    eras._CurrentEra = EraType::Future;
    game.Tap("Mount");
    game.Step();
    const SceneObject& ride = *game.Ride();
    game.RunFor(1.0f);
    const float climbed = ride.Position().y;
    EXPECT_GT(climbed, 5.0f) << "it takes off by itself";
    for (const Ref<SceneObject>& tyre : ride.Get<VehicleTire>()->Tires) {
        // The angle is compared in its positive form, hence the 360: a target of -80 would read as
        // 280.
        EXPECT_NEAR(tyre->LocalEulerAngles().z, 360.0f + VehicleTire::TargetAngle, 1.0f) << "its tyres lie flat";
        EXPECT_TRUE(tyre->FindChild("Lift Fan")) << "and shine as fans";
    }
    EXPECT_TRUE(ride.FindChild("Underglow"));

    const Rigidbody& body = *ride.Get<Rigidbody>();
    // With no button held, the climb has to die out by itself before Jump and Human are tried.
    game.RunFor(2.0f);
    EXPECT_NEAR(body.Velocity().y, 0.0f, 1.0f) << "without a button it comes to hover";
    game.Press("Jump");
    game.RunFor(0.5f);
    game.Release("Jump");
    EXPECT_GT(body.Velocity().y, 10.0f);
    game.Press("Human");
    // Held twice as long as Jump, since it first has to undo the climb: from above +10 to below
    // -10.
    game.RunFor(1.0f);
    game.Release("Human");
    EXPECT_LT(body.Velocity().y, -10.0f);

    const UIAnimation& upDown = *UIManager::Instance()->UpDownButton;
    EXPECT_TRUE(upDown.Object().IsActive()) << "the up and down button shows in flight";
    game.Tap("Mount");
    game.RunFor(1.0f);
    EXPECT_FALSE(upDown.Object().IsActive()) << "and goes with the ride";
}

// An animal is the mount itself, with no parked twin to come back, so after a teleport it must
// simply stay where it was.
TEST(Riding, ATeleportOffAHorseLeavesItBehindForGood)
{
    ProvingGround game;
    SceneObject& horse = Instantiate(Resources().FindTemplate("Mounts/Horse"), {Vec3(1.5f, 0, 0)});
    game.RunFor(0.5f);
    game.Tap("Mount");
    game.RunFor(0.5f);
    ASSERT_GT(game.Position().y, 1.0f) << "up in the saddle";
    // About 84 from the horse. The distance checked at the end would fail if the second Mount
    // brought the deer back, or if the horse came along.
    game.Teleport({60, 0, 60});
    game.RunFor(0.5f);
    game.Tap("Mount");
    game.RunFor(0.5f);
    EXPECT_GT(Distance(game.Position(), horse.Position()), 50.0f) << "Mount does not reach a horse far away";
}

// Raccoon and dragon go through the same steps as the horse and the zebra.
TEST(Riding, TheDeerMountsAHorseAndAZebraRidesThemAndGetsOffOntoTheGround)
{
    for (const char* kind : {"Mounts/Horse", "Mounts/Zebra", "Mounts/Raccoon", "Mounts/Dragon"}) {
        SCOPED_TRACE(kind);
        ProvingGround game;
        SceneObject& animal = Instantiate(Resources().FindTemplate(kind), {Vec3(1.5f, 0, 0)});
        game.RunFor(0.5f);
        game.Tap("Mount");
        game.Step();
        EXPECT_EQ(game.State(), VSTATE::Normal) << "a mount leaves the state alone";
        EXPECT_GT(game.Position().y, 1.0f) << "up in the saddle";

        const Vec3 start = animal.Position();
        game.SetLeftStick({0, 1});
        game.RunFor(2.0f);
        game.SetLeftStick({});
        EXPECT_GT(Distance(animal.Position(), start), 8.0f) << "the stick steers the animal";
        EXPECT_THAT(game.Position(), IsNear(game.Hub().VRiderScript->Object().Position(), 0.01f));

        // The animal gets a second to slow down after the stick is let go.
        game.RunFor(1.0f);
        game.Tap("Mount");
        game.RunFor(1.5f);
        EXPECT_NEAR(game.Position().y, 0.0f, 0.05f) << "down on the ground";
        EXPECT_GT(Distance(Horizontal(game.Position()), Horizontal(animal.Position())), 0.8f) << "beside it";

        // Walks the deer away from the animal. A hit box still tied to the mount would stay behind
        // and end up too far from the deer.
        game.SetLeftStick({0, -1});
        game.RunFor(1.5f);
        game.SetLeftStick({});
        EXPECT_LT(Distance(VorrelManager::VPosition(), game.Position()), 1.5f) << "the hit box comes off with the deer";
    }
}

// Runs once against a wall and once against a cow, each set a few metres in front of the dragon,
// which faces along z.
TEST(Riding, TheRiddenDragonsFireRoastsACowAndBringsDownWhatItTouches)
{
    for (const bool isCow : {false, true}) {
        SCOPED_TRACE(isCow ? "a cow" : "a wall");
        ProvingGround game;
        SceneObject& dragon = Instantiate(Resources().FindTemplate("Mounts/Dragon"), {Vec3(1.5f, 0, 0)});
        SceneObject* cow = nullptr;
        ObjectHasHealthBar* wall = nullptr;
        if (isCow) {
            cow = &Instantiate(Resources().FindTemplate(ParkedTemplatePath(CityVehicleType::Cow_Milk)),
                               {Vec3(1.5f, 0, 3.8f), Yaw(90)});
        } else {
            SceneObject& block = game.AddBlock({1.5f, 1.5f, 3.6f}, {4, 3, 0.5f});
            // The high durability shows that the fire does not depend on wearing the wall down.
            wall = &MakeDestructible(block, {.durability = 1000});
        }
        const auto& fire = *dragon.GetInChildren<VEquip_China>()->fire;
        game.RunFor(0.5f);
        // The control: the same button, pressed before mounting, must not light the fire.
        game.Tap("Attack");
        game.RunFor(0.5f);
        EXPECT_FALSE(fire.IsPlaying()) << "it breathes only while ridden";

        game.Tap("Mount");
        game.Step();
        game.Press("Attack");
        game.RunFor(0.2f);
        EXPECT_TRUE(fire.IsPlaying());
        if (isCow) {
            // Reads the cow's own switch, which goes off when the beef takes its place.
            ASSERT_TRUE(game.RunUntil([&] { return !cow->IsActiveSelf(); }, 3)) << "the cow is roasted";
            const SceneObject& beef = *cow->Get<BeBeef>()->beef;
            EXPECT_TRUE(beef.IsActive());
            // Without a parent, the beef does not depend on the cow, which is inactive by now.
            EXPECT_EQ(beef.Parent(), nullptr) << "the beef stays where the cow stood";
            EXPECT_THAT(beef.Position(), IsNear(Vec3(1.5f, 0, 3.8f), 0.01f));
        } else {
            ASSERT_TRUE(game.RunUntil([&] { return wall->HasBreak(); }, 3)) << "at full health it goes at once";
        }
        game.Release("Attack");
        game.RunFor(0.2f);
        EXPECT_FALSE(fire.IsPlaying());
    }
}

// The spray has no button of its own: it starts with the stick and ends with it, so the flag is
// checked before, during and after.
TEST(Riding, TheMilkCowTurnsWithTheStickAndSpraysWhileItIsSteered)
{
    for (CityVehicleType type : {CityVehicleType::Cow_Milk, CityVehicleType::Cow_VR}) {
        RidingGround game(type);
        game.Tap("Mount");
        game.Step();
        ASSERT_TRUE(game.Ride());
        const SceneObject& cow = *game.Ride();
        const auto& pusher = *cow.Get<CowMilkController>();
        EXPECT_FALSE(pusher.isMilkActive);
        const float heading = Heading(cow.Forward());
        // Sideways only, so that the turn does not depend on a push ahead.
        game.SetLeftStick({1, 0});
        game.RunFor(1.0f);
        EXPECT_TRUE(pusher.isMilkActive);
        EXPECT_TRUE(pusher.milk->IsPlaying());
        EXPECT_GT(DeltaAngle(heading, Heading(cow.Forward())), 10.0f) << "it turns";
        game.SetLeftStick({});
        // Two steps, not a wait: the spray has to stop almost at once.
        game.Step(2);
        EXPECT_FALSE(pusher.isMilkActive) << "the spray stops with the stick";
        game.Tap("Mount");
        game.RunFor(1.5f);
        EXPECT_EQ(game.State(), VSTATE::Normal);
        EXPECT_NEAR(game.Position().y, 0.0f, 0.05f);
    }
}

// The cows have a view of their own, and the stick is meant relative to it. The checks therefore
// follow both the camera and the cow, and end with the camera given back.
TEST(Riding, TheCowsGoWhereTheStickPushesThemSeenFromAboveAndBehind)
{
    for (CityVehicleType type : {CityVehicleType::Cow_Milk, CityVehicleType::Cow_VR}) {
        SCOPED_TRACE(EnumName(type));
        RidingGround game(type);
        ASSERT_TRUE(game.TakeRide());
        game.RunFor(1.0f); // The view swings round and up.
        const SceneObject& cow = *game.Ride();
        // The same camera serves on the cow and on foot, so this reference holds to the end of the
        // loop's body.
        const SceneObject& eye = Camera::Main()->Object();
        // A y of -0.7 is a view about 44 degrees below the horizon.
        EXPECT_LT(eye.Forward().y, -0.7f) << "the view looks down on the cow";
        // The view is flattened first, or its steep tilt would shrink the product. Above 0.7 means
        // within about 45 degrees of straight behind.
        EXPECT_GT(Dot(Normalized(Horizontal(eye.Forward())), cow.Forward()), 0.7f) << "from behind";

        const Vec3 start = cow.Position();
        game.SetLeftStick({0, 1});
        game.RunFor(3.0f);
        EXPECT_GT(Distance(Horizontal(cow.Position()), Horizontal(start)), 5.0f) << "up on the stick goes ahead";
        // The distance above would also accept a cow that slides sideways; this one counts only
        // the way along its nose.
        EXPECT_GT(Dot(cow.Position() - start, cow.Forward()), 4.0f) << "the cow walks the way it faces";

        const float heading = Heading(cow.Forward());
        game.SetLeftStick({1, 1});
        game.RunFor(1.5f);
        EXPECT_GT(DeltaAngle(heading, Heading(cow.Forward())), 20.0f) << "it steers right";
        EXPECT_GT(Dot(Normalized(Horizontal(eye.Forward())), cow.Forward()), 0.7f) << "the view stays behind it";

        game.SetLeftStick({});
        game.Tap("Mount");
        game.RunFor(1.5f);
        EXPECT_EQ(game.State(), VSTATE::Normal);
        EXPECT_GT(eye.Forward().y, -0.5f) << "on foot, the view is the player's again";
    }
}

// Needs the city's rules, the vehicle manager and the cutscene in one scene, so it builds its own
// instead of using RidingGround.
TEST(Riding, TheSpecialBikesFirstRideWaitsForItsCutsceneAndTheNextDoesNot)
{
    const FixtureOptions withCutscenes{.buildScene = [](Scene& scene) {
        AddCityRules(scene, EraType::Normal);
        AddVehicleManager(scene);
        AddSpecialBikeCutscene(scene);
        AddBlock({0, -1, 0}, {400, 2, 400}, Layer::Ground);
        Instantiate(Resources().FindTemplate(ParkedTemplatePath(CityVehicleType::AKIRA)),
                    {city::place::specialBike.position});
    }};
    PlayerGame game(withCutscenes);
    auto* bike = FindFirst<VehicleChanger>();
    const auto* cutscenes = CityTimelineManager::Instance();
    // Any timeline that runs from the start has to be over first, or the check for the bike's
    // cutscene below could not tell the two apart.
    ASSERT_TRUE(game.RunUntil([&] { return !cutscenes->IsTimelinePlaying(); }, 30.0f));
    for (int ride = 0; ride < 2; ++ride) {
        SCOPED_TRACE(ride);
        // Puts the deer beside the bike again for each round.
        game.Teleport(city::place::specialBike.position + Vec3(-1.8f, 0, 0));
        game.RunFor(0.5f);
        game.Tap("Mount");
        game.Step();
        EXPECT_EQ(game.State(), VSTATE::Ride);
        EXPECT_FALSE(bike->Object().IsActive());
        // Round 0 is the first ride and plays the cutscene; round 1 must not.
        EXPECT_EQ(cutscenes->IsTimelinePlaying(), ride == 0);
        EXPECT_EQ(bool(bike->NewObj() && bike->NewObj()->IsActive()), ride == 1) << "seated at once the second time";
        // Covers both rounds: the first waits here until the cutscene hands over the ride, the
        // second passes at once.
        ASSERT_TRUE(game.RunUntil([&] { return bike->NewObj() && bike->NewObj()->IsActive(); }, 10.0f));
        // The cutscene must not leave the clock slowed or stopped.
        EXPECT_EQ(Time().Scale(), 1.0f);
        game.RunFor(0.5f); // The end of a pause holds the buttons for a moment.
        game.Tap("Mount");
        game.RunFor(1.0f);
        EXPECT_EQ(game.State(), VSTATE::Normal);
        EXPECT_NEAR(bike->Object().Up().y, 1.0f, 0.01f) << "it stands up again";
    }
}

// Two stays either side of the one-second mark: 2.0 s turns the rider human, 0.5 s does not.
TEST(Riding, OnTheRaccoonTheRiderTurnsHumanAfterASecondUnlessItGotOffFirst)
{
    for (const auto& [staysOn, turnsHuman] : {std::pair{2.0f, true}, {0.5f, false}}) {
        ProvingGround game;
        const SceneObject& raccoon = Instantiate(Resources().FindTemplate("Mounts/Raccoon"), {Vec3(1.5f, 0, 0)});
        game.RunFor(0.5f);
        // Looks the figure up afresh at each call, and judges by the first child under
        // humanTransform.
        const auto isHuman = [&] {
            return raccoon.GetInChildren<RaccoonRoll>()->humanTransform->Children()[0]->IsActive();
        };
        const auto isDeer = [&] { return game.Hub().VMeshScript->NormalSMRSet.front()->Object().IsActive(); };
        game.Tap("Mount");
        game.RunFor(staysOn);
        EXPECT_EQ(isHuman(), turnsHuman) << staysOn;
        game.Tap("Mount");
        // After the short stay, this reaches 2.5 s past the mount, so a change that was still
        // pending would have shown by now.
        game.RunFor(2.0f);
        EXPECT_FALSE(isHuman()) << staysOn;
        EXPECT_TRUE(isDeer()) << "the deer is itself again after " << staysOn << " s";
    }
}

// The teleport has to end the ride by itself: no second Mount is tapped, and the deer must arrive
// at the target alone.
TEST(Riding, ATeleportGetsOffFirst)
{
    RidingGround game;
    game.Tap("Mount");
    game.RunFor(0.5f);
    ASSERT_EQ(game.State(), VSTATE::Ride);
    game.Teleport({20, 0, 20});
    game.RunFor(1.0f);
    EXPECT_EQ(game.State(), VSTATE::Normal);
    EXPECT_THAT(game.Position(), IsNear(Vec3(20, 0, 20), 0.1f));
    EXPECT_TRUE(game.parked->Object().IsActive());
    // The ride is put away, not destroyed, so the pointer can still be asked.
    EXPECT_FALSE(game.Ride()->IsActive());
}

TEST(Riding, ARideWithoutATemplateLeavesThePlayerAsItWas)
{
    RidingGround game;
    // Cuts the list just before the parked car's own kind: with Car_Small as the new size, its
    // index is the first one out of range.
    VehicleManager::Instance()->CityVehicleList.resize(int(CityVehicleType::Car_Small));
    game.Tap("Mount");
    game.Step();
    EXPECT_EQ(game.State(), VSTATE::Normal);
    EXPECT_TRUE(game.IsDeerShown());
    EXPECT_TRUE(game.parked->Object().IsActive());
}

// At most one spent ride is kept: the next mount gets rid of the one before it.
TEST(Riding, EachRideReleasesTheCopyBeforeIt)
{
    RidingGround game;
    std::vector<Ref<SceneObject>> copies;
    for (int ride = 0; ride < 3; ++ride) {
        game.Tap("Mount");
        game.Step();
        // A Ref turns empty when its object is destroyed, which makes it a probe for the release;
        // a raw pointer would tell nothing.
        copies.emplace_back(game.Ride());
        game.Tap("Mount");
        game.RunFor(0.5f);
    }
    EXPECT_FALSE(copies[0]);
    EXPECT_FALSE(copies[1]);
    // The last copy stays, though the deer has got off, because no further ride has replaced it.
    EXPECT_TRUE(copies[2]);
}

} // namespace
} // namespace vorrel
