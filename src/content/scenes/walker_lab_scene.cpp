#include "content/scenes/walker_lab_scene.h"

#include "content/effects/effect_templates.h"
#include "content/effects/layers.h"
#include "content/models/palette.h"
#include "content/robot/robot_models.h"
#include "content/robot/robot_templates.h"
#include "content/scenes/city_rules.h"
#include "content/screens/style.h"
#include "content/walker_lab/lab_models.h"
#include "content/walker_lab/lab_sounds.h"
#include "content/walker_lab/ragdoll_walker.h"
#include "content/walker_lab/tumble_dummy.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/find.h"
#include "engine/scene/scene.h"
#include "engine/ui/widgets/button.h"
#include "game/mechanisms/missiles/missile_range.h"
#include "game/mechanisms/missiles/seeker_missile.h"
#include "game/mechanisms/walking/char_info.h"
#include "game/mechanisms/walking/focus_grabber.h"
#include "game/mechanisms/walking/gait_control.h"
#include "game/mechanisms/walking/move_control1.h"
#include "game/mechanisms/walking/move_control2.h"
#include "game/mechanisms/walking/move_control3.h"
#include "game/mechanisms/walking/simple_rotate.h"
#include "game/mechanisms/walking/strida_mix.h"
#include "game/mechanisms/walking/strida_npc1.h"
#include "game/mechanisms/walking/strida_performance_test.h"
#include "game/mechanisms/walking/strida_ragdoll3.h"
#include "game/mechanisms/walking/strida_ragdoll_switch.h"
#include "game/mechanisms/walking/strida_skel_bezier.h"
#include "game/mechanisms/walking/strida_stepper5.h"
#include "game/mechanisms/walking/strida_transform_copier.h"
#include "game/mechanisms/walking/walker_bake.h"
#include "game/mechanisms/walking/walker_focus_switch.h"
#include "game/player/health/vhitbox.h"
#include "game/player/vorrel_manager.h"
#include "game/ui/tutorial/tutorial_manager.h"
#include "game/world/zones/zones.h"
#include "kits/modelling/model_builder.h"

namespace vorrel {
namespace {

using namespace strida;
using kestro::KestroMissile;

constexpr float floorSide = 160;
constexpr float tileSide = 4;

constexpr Vec3 padPosition{0, 0, 75};
constexpr Vec3 wallPosition{0, 0, 42};
constexpr Vec3 wallSize{14, 4, 1};
constexpr float missileHeight = 1.5f; ///< Above the pad.
constexpr Vec3 hoseRig{12, 0, 12};
constexpr Vec3 walkerPen{-22, 0, 22};
constexpr Vec3 drivenWalker{24, 0, 30};
constexpr Vec3 ragdollWalker{8, 0, 28};
constexpr Vec3 pointerWalker{-12, 0, 4};
constexpr Vec3 tumbleDummy{-4, 0, 22};
constexpr Vec3 pointerCamera{0, 11, -6.4f}; ///< Behind and above the walker, for a camera that looks 60 degrees down.
constexpr Vec3 seekerPad{24, 0, 10};        ///< Short of the driven walker, which its seekers chase.
constexpr float seekerSpeed = 7;
constexpr Vec3 gridSpacing{9, 0, -9}; ///< The grid runs from the world's origin toward +X and -Z, behind the deer.
constexpr int gridWidth = 3;
constexpr Vec3 deerStart{0, 0, 14};
constexpr const char* gaitNames[] = {"lab.gait.boxer", "lab.gait.agile", "lab.gait.confident", "lab.gait.heavy",
                                     "lab.gait.wounded"};
constexpr const char* deerBody = "Deer";
constexpr const char* beaconName = "Homing Beacon";
/// In no row of the collision matrix: rays see it, and bodies pass through it.
constexpr Layer beaconLayer = Layer(24);
constexpr float beaconRadius = 1.3f; ///< Round the deer's whole trunk.
constexpr float deerChest = 0.8f;

SceneObject& AddMesh(SceneObject& parent, std::string name, MeshPtr mesh, const Vec3& at = {})
{
    SceneObject& part = parent.AddChild(std::move(name), at);
    part.Add<MeshRenderer>().mesh = std::move(mesh);
    return part;
}

void AddLook(Scene& scene)
{
    // A cool, even light under a mint sky, so that the lab never passes for the city.
    auto& look = scene.Add("Sky").Add<Environment>();
    look.zenith = Color::Hex(0x4C8FA8);
    look.horizon = Color::Hex(0xD4F0E6);
    look.skylight = Color::Hex(0xB5D9D2);
    look.sunlight = Color::Hex(0xF4F8FF);
    look.fogStart = 70;
    look.fogEnd = 240;
}

void AddFloor(Scene& scene)
{
    SceneObject& floor = scene.Add("Lab Floor");
    floor.SetLayer(Layer::Ground);
    floor.Add<MeshRenderer>().mesh = models::LabFloor(floorSide, tileSide);
    auto& slab = floor.Add<BoxCollider>();
    slab.size = {floorSide, 1, floorSide};
    slab.centre = {0, -0.5f, 0};
}

ParticleSettings SmokeTrail()
{
    ParticleSettings smoke = effects::Smoke(0, {palette::white, palette::steel}, 0.4f, 1.4f);
    smoke.burst = 0;
    smoke.rate = 45;
    smoke.maxParticles = 120;
    smoke.size = 0.35f;
    smoke.gravity = -0.05f;
    return smoke;
}

Template SmokeTrailTemplate()
{
    static const Template source("Walker Lab/Smoke Trail",
                                 [](SceneObject& root) { effects::AddSystem(root, SmokeTrail(), {.loops = true}); });
    return source;
}

/// Homes on the deer at 90 degrees a second, lays route nodes round whatever blocks its sight, and
/// explodes on contact, with a bang and a blast that last 5 s.
void BuildRangeMissile(SceneObject& root)
{
    root.Add<MeshRenderer>().mesh = models::HomingMissile();
    root.Add<BoxCollider>().size = {0.3f, 0.3f, 1.6f};
    auto& body = root.Add<Rigidbody>();
    body.SetUseGravity(false);
    body.SetMass(20);

    auto& missile = root.Add<KestroMissile>();
    missile.m_isActiveDestroyComp = true;
    missile.m_destroyTimeMin = 22;
    missile.m_destroyTimeMax = 26;
    missile.m_isActiveCollisionComp = true;
    missile.m_enableCollisionInterval = 0.5f; // Clear of its own pad first.
    missile.m_rayCollider = KestroMissile::RayColliders::Line;
    missile.m_isActiveSearchComp = true;
    // The beacon round the deer: the sight line meets it before any part of the deer, which would count as an
    // obstacle and be flown round.
    missile.m_searchType = KestroMissile::SearchTypes::Name;
    missile.m_targetNames = {beaconName};
    missile.m_activeFollowInterval = 0.3f;
    missile.m_canResearch = true;
    missile.m_searchInterval = 1;
    missile.m_isActiveAvoidComp = true;
    missile.m_enableAvoid = true;
    missile.m_distanceBetweenObstacle = 10;
    missile.m_createInterval = 0.3f;
    missile.m_isActiveMovementComp = true;
    missile.m_rotType = KestroMissile::RotateTypes::PerSecond;
    missile.m_anglePerSecond = 90;
    missile.m_minSpeed = 0.12f; // Metres a step: 6 to 7 m/s, slow enough to be dodged.
    missile.m_maxSpeed = 0.14f;
    missile.m_isActiveAudioComp = true;
    missile.m_shotSE = sounds::MissileLaunch();
    missile.m_moveSE = sounds::MissileHiss();
    missile.m_moveSEVolume = 0.6f;
    missile.m_explosionSE = sounds::MissileBlast();
    missile.m_isActiveEffectComp = true;
    missile.m_smokeEffect = SmokeTrailTemplate();
    missile.m_smokeOffset = {0, 0, -0.9f};
    missile.m_smokeDestroyTime = 2;
    missile.m_explosionEffect = EffectTemplate(EffectType::Explosion_M);
    missile.m_explosionScale = 1.4f;
    missile.m_isActiveEventComp = true;
    missile.m_callMethodName = "OnMissileHit";
    missile.m_eventValues = KestroMissile::Values::Float;
    missile.m_floatValue = 1;
}

Template RangeMissileTemplate()
{
    static const Template source("Walker Lab/Missile", BuildRangeMissile);
    return source;
}

void AddMissileRange(Scene& scene)
{
    SceneObject& range = scene.Add("Missile Range", padPosition);
    AddMesh(range, "Launch Pad", models::LaunchPad());
    auto& launcher = range.AddChild("Launcher", {0, missileHeight, 0}).Add<kestro::MissileRange>();
    launcher.Object().SetRotation(AngleAxis(180, axis::up)); // Toward the deer's start.
    launcher.missile = RangeMissileTemplate();
    launcher.reloadTime = 15; // Time to read the keys and try a walker between throws.

    SceneObject& wall = scene.Add("Blast Wall", wallPosition + Vec3(0, wallSize.y / 2, 0));
    wall.Add<MeshRenderer>().mesh = models::BlastWall(wallSize);
    wall.Add<BoxCollider>().size = wallSize;
}

/// A small seeker that leaves its pad toward +Z and chases whatever is marked as the enemy, with a smoke trail.
void BuildSeeker(SceneObject& root)
{
    root.Add<MeshRenderer>().mesh = models::HomingMissile();
    root.Add<BoxCollider>().size = {0.3f, 0.3f, 1.6f};
    auto& body = root.Add<Rigidbody>();
    body.SetUseGravity(false);
    body.SetMass(5);
    body.SetVelocity({0, 0, seekerSpeed});
    effects::AddSystem(root.AddChild("Trail", {0, 0, -0.9f}), SmokeTrail(), {.loops = true});
    auto& seeker = root.Add<kestro::SeekerMissile3D2>();
    seeker.searchRange = 30;
}

/// The pad sends a seeker after the body of the walker that Tab drives, and another a few seconds after the last is
/// gone.
void AddSeekerRange(Scene& scene, SceneObject& quarry)
{
    quarry.tag = kestro::SeekerMissile3D2::targetTag;
    static const Template seeker("Walker Lab/Seeker", BuildSeeker);
    SceneObject& range = scene.Add("Seeker Range", seekerPad);
    AddMesh(range, "Seeker Pad", models::LaunchPad());
    auto& launcher = range.AddChild("Launcher", {0, missileHeight, 0}).Add<kestro::MissileRange>();
    launcher.missile = seeker;
}

/// Two posts joined by a hose of twelve points; the arrow keys swing the near post's arm, and the hose follows.
void AddHoseRig(Scene& scene)
{
    SceneObject& rig = scene.Add("Hose Rig", hoseRig);
    SceneObject& near = AddMesh(rig, "Near Post", models::RobotShin(), {0, 0, 0});
    near.SetLocalRotation(AngleAxis(90, axis::forward));
    SceneObject& far = AddMesh(rig, "Far Post", models::RobotShin(), {4, 0, 0});
    far.SetLocalRotation(AngleAxis(90, axis::forward));

    SceneObject& arm = rig.AddChild("Arm", {0, models::robot::shin, 0});
    arm.Add<SimpleRotate>().angleStep = 2;
    AddMesh(arm, "Arm Bar", models::RobotThigh()).SetLocalScale({0.6f, 0.6f, 0.6f});
    SceneObject& end = rig.AddChild("Hose End", {4, models::robot::shin, 0});
    end.SetLocalRotation(AngleAxis(180, axis::up) * AngleAxis(-30, axis::forward));

    SceneObject& hose = arm.AddChild("Hose", {1.0f, 0, 0}, AngleAxis(40, axis::forward));
    hose.Add<MeshRenderer>();
    auto& tube = hose.Add<StridaSkelBezierMesh>();
    tube.target = end;
    tube.stepsCount = 10;
    tube.radiusSteps = 8;
    tube.radius = 0.14f;
    tube.radius1 = 2.5f;
    tube.radius2 = 2.5f;
    tube.startCap = tube.finishCap = true;
    tube.color = palette::orange;
}

/// Off the layers that the feet stand on, or a walker would climb its own body.
StridaStepper5& AddWalkerBody(SceneObject& root)
{
    return AddRobotWalker(root, Layer::EnemyRagdoll);
}

/// A walker that stands where it is put, for the grid.
void BuildStandingWalker(SceneObject& root)
{
    StridaStepper5& stepper = AddWalkerBody(root);
    SceneObject& marker = root.AddChild("Marker", {0, models::robot::bodyHeight, 0});
    auto& control = marker.Add<MoveControl3>();
    control.strida = stepper;
    control.height = models::robot::bodyHeight;
    BakeWalker(stepper);
}

/// A walker that roams and flees whoever comes near.
void BuildLabWalker(SceneObject& root)
{
    BuildStandingWalker(root);
    SceneObject& marker = *root.FindChild("Marker");
    marker.Get<MoveControl3>()->speed = 2;
    marker.Add<CharInfo>().team = "walkers";
    marker.Add<StridaNpc1>();
}

Template StandingWalkerTemplate()
{
    static const Template source("Walker Lab/Standing Walker", BuildStandingWalker);
    return source;
}

Template LabWalkerTemplate()
{
    static const Template source("Walker Lab/Walker", BuildLabWalker);
    return source;
}

/// The lab's name over its keys, one to a line, in a panel at the top right, where the city keeps its map and its count
/// of police: neither means anything on the lab's floor, so they make room for it.
void AddKeyHint(const CityRules& rules, std::string phrase, int line)
{
    if (!rules.hud.manager)
        return;
    constexpr float width = 640;
    constexpr float heading = 52;
    constexpr float lineHeight = 34;
    constexpr float rim = 16;
    SceneObject& canvas = rules.hud.manager->Object();
    SceneObject* panel = canvas.FindChild("Lab Keys");
    if (!panel) {
        for (const char* cityOnly : {"Map", "Enemies"}) {
            if (SceneObject* part = canvas.FindChild(cityOnly))
                part->SetActive(false);
        }
        panel = &ui::AddPanel(
            canvas, "Lab Keys",
            ui::At(anchor::topRight, Vec2(-ui::screenMargin), {width, heading + 4 * lineHeight + 2 * rim}));
        ui::AddLabel(*panel, "lab.title", ui::At(anchor::top, {0, -rim / 2}, {width - 2 * rim, heading}),
                     ui::type::large)
            .color = palette::accent;
    }
    ui::AddLabel(
        *panel, std::move(phrase),
        ui::At(anchor::topLeft, {rim, -rim - heading - float(line) * lineHeight}, {width - 2 * rim, lineHeight}),
        ui::type::small, anchor::left);
}

void AddWalkerGrid(Scene& scene, const CityRules& rules)
{
    auto& grid = scene.Add("Walker Grid").Add<StridaPerformanceTest>();
    if (rules.hud.manager) // Its status line: the model, how many stand and the frame rate.
        grid.txtInfo = &ui::Outlined(ui::AddText(rules.hud.manager->Object(), "Grid Status",
                                                 ui::At(anchor::bottom, {0, 24}, {700, 36}), ui::type::small));
    grid.models = {StandingWalkerTemplate()};
    grid.pos = gridSpacing;
    grid.width = gridWidth;
}

/// The gait buttons, one a preset, in the order of the digit keys.
SceneObject& AddGaitPanel(const CityRules& rules)
{
    constexpr Vec2 buttonSize{220, 56};
    SceneObject& panel =
        ui::AddPanel(rules.hud.manager->Object(), "Gait Panel",
                     ui::At(anchor::left, {150, 0}, {buttonSize.x + 32, 5 * (buttonSize.y + 10) + 22}));
    for (int i = 0; i < 5; ++i) {
        Image& face =
            ui::AddRounded(panel, "Gait", ui::At(anchor::top, {0, -16 - float(i) * (buttonSize.y + 10)}, buttonSize),
                           12, palette::steel);
        face.Object().Add<Button>();
        ui::AddLabel(face.Object(), gaitNames[i], ui::Filling({10, 4}), ui::type::body).color = palette::ink;
    }
    return panel;
}

/// Gives the parts of a leg bodies, capsules and joints, so that it can hang limp from the walker's body and be
/// blended back into its walk.
StridaRagdoll3& MakeLegLimp(StridaStepper5& stepper, SceneObject& leg)
{
    constexpr float partMass = 120;
    constexpr float thickness = 0.22f;
    const float lengths[] = {models::robot::thigh, models::robot::shin, 0.6f};
    SceneObject* previous = nullptr;
    Joint* toBody = nullptr;
    const std::vector<SceneObject*> parts = leg.Children();
    for (std::size_t i = 0; i < 3 && i < parts.size(); ++i) {
        SceneObject& part = *parts[i];
        part.SetLayer(Layer::EnemyRagdoll);
        part.Add<Rigidbody>().SetMass(partMass);
        auto& capsule = part.Add<CapsuleCollider>();
        capsule.along = CapsuleCollider::Axis::X;
        capsule.height = lengths[i];
        capsule.radius = thickness;
        capsule.centre = {lengths[i] / 2, 0, 0};
        auto& joint = part.Add<SwingJoint>();
        joint.twistAxis = axis::right;
        joint.swingLimit = 70;
        if (previous) {
            joint.Connect(previous->Get<Rigidbody>());
        } else {
            joint.SetEnabled(false); // Until the leg goes limp.
            toBody = &joint;
        }
        previous = &part;
    }
    leg.Add<StridaRagdollSwitch>();
    leg.Add<StridaMix>().SetEnabled(false);
    auto& limp = leg.Add<StridaRagdoll3>();
    limp.stepper = stepper;
    limp.bodyJoint = toBody;
    return limp;
}

/// The marker of a walker that `Control` drives by the keys while its focus grabber holds them, with a camera of its
/// own.
template <class Control>
Control& AddKeyedControl(SceneObject& root, StridaStepper5& stepper, std::string cameraName)
{
    SceneObject& marker = root.AddChild("Marker", {0, models::robot::bodyHeight, 0});
    auto& focus = marker.Add<FocusGrabber>();
    auto& control = marker.Add<Control>();
    control.strida = stepper;
    control.focusGrabber = focus;
    control.height = models::robot::bodyHeight;
    control.cam = root.AddChild(std::move(cameraName)).Add<Camera>();
    return control;
}

/// Hands the keys to the walker whose controller this is, holding the deer still while it drives.
template <class Control>
WalkerFocusSwitch& AddFocusSwitch(Scene& scene, std::string name, const Control& control)
{
    auto& driving = scene.Add(std::move(name)).Add<WalkerFocusSwitch>();
    driving.walker = control.focusGrabber;
    driving.walkerCamera = control.cam;
    if (VorrelManager* hub = FindFirst<VorrelManager>()) {
        if (SceneObject* body = hub->Object().FindChild(deerBody))
            driving.playerBody = body->Get<Rigidbody>();
    }
    return driving;
}

/// A walker that the keys drive once Tab hands them over: W A S D, Left Shift, Space, and 1 to 5 for its gait.
void AddDrivenWalker(Scene& scene, const CityRules& rules)
{
    SceneObject& root = scene.Add("Driven Walker", drivenWalker);
    StridaStepper5& stepper = AddWalkerBody(root);
    AddSeekerRange(scene, stepper.Object());
    auto& control = AddKeyedControl<MoveControl1>(root, stepper, "Walker Camera");
    control.camPosition = {-12, 5, 0};
    control.camPitch = 0.3f; // Radians down, so that the walker stands in the middle of the view.
    BakeWalker(stepper);
    StridaRagdoll3* limp = nullptr;
    if (SceneObject* leg = stepper.Object().FindChild("Left Leg"))
        limp = &MakeLegLimp(stepper, *leg);

    auto& gaits = control.Object().Add<GaitControl>();
    WalkerFocusSwitch& driving = AddFocusSwitch(scene, "Walker Focus", control);
    driving.limpLeg = limp;
    if (rules.hud.manager) {
        gaits.panelWithButtons = AddGaitPanel(rules);
        driving.panel = gaits.panelWithButtons;
        AddKeyHint(rules, "lab.drive_hint", 0);
        AddKeyHint(rules, "lab.ragdoll_hint", 1);
    }
}

/// A ring on the floor that shows where the pointer aims the walker.
MeshPtr AimRing()
{
    ModelBuilder b;
    b.Use(Paint(palette::cyan, 1.0f, 1.0f))
        .Lathe({{0.55f, 0.02f}, {0.7f, 0.02f}, {0.7f, 0.05f}, {0.55f, 0.05f}, {0.55f, 0.02f}}, 16);
    b.Use(Paint(palette::magenta, 1.0f, 1.0f)).Ellipsoid({0, 0.05f, 0}, {0.12f, 0.04f, 0.12f}, 6);
    return b.Finish();
}

/// A walker that F hands the keys to: W A S D walk it along the floor's axes and it turns to face the pointer, under a
/// camera that follows it at a fixed slant.
void AddPointerWalker(Scene& scene, const CityRules& rules)
{
    SceneObject& root = scene.Add("Pointer Walker", pointerWalker);
    StridaStepper5& stepper = AddWalkerBody(root);
    auto& control = AddKeyedControl<MoveControl2>(root, stepper, "Pointer Camera");
    control.camPosition = pointerCamera;
    SceneObject& ring = scene.Add("Aim Ring", pointerWalker + Vec3(6, 0, 0));
    ring.Add<MeshRenderer>().mesh = AimRing();
    control.aimTarget = ring;
    BakeWalker(stepper);

    WalkerFocusSwitch& driving = AddFocusSwitch(scene, "Pointer Walker Focus", control);
    driving.toggleKey = Key::F;
    driving.freesPointer = true;
    AddKeyHint(rules, "lab.pointer_hint", 2);
    AddKeyHint(rules, "lab.tumble", 3);
}

void AddWalkers()
{
    for (const Vec3& at : {walkerPen, walkerPen + Vec3(0, 0, 14)})
        Instantiate(LabWalkerTemplate(), {.position = at, .rotation = AngleAxis(-90, axis::up)});
}

/// The deer counts as a character that walkers flee from, carries the beacon that missiles home on, and is thrown up
/// by a missile's message.
void MeetTheDeer(Scene& scene)
{
    VorrelManager* hub = FindFirst<VorrelManager>();
    SceneObject* body = hub ? hub->Object().FindChild(deerBody) : nullptr;
    if (!body)
        return;
    hub->Object().SetPosition(deerStart);
    if (Zones* zones = FindFirst<Zones>()) {
        if (SceneObject* spawn = zones->ZoneInfos[ZoneType::Other].SpawnTransform.Get())
            spawn->SetPosition(deerStart);
    }
    hub->Object().Add<CharInfo>().team = "deer";
    VHitbox* hitbox = body->GetInChildren<VHitbox>();

    SceneObject& beacon = scene.Add(beaconName);
    beacon.SetLayer(beaconLayer);
    beacon.Add<SphereCollider>().radius = beaconRadius;
    auto& carrier = body->Add<StridaTransformCopier>();
    carrier.target = beacon;
    carrier.deltaPos = {0, deerChest, 0};
    // A missile's message goes to whichever of the deer's colliders it touched first.
    std::vector<SceneObject*> struck{&beacon};
    for (const Collider* collider : hub->Object().GetAllInChildren<Collider>(Inactive::Include)) {
        if (std::ranges::find(struck, &collider->Object()) == struck.end())
            struck.push_back(&collider->Object());
    }
    for (SceneObject* part : struck)
        part->Add<kestro::MissileBlowOff>().hitbox = hitbox;
}

/// The lab is no place for the city's first steps.
void HideTutorial(const CityRules& rules)
{
    if (TutorialManager* tutorial = FindFirst<TutorialManager>())
        tutorial->Object().SetActive(false);
    if (rules.hud.manager && rules.hud.manager->TutorialPanel)
        rules.hud.manager->TutorialPanel->Object().SetActive(false);
}

void BuildWalkerLab(Scene& scene)
{
    const CityRules rules = AddCityRules(scene, EraType::Normal);
    AddLook(scene);
    AddFloor(scene);
    AddMissileRange(scene);
    AddHoseRig(scene);
    AddWalkers();
    AddWalkerGrid(scene, rules);
    AddDrivenWalker(scene, rules);
    AddRagdollWalker(scene, ragdollWalker);
    AddPointerWalker(scene, rules);
    AddTumbleDummy(scene, tumbleDummy);
    MeetTheDeer(scene);
    HideTutorial(rules);
}

} // namespace

SceneDefinition WalkerLabScene()
{
    return {.build = BuildWalkerLab};
}

} // namespace vorrel
