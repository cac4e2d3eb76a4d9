/*
 * Builds the settings dialog from a table of rows. Each table entry becomes a strip with a label
 * and a switch, a slider or a text, and its SettingButton goes both into the manager's dictionary
 * under its setting type and into the panel's selection list. That list decides the order in which
 * the entries are chosen, so the order of the calls in AddSettingsPanel matters.
 */
#include "content/screens/menus/settings_panel.h"

#include "content/screens/menus/menu_buttons.h"
#include "game/core/save_key_utility.h"
#include "game/core/settings.h"
#include "game/ui/menus/drop_downs.h"
#include "game/ui/menus/menu_cancel.h"

namespace vorrel::ui {
namespace {

constexpr Vec2 panelSize{1180, 680};
constexpr float rowHeight = 66.0f;
constexpr float rowGap = 8.0f;
constexpr float rowsTop = 96.0f;
constexpr float columnWidth = 540.0f;
// Two columns of six hold twelve rows. A thirteenth would fall on the top row of the right column,
// because AddRow places every column after the first there.
constexpr int rowsInColumn = 6;
constexpr Vec2 controlSize{190, 44};
constexpr float toggleSize = 44.0f;
constexpr float rowPadding = 18.0f;
constexpr float labelGap = 14.0f; ///< Between a label and its control.

struct RowKind {
    SettingType type;
    SettingButton::SettingInputType input;
    const char* phrase;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool isTouchOnly = false; ///< Left out on the desktop, where nothing reads it.
};

using Input = SettingButton::SettingInputType;

/// In the order in which the stick goes through them: down the left column, then down the right. The full-screen
/// switch is left out, since nothing acts on it.
constexpr RowKind rows[] = {
    {SettingType::Language, Input::Text, "settings.language"},
    {SettingType::Volume, Input::Slider, "settings.volume"},
    {SettingType::Volume_BGM, Input::Slider, "settings.music"},
    {SettingType::Volume_SE, Input::Slider, "settings.effects"},
    {SettingType::Vibration, Input::Toggle, "settings.vibration"},
    {SettingType::WaterReflection, Input::Toggle, "settings.stick_follow", 0.0f, 1.0f, true},
    {SettingType::CameraSpeed, Input::Slider, "settings.camera_speed", Settings::slowestCamera,
     Settings::fastestCamera},
    {SettingType::CameraInverse_X, Input::Toggle, "settings.invert_x"},
    {SettingType::CameraInverse_Y, Input::Toggle, "settings.invert_y"},
    {SettingType::CameraDistance, Input::Slider, "settings.camera_distance", 0.0f, Settings::farthestCamera},
    {SettingType::ResolutionIndex, Input::Text, "settings.render_scale"},
    {SettingType::LowLoadMode, Input::Toggle, "settings.smooth"},
};

SettingButton& AddRow(SceneObject& panel, const RowKind& kind, int index)
{
    // Index 7 gives column 1 and row 1: 274 to the right of the middle, with its top 96 + 74 = 170
    // below the panel's top.
    const int column = index / rowsInColumn;
    const Vec2 offset{(column == 0 ? -1.0f : 1.0f) * (columnWidth + rowGap) / 2.0f,
                      -rowsTop - float(index % rowsInColumn) * (rowHeight + rowGap)};
    SceneObject& root =
        AddBox(panel, kind.phrase, CentredAt(anchor::top, offset - Vec2(0, rowHeight / 2), {columnWidth, rowHeight}));
    // The ring is 4 larger on each side and is added before the strip, so that its rim alone would
    // show around it.
    Image& ring = AddRounded(root, "Chosen", Filling(Vec2(-4.0f)), 20.0f, palette::white);
    ring.Object().SetActive(false);
    Image& strip = AddRounded(root, "Row", Filling(), 16.0f, raisedColor);
    strip.Object().Add<Button>();
    // A slider's knob stands half out past the end of its track, where a long label would run under it.
    const float controlWidth = kind.input == Input::Toggle   ? toggleSize
                               : kind.input == Input::Slider ? controlSize.x + sliderHandleSize / 2.0f
                                                             : controlSize.x;
    // The label gets what the padding, the control and the gap leave: 540 - 36 - 44 - 14 = 446
    // beside a switch, and 300 beside a text.
    const float labelWidth = columnWidth - 2.0f * rowPadding - controlWidth - labelGap;
    AddLabel(strip.Object(), kind.phrase, At(anchor::left, {rowPadding, 0}, {labelWidth, rowHeight - 8}), type::body,
             anchor::left);

    // The SettingButton shares the strip's object with the Button added above; the ring is a
    // sibling behind them.
    auto& row = strip.Object().Add<SettingButton>();
    row.selectedMark = ring.Object();
    row.settingInputType = kind.input;
    // For sliders and texts; a switch takes a square of its own at the same edge.
    const Place control = At(anchor::right, {-rowPadding, 0}, controlSize);
    switch (kind.input) {
    case Input::Toggle:
        row.toggle = AddToggle(strip.Object(), "Switch", At(anchor::right, {-rowPadding, 0}, Vec2(toggleSize)));
        break;
    case Input::Slider: {
        Slider& slider = AddSlider(strip.Object(), "Slider", control);
        slider.minValue = kind.minValue;
        slider.maxValue = kind.maxValue;
        row.slider = slider;
        break;
    }
    case Input::Text: {
        AddRounded(strip.Object(), "Well", control, 12.0f, wellColor);
        row.text = AddText(strip.Object(), "Value", control, type::body);
        row.text->color = palette::accent;
        break;
    }
    case Input::Other:
        break;
    }
    return row;
}

/// Whose button pictures the game shows; a confirm steps to the next. A phone shows its own touch signs.
SelectableButton& AddButtonPictureChoice(SceneObject& panel)
{
    // The position in this array is used as the CTRLType value and as the option's index, so the
    // three must stay in the same order.
    constexpr const char* names[] = {"settings.glyphs.keyboard", "settings.glyphs.letters", "settings.glyphs.shapes"};
    SceneObject& row = AddBox(panel, "Button Pictures", At(anchor::topRight, {-34, -26}, {330, 54}));
    Image& ring = AddRounded(row, "Chosen", Filling(Vec2(-5.0f)), 17.0f, palette::white); // Behind the list.
    ring.Object().SetActive(false);
    // The options start out empty and get their phrases below, once the list's texts exist.
    Dropdown& list = AddDropdown(row, "List", Filling(), {"", "", ""});
    auto& choice = list.Object().Add<ControllerDropDown>();
    SceneObject& words = AddBox(list.Object(), "Names");
    // The labels in this box are not for show: they hold the names for the ControllerDropDown, so
    // the box stays off.
    words.SetActive(false);
    for (int type = 0; type < int(std::size(names)); ++type)
        choice.CTRLTexts[CTRLType(type)] = AddLabel(words, names[type], Filling(), type::body);
    int option = 0;
    // Inactive texts have to be included, or those of a closed list would be passed over. The
    // modulo starts the names again if there are more than three texts.
    for (Text* name : list.list->GetAllInChildren<Text>(Inactive::Include))
        name->phrase = names[option++ % int(std::size(names))];

    auto& selectable = list.Object().Add<SelectableButton>();
    selectable.selectedMark = ring.Object();
    constexpr int typeCount = int(std::size(names));
    // From the last option, 2, the next is (2 + 1) % 3 = 0. The lambda keeps references to
    // components that live on the list's object, not to locals of this function.
    selectable.ChoosedEvent.Add(choice, [&choice, &list] { choice.Change((list.Value() + 1) % typeCount); });
    return selectable;
}

} // namespace

SettingsGUIManager& AddSettingsPanel(SceneObject& canvas)
{
    SelectableButtonParent& root = AddMenuPanel(canvas, "Settings", Depth::Popup);
    auto& manager = root.Object().Add<SettingsGUIManager>();
    manager.SettingParent = root;

    SceneObject& panel = AddDialog(root.Object(), "settings.title", At(anchor::centre, {}, panelSize));
    // The list is rebuilt from here on: the rows, then reset, then close, and on the desktop the
    // button pictures last.
    root.SelectableButtonList.clear();
    int index = 0;
    for (const RowKind& kind : rows) {
        if (kind.isTouchOnly && SaveKeyUtility::IsNotPhone())
            continue;
        // The index moves on only for rows that are built, so a row left out leaves no hole: the
        // desktop has six on the left and five on the right.
        SettingButton& row = AddRow(panel, kind, index++);
        manager.SettingButtonDictionary[kind.type] = row;
        root.SelectableButtonList.emplace_back(row);
    }

    // The hint starts at 96 + 6 * 74 + 4 = 544 and ends at 578. The buttons begin at 680 - 26 - 64
    // = 590, so 12 stays free between them; another row in the columns would use that up.
    AddLabel(panel, "settings.hint", Row(rowsTop + rowsInColumn * (rowHeight + rowGap) + 4, 34, 40), type::small)
        .color = quietTextColor;
    constexpr Vec2 buttonSize{300, 64};
    SelectableButton& reset = AddMenuButton(panel, "settings.reset", At(anchor::bottom, {-170, 26}, buttonSize));
    reset.ChoosedEvent.Add(manager, &SettingsGUIManager::Reset);
    SelectableButton& close =
        AddMenuButton(panel, "settings.close", At(anchor::bottom, {170, 26}, buttonSize), Emphasis::Accent);
    auto& call = close.Object().Add<SettingCall>();
    // Cancel is tied to the whole settings panel, though the component sits on the close button.
    close.Object().Add<MenuCancel>().panel = root;
    close.ChoosedEvent.Add(call, [&call] { call.DoSettings(false); });
    root.SelectableButtonList.emplace_back(reset);
    root.SelectableButtonList.emplace_back(close);
    // A phone shows its own signs, so the choice is neither built nor selectable there.
    if (SaveKeyUtility::IsNotPhone())
        root.SelectableButtonList.emplace_back(AddButtonPictureChoice(panel));
    return manager;
}

} // namespace vorrel::ui
