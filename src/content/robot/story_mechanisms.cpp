/*
 * Sets up the machinery of the story in the city: plates that call the robot or open the time
 * portal, and showing rooms that open for keys. Each part follows one pattern: a watcher or
 * manager on an object of its own gets references to the things it governs, and the finished state
 * is built beforehand and kept inactive where it must not show yet. The cut-scenes are filed with
 * the timeline manager by type, and their stage functions only lay out shots, moves and sounds on
 * a clock that starts at zero. The HUD in the rules must exist already, since panels, map pins and
 * the gauge are hung on it.
 */
#include "content/robot/story_mechanisms.h"

#include "content/city/city_places.h"
#include "content/cutscenes/stage.h"
#include "content/models/light_beam.h"
#include "content/robot/pressure_plate.h"
#include "content/robot/robot_models.h"
#include "content/robot/robot_sounds.h"
#include "content/robot/robot_templates.h"
#include "content/scenes/city_rules.h"
#include "content/screens/controls.h"
#include "content/screens/style.h"
#include "content/templates/zone.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/mechanisms/switches/key_manager.h"
#include "game/mechanisms/switches/portal_guide.h"
#include "game/mechanisms/switches/switch.h"
#include "game/mechanisms/switches/switch_watchers.h"
#include "game/mechanisms/walking/move_control5.h"
#include "game/player/health/vhitbox.h"
#include "game/player/vorrel_manager.h"
#include "game/ui/button_shortcut.h"
#include "game/ui/ui_animation.h"
#include "game/ui/ui_manager.h"
#include "game/vehicles/swapping/vehicle_changer.h"

namespace vorrel {
namespace {

namespace place = city::place;
using namespace palette;
using plates::Switch;
using plates::SwitchCallRobo;
using plates::SwitchKey;
using plates::SwitchKeyType;
using plates::SwitchTimeTravel;

constexpr float robotTopSpeed = 10; ///< Of the robot's gauge, in m/s: a run flat out fills it.
constexpr float robotReach = 12;    ///< Metres across the square about the parked robot where Mount gets in.

// An unlit cable keeps its colour but emits black, that is, no light.
MaterialPtr CableLook(const Color& color, bool isLit)
{
    auto look = std::make_shared<Material>();
    look->color = color;
    look->emission = isLit ? color : Color::Black();
    return look;
}

MeshRenderer& AddCable(Scene& scene, const Vec3& from, const Vec3& to, const MaterialPtr& look)
{
    // Flattened, so the cable lies level at the height of `from`, whatever the height of `to`. The
    // two points must differ on the map, or there is no direction to turn to.
    const Vec3 way = Horizontal(to - from);
    SceneObject& cable = scene.Add("Cable", from, LookRotation(way));
    auto& renderer = cable.Add<MeshRenderer>();
    renderer.mesh = models::GroundCable(Length(way));
    renderer.material = look;
    return renderer;
}

/// Lays a cable along the points on the map, in a piece for each stretch of street or block, so that it steps down
/// and up the kerbs.
std::vector<Ref<MeshRenderer>> AddCableAlong(Scene& scene, std::span<const Vec2> way, const MaterialPtr& look)
{
    constexpr float step = 0.25f; ///< How closely the kerbs are looked for, in metres.
    std::vector<Ref<MeshRenderer>> pieces;
    // Starts at the second point, so a way of fewer than two points gives no cable.
    for (std::size_t corner = 1; corner < way.size(); ++corner) {
        const Vec2& from = way[corner - 1];
        const Vec2& to = way[corner];
        const float length = Distance(from, to);
        Vec2 start = from;
        // The length is tested only to skip a stretch whose ends coincide; otherwise the last
        // piece ends the loop.
        for (float along = step; length > 0.0f; along += step) {
            const bool isLast = along >= length;
            const Vec2 at = isLast ? to : Lerp(from, to, along / length);
            const float height = city::GroundHeight(start);
            // Goes on until the ground's height changes. On a 10 m stretch with a kerb at 4.1 m,
            // the samples up to 4.0 match and the one at 4.25 does not: one piece covers 0 to 4.25
            // at the old height, and the next runs from there to 10 at the new one.
            if (!isLast && city::GroundHeight(at) == height)
                continue;
            pieces.emplace_back(&AddCable(scene, city::AtHeight(start, height), city::AtHeight(at, height), look));
            if (isLast)
                break;
            start = at;
        }
    }
    return pieces;
}

void RobotArrives(Stage& stage, Ref<SwitchCallRobo> watcher)
{
    stage.HideLiveCast();
    // The actor is a copy of the parked robot made for the stage, not the one in the bay. It
    // starts 6.5 m down, which hides all of its 5.2 m.
    Actor robot =
        stage.Cast([](SceneObject& actor) { Instantiate(ParkedRobotTemplate(), {.parent = &actor}); }, {0, -6.5f, 0});
    stage.Shot(0.0f, 2.2f, {{16, 2, -10}, {0, 1, 0}}, {{13, 4, -7}, {0, 2, 0}});
    stage.Caption(0.0f, 3.0f, "cutscene.robot.plates");
    robot.MoveTo(0.8f, 4.2f, {}, Ease::OutCubic);
    stage.Sound(0.6f, sounds::RobotPowerUp());
    stage.Shake(0.8f, {.amplitude = 0.12f, .duration = 3.0f});
    // Timed to the end of the rise that starts at 0.8 s.
    stage.Effect(4.2f, EffectType::Explosion_S, {1.5f, 0.3f, 1.5f});
    stage.Shot(2.2f, 5.0f, {{9, 1.2f, 3}, {0, 2.5f, 0}, 55}, {{8, 2.5f, 2}, {0, 3.2f, 0}, 50});
    stage.Shot(5.0f, 7.0f, {{4.2f, 3.8f, 0.4f}, {0.8f, 3.7f, 0}, 40}, {{3.6f, 3.9f, 0.2f}, {0.8f, 3.8f, 0}, 34});
    stage.Caption(4.2f, 7.0f, "cutscene.robot.ready");
    // Half a second before the scene's 7 s are over, so that the real robot is called while the
    // scene still runs. The watcher may be gone by then, hence the test.
    stage.Signal(6.5f, [watcher] {
        if (watcher)
            watcher->RoboSpawn(true);
    });
}

void PortalOpens(Stage& stage)
{
    stage.HideLiveCast();
    // The height that the shots look at and the lightning strikes: a metre less than the ring's
    // radius, measured from the portal's place.
    const float middle = place::timePortalRadius - 1.0f;
    Actor veil = stage.Prop(models::PortalVeil(place::timePortalRadius), {});
    // Shrinks to a hundredth almost at once, and not to zero, so that the scale stays usable; then
    // it grows from 1.0 to 3.5 s, running a little past full size before it settles.
    veil.ScaleTo(0.0f, 0.01f, Vec3(0.01f)).ScaleTo(1.0f, 3.5f, Vec3(1), Ease::OutBack);
    stage.Shot(0.0f, 3.0f, {{-9, 1.5f, -14}, {0, middle, 0}}, {{-4, 2.5f, -11}, {0, middle, 0}});
    stage.Sound(0.8f, sounds::PortalOpening());
    stage.Effect(1.0f, EffectType::LightningExplosion, {0, middle, 0});
    stage.Shake(1.0f, {.amplitude = 0.1f, .duration = 1.5f});
    stage.Caption(0.5f, 3.5f, "cutscene.portal.open");
    // Takes over where the first shot ends and runs to 6 s, the length AddTimePortal gives the
    // scene. A change to one of these times needs the others to follow.
    stage.Shot(3.0f, 6.0f, {{0, middle, -9}, {0, middle, 0}, 60}, {{0, middle, -5}, {0, middle, 0}, 70});
    stage.Caption(3.5f, 6.0f, "cutscene.portal.travel");
}

void AddRobotBay(Scene& scene, CityTimelineManager& cutscenes)
{
    SceneObject& bay = scene.Add("Robot Bay", place::robot.position, place::robot.Rotation());
    SceneObject& parked = Instantiate(ParkedRobotTemplate(), {.parent = &bay});
    parked.Add<VehicleChanger>().cityVehicleType = CityVehicleType::Robo;
    SceneObject& trigger = parked.AddChild("Ride Trigger");
    trigger.tag = "RideTrigger";
    trigger.SetLayer(Layer::Zone);
    auto& reach = trigger.Add<BoxCollider>();
    // Centred on the robot, so Mount works up to 6 m away along each axis; the centre at half the
    // height stands the box on the ground.
    reach.size = {robotReach, 6.0f, robotReach};
    reach.centre = {0, 3.0f, 0};
    reach.SetTrigger(true);

    // The watcher has its own object, so it does not depend on whether the bay it governs is
    // active.
    auto& watcher = scene.Add("Robot Plates").Add<SwitchCallRobo>();
    watcher.robo = bay;
    // The plates share one key type and one colour, so none of them asks for a particular body.
    // Their number follows the list of places.
    for (std::size_t i = 0; i < place::robotPlates.size(); ++i)
        watcher.Switches.emplace_back(
            &AddPressurePlate(scene, "Robot Plate", place::robotPlates[i], SwitchKeyType::Other, yellow));
    // The lambda runs long after this function has returned, so it captures a Ref by value, which
    // can tell whether the watcher still exists.
    Ref<SwitchCallRobo> called = watcher;
    cutscenes.NormalPlayables[PlayableType::Robo] = AddCutscene(
        scene, "Robot Arrives", place::robot, 7.0f, [called](Stage& stage) { RobotArrives(stage, called); });
}

/// The dog's cable, from its plate out of the arena's forecourt, south down the street, along the high street on the
/// side of the tram's stop, and south again to the harbour and the portal.
const std::array dogCableWay{
    city::OnMap(place::timePortalPlates[1].position),
    Vec2(56, 90),
    Vec2(56, 32),
    Vec2(28, 32),
    Vec2(28, -80),
    Vec2(3, -80),
    Vec2(3, -97),
    city::OnMap(place::timePortal.position),
};

/// Over a plate, or the portal, a beam of light in its colour and a pin on the map, shown while it is the way on.
std::vector<Ref<SceneObject>> AddWaySigns(Scene& scene, const Hud& hud, const city::Place& plate, const Color& color)
{
    constexpr float beamRadius = 1.2f;
    constexpr float beamHeight = 45.0f;
    SceneObject& beam = scene.Add("Plate Beam", plate.position);
    auto& light = beam.Add<MeshRenderer>();
    light.mesh = models::LightBeam(color, beamRadius, beamHeight);
    light.material = models::GlowLook();
    // It is light, not a solid column, and would otherwise throw a shadow as long as a tower's.
    light.castsShadow = false;
    return {beam, AddMapPin(hud, plate.position, color)};
}

void AddTimePortal(Scene& scene, const CityRules& rules)
{
    auto& watcher = scene.Add("Time Portal Plates").Add<SwitchTimeTravel>();
    // Both looks have to be set before the cables are laid, which start with the `off` one. The
    // pieces share that material, so lighting a cable means giving its renderers the other look,
    // not recolouring this one.
    watcher.on = CableLook(cyan, true);
    watcher.off = CableLook(Lerp(slate, ink, 0.4f), false);
    watcher.switch_Deer =
        AddPressurePlate(scene, "Deer Plate", place::timePortalPlates[0], SwitchKeyType::Deer, deerCoat);
    watcher.switch_Dog = AddPressurePlate(scene, "Dog Plate", place::timePortalPlates[1], SwitchKeyType::Dog, orange);
    const Vec3 portal = place::timePortal.position;
    // One straight, level piece is laid for the deer, whereas the dog's cable turns corners and
    // crosses kerbs and so comes in several pieces.
    watcher.Cable_Deer = {AddCable(scene, place::timePortalPlates[0].position, portal, watcher.off)};
    watcher.Cable_Dog = AddCableAlong(scene, dogCableWay, watcher.off);

    auto& guide = watcher.Object().Add<plates::PortalGuide>();
    guide.portal = watcher;
    guide.dogPlateSigns = AddWaySigns(scene, rules.hud, place::timePortalPlates[1], orange);
    guide.deerPlateSigns = AddWaySigns(scene, rules.hud, place::timePortalPlates[0], deerCoat);
    // Up through the middle of the ring, in the colour of its lit cables.
    guide.portalSigns = AddWaySigns(scene, rules.hud, place::timePortal, cyan);

    // This is the portal that stays in the city, hidden until it is opened; the cut-scene grows a
    // prop of its own.
    SceneObject& veil = scene.Add("Time Portal", portal, place::timePortal.Rotation());
    veil.Add<MeshRenderer>().mesh = models::PortalVeil(place::timePortalRadius);
    veil.SetActive(false);
    watcher.portal = veil;
    rules.cutscenes.NormalPlayables[PlayableType::TimeTravel] =
        AddCutscene(scene, "Portal Opens", place::timePortal, 6.0f, PortalOpens);
}

void AddKeyPanel(KeyManager& keys, SceneObject& canvas)
{
    SceneObject& root = ui::MakeCanvas(ui::AddBox(canvas, "Showing Room Panel"), ui::Depth::Dialog);
    SceneObject& panel = ui::AddDialog(root, "showing.title", ui::At(anchor::centre, {}, {720, 420}));
    // The animation sits on the same object that is switched off here, so the panel starts hidden
    // with everything under it.
    keys.ShowingCheckPanel = root.Add<UIAnimation>();
    root.SetActive(false);

    SceneObject& more = ui::AddBox(panel, "Enough Keys", ui::Filling({28, 90}));
    ui::AddLabel(more, "showing.enough", ui::Row(10, 80), ui::type::body);
    Button& unlock =
        ui::AddButton(more, "showing.unlock", ui::At(anchor::bottom, {-150, 0}, {260, 62}), ui::Emphasis::Accent);
    // Registered with the key manager as the listener, whose object is apart from the panel and
    // outlasts its opening and closing.
    unlock.clicked.Add(keys, [&keys] { keys.Unlock(); });
    unlock.Object().Add<ButtonShortcut>().buttonNames = {"Jump"};
    SceneObject& less = ui::AddBox(panel, "Too Few Keys", ui::Filling({28, 90}));
    ui::AddLabel(less, "showing.too_few", ui::Row(10, 80), ui::type::body);
    // Both boxes fill the same space and are meant to show one at a time, so each needs its own
    // way to close. Beside the unlock button it sits 150 to the right, which leaves a gap of 40
    // between two buttons 260 wide; alone it is centred.
    for (SceneObject* part : {&more, &less}) {
        Button& close = ui::AddButton(*part, "showing.close",
                                      ui::At(anchor::bottom, {part == &more ? 150.0f : 0.0f, 0}, {260, 62}));
        close.clicked.Add(keys, [&keys] { keys.PanelClose(); });
        close.Object().Add<ButtonShortcut>().buttonNames = {"Menu", "Fire3"};
    }
    keys.More3 = more;
    keys.Less3 = less;

    // Hangs on the HUD's canvas and not in the dialog, so the count stays in view while the panel
    // is closed.
    SceneObject& counter = ui::AddPanel(canvas, "Keys", ui::At(anchor::topRight, {-24, -262}, {200, 56}));
    ui::AddLabel(counter, "hud.keys", ui::At(anchor::left, {16, 0}, {110, 44}), ui::type::body, anchor::left);
    keys.keyCount = ui::AddText(counter, "Count", ui::At(anchor::right, {-16, 0}, {70, 44}), ui::type::large);
    KeepFloatingBarsClearOf(counter);
}

void AddShowingRooms(Scene& scene, const CityRules& rules)
{
    auto& keys = scene.Add("KeyManager").Add<KeyManager>();
    AddKeyPanel(keys, rules.hud.manager->Object());
    // Zones, colours, places and exhibits are matched by index, so a new room needs an entry in
    // each, at the same position.
    constexpr std::array rooms{ZoneType::ShowingFlight, ZoneType::ShowingBoots, ZoneType::ShowingLA,
                               ZoneType::ShowingFish};
    const Color colours[] = {red, orange, teal, blue};
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        const city::Place& room = place::showingRooms[i];
        // Half the room's depth reaches the front wall, and 0.08 more keeps the shutter just clear
        // of it.
        const city::Place doorway = room.Offset({0, 0, place::showingRoomInside.z / 2 + 0.08f});
        SceneObject& locked = scene.Add("Locked Room", doorway.position, doorway.Rotation());
        locked.Add<MeshRenderer>().mesh = models::RoomShutter(place::showingRoomDoorway, colours[i]);
        auto& shutter = locked.Add<BoxCollider>();
        shutter.size = {place::showingRoomDoorway.x, place::showingRoomDoorway.y, 0.2f};
        shutter.centre = {0, place::showingRoomDoorway.y / 2, 0};
        // Under the shutter, so that an opened room stops asking for keys.
        MakeZone(locked.AddChild("Unlock Zone", {0, 0, 1.8f}), rooms[i], 1.8f);

        SceneObject& open = scene.Add("Open Room", room.position, room.Rotation());
        open.Add<MeshRenderer>().mesh = models::ShowingExhibit(int(i));
        open.SetActive(false);
        // Closed and open state are filed under the zone's type, the same one the unlock zone
        // carries, so the manager can get from the zone the player stands in to the pair to swap.
        keys.ShowingDictionary[rooms[i]] = {locked, open};
    }
}

/// The robot's gauge fills with the rider's speed; it shows with the robot's sight.
void AddRobotGauge(const CityRules& rules)
{
    UIManager& hud = *rules.hud.manager;
    // Without the robot's sight in the HUD there is nothing to hang the gauge on, and the robot
    // goes without one.
    if (!hud.TargetRobo)
        return;
    SceneObject& sight = hud.TargetRobo->Object();
    ui::AddRounded(sight, "Gauge Back", ui::At(anchor::bottom, {0, -40}, {160, 18}), 8, ui::wellColor);
    Image& fill = ui::AddRounded(sight, "Gauge", ui::At(anchor::bottom, {0, -40}, {156, 14}), 7, accent);
    fill.fillMethod = FillMethod::Rightwards;
    fill.fillAmount = 0;
    auto& meter = sight.Add<strida::RoboSpeedMeter>();
    meter.speedMeter = fill;
    meter.maxSpeed = robotTopSpeed;
}

} // namespace

void AddStoryMechanisms(Scene& scene, const CityRules& rules)
{
    // Meant to run once for a scene: a second call would add another set of plates and rooms,
    // while the cut-scenes' entries would be replaced.
    AddRobotBay(scene, rules.cutscenes);
    AddTimePortal(scene, rules);
    AddShowingRooms(scene, rules);
    AddRobotGauge(rules);
    GiveTheDeerItsKey();
}

} // namespace vorrel
