/*
 * Builds the on-screen controls of a phone and does nothing elsewhere. Each control is an image
 * with a touch component that names the pad control it stands for, so a finger drives the same
 * inputs as a pad. TouchButtonManager receives the controls and the sprites to swap on them, while
 * the ride's arrow buttons go to the HUD's manager. That manager must exist before
 * AddTouchControls is called.
 */
#include "content/screens/controls.h"
#include "content/screens/hud/hud_parts.h"
#include "content/screens/touch_icons.h"
#include "game/core/save_key_utility.h"
#include "game/ui/ui_animation.h"
#include "game/ui/ui_manager.h"
#include "game/ui/menus/menu_manager.h"
#include "game/ui/touch/left_stick_setting_reader.h"
#include "game/ui/touch/touch_button_manager.h"

namespace vorrel::ui {
namespace {

using touch_icons::Sign;

constexpr float bigButton = 150.0f;
constexpr float button = 118.0f;
constexpr float smallButton = 96.0f;
constexpr Vec2 rideJumpPlace{-372.0f, 236.0f}; ///< Above the action button, clear of dash and neck.
// 108 to the left of the jump arrow, which leaves 16 between two buttons 92 wide.
constexpr Vec2 rideUpDownPlace{-480.0f, 236.0f};

// The idle picture comes first and the pressed one second; the callers read them as idle and
// pressed.
TouchButtonManager::Sprites SpritesOf(Sign sign)
{
    return {touch_icons::Button(sign, false), touch_icons::Button(sign, true)};
}

template <class Control>
Control& AddControl(SceneObject& parent, std::string name, const Vec2& anchor, const Vec2& offset, float size,
                    Sign sign, PadButton drives)
{
    // The image is made without a texture and gets its idle sprite below, so that picture and
    // control start out alike.
    Image& image = AddImage(parent, std::move(name), CentredAt(anchor, offset, Vec2(size)), nullptr);
    image.blocksPointer = true;
    auto& control = image.Object().template Add<Control>();
    control.control = drives;
    control.image = image;
    const TouchButtonManager::Sprites sprites = SpritesOf(sign);
    control.idleSprite = sprites.idle;
    control.pressedSprite = sprites.pressed;
    image.sprite = sprites.idle;
    return control;
}

TouchStick& AddStick(SceneObject& parent)
{
    // The whole lower left of the screen, so that a thumb need not look for it.
    SceneObject& zone = AddBox(parent, "Stick", At(anchor::bottomLeft, {}, {520, 440}));
    // The ring is 210 wide around {190, 180}, so it covers 85 to 295 across and 75 to 285 up, well
    // inside the zone of 520 by 440. The knob is the ring's child and moves along with it.
    auto& stick = zone.Add<TouchStick>();
    stick.ring =
        AddImage(zone, "Ring", CentredAt(anchor::bottomLeft, {190, 180}, Vec2(210)), touch_icons::StickRing()).Object();
    RectOf(*stick.ring->Get<Image>()).pivot = anchor::centre;
    stick.knob =
        AddImage(*stick.ring, "Knob", CentredAt(anchor::centre, {}, Vec2(100)), touch_icons::StickKnob()).Object();
    stick.reach = 80.0f;
    zone.Add<LeftStickSettingReader>().Control = stick;
    return stick;
}

/// A finger anywhere on the area presses the pad control; the area's own look stays as it is.
void MakePressable(SceneObject& area, PadButton drives)
{
    area.Add<TouchButton>().control = drives;
}

/// The ride's buttons come and go with the ride; on a phone a finger presses them. The upper half of the up and down
/// button lifts a flying car as Jump does, the lower half lowers it as Human does.
void AddPressableRideButtons(SceneObject& root, Hud& hud)
{
    // This must come first: it sets JumpButton and UpDownButton, which are dereferenced below.
    // AddRideButtons skips phones, so the pair is not built twice.
    AddRideButtonsAt(root, hud, rideJumpPlace, rideUpDownPlace);
    UIManager& manager = *hud.manager;
    MakePressable(manager.JumpButton->Object(), PadButton::Bottom);
    SceneObject& upDown = manager.UpDownButton->Object();
    // The areas are 118 wide on a button of 92, so a finger may land up to 13 outside either side.
    MakePressable(AddBox(upDown, "Up", At(anchor::top, {}, {button, button / 2})), PadButton::Bottom);
    MakePressable(AddBox(upDown, "Down", At(anchor::bottom, {}, {button, button / 2})), PadButton::LeftTrigger);
}

} // namespace

void AddTouchControls(SceneObject& canvas, Hud& hud)
{
    if (SaveKeyUtility::IsNotPhone())
        return;
    SceneObject& root = MakeCanvas(AddBox(canvas, "Touch Controls"), Depth::Hud);
    auto& controls = root.Add<TouchControls>();
    // The blocker and the button manager below refer to the same TouchControls, so it has to be
    // added before them.
    root.Add<TouchInputBlocker>().manager = controls;
    auto& manager = root.Add<TouchButtonManager>();
    manager.ButtonParent = controls;
    manager.Stick = AddStick(root);

    const Vec2 corner = anchor::bottomRight;
    manager.Button_Jump =
        AddControl<TouchButton>(root, "Jump", corner, {-120, 120}, bigButton, Sign::Jump, PadButton::Bottom);
    // Get Up shares its place and its pad control with Jump. Bread Neck does the same with Neck,
    // and Grab with Dash, so when one of a pair is moved, the other must follow.
    manager.Button_Jump_Ragdoll =
        AddControl<TouchButton>(root, "Get Up", corner, {-120, 120}, bigButton, Sign::GetUp, PadButton::Bottom);
    manager.Button_Attack =
        AddControl<TouchToggle>(root, "Attack", corner, {-280, 86}, button, Sign::Attack, PadButton::RightTrigger);
    manager.Button_Neck =
        AddControl<TouchToggle>(root, "Neck", corner, {-128, 290}, button, Sign::Neck, PadButton::LeftBumper);
    manager.Button_Neck_Bread = AddControl<TouchButton>(root, "Bread Neck", corner, {-128, 290}, button,
                                                        Sign::NeckBread, PadButton::LeftBumper);
    manager.Button_Dash =
        AddControl<TouchToggle>(root, "Dash", corner, {-276, 236}, button, Sign::Dash, PadButton::LeftTrigger);
    manager.Button_Grab =
        AddControl<TouchToggle>(root, "Grab", corner, {-276, 236}, button, Sign::Grab, PadButton::LeftTrigger);
    // It starts with the Ride sign, which is also slot 0 of the action sprites below.
    manager.Button_Action =
        AddControl<TouchButton>(root, "Action", corner, {-420, 150}, button, Sign::Ride, PadButton::Top);

    // These sit at the bottom middle, with Up raised between the other two. Left ends at -52 and
    // Up begins at -48, so 4 stays free on either side of Up.
    const Vec2 bottom = anchor::bottom;
    manager.Button_Left =
        AddControl<TouchButton>(root, "Left", bottom, {-100, 70}, smallButton, Sign::Left, PadButton::DPadLeft);
    manager.Button_Up = AddControl<TouchButton>(root, "Up", bottom, {0, 120}, smallButton, Sign::Up, PadButton::DPadUp);
    manager.Button_Right =
        AddControl<TouchButton>(root, "Right", bottom, {100, 70}, smallButton, Sign::Right, PadButton::DPadRight);

    AddPressableRideButtons(root, hud);

    // The order of the list fixes the index of each sprite pair: Ride is 0, Gun 1, Go 2, Bread 3,
    // Treasure 4 and Key 5. Reordering it would put other pictures at those indices.
    int slot = 0;
    for (Sign sign : {Sign::Ride, Sign::Gun, Sign::Go, Sign::Bread, Sign::Treasure, Sign::Key})
        manager.actionSprites[std::size_t(slot++)] = SpritesOf(sign);
    manager.dashSprites = SpritesOf(Sign::Dash);
    manager.dashRoboSprites = SpritesOf(Sign::DashRobo);

    // A phone has no Start button: this one opens the pause menu.
    AddImage(root, "Pause", CentredAt(anchor::top, {0, -56}, Vec2(84)), touch_icons::Button(Sign::Pause, false))
        .Object()
        .Add<Button>()
        .clicked.Add([] { MenuManager::DoMenu(true); });
}

} // namespace vorrel::ui
