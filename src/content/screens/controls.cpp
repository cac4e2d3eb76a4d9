/*
 * Builds the widgets that screens are made of, each from plain boxes, rounded pictures and texts,
 * with the engine's widget component wired to its parts. AddWidget serves those whose component
 * sits on their own background picture. The order of calls counts twice over: children added later
 * lie above earlier ones, and a widget's parts are set before its starting state is applied.
 * Places come from the caller, while colours and radii come from the shared style.
 */
#include "content/screens/controls.h"

#include "content/screens/icons.h"

namespace vorrel::ui {
namespace {

constexpr float fieldRadius = 12.0f;
// Shared gap: around a toggle's tick, around a progress bar's fill, and between a dropdown's rows.
constexpr float barInset = 4.0f;

// Returns the component rather than its object; the rounded background is on that same object.
template <class T>
T& AddWidget(SceneObject& parent, std::string name, const Place& place, float radius, const Color& color)
{
    return AddRounded(parent, std::move(name), place, radius, color).Object().Add<T>();
}

// Reads dropdown.options, so they must be filled in first.
void AddOptionList(Dropdown& dropdown)
{
    constexpr float rowHeight = 52.0f;
    // The half row left showing at the bottom hints that the list scrolls.
    constexpr float mostRowsInView = 5.5f;
    constexpr float padding = 8.0f;
    const float height = rowHeight * float(dropdown.options.size());
    // Three options give 156 + 16 = 172 units; ten would need 520, so the list stops at 286 + 16 =
    // 302 and scrolls. The zero width adds nothing to the anchors, which span the dropdown.
    const Vec2 size{0.0f, std::min(height, rowHeight * mostRowsInView) + 2.0f * padding};

    SceneObject& list =
        AddBox(dropdown.Object(), "List", {anchor::bottomLeft, anchor::bottomRight, anchor::top, {}, size});
    dropdown.list = MakeCanvas(list, Depth::Popup);
    // The negative inset spreads this button far past the screen, so a click anywhere else closes
    // the list. It is added first, so that the back and the options lie above it and get their
    // clicks.
    AddBox(list, "Outside", Filling(-4.0f * Canvas::referenceSize))
        .Add<Button>()
        .clicked.Add(dropdown, &Dropdown::Close);
    // Takes the clicks that land between options, which would otherwise reach "Outside" and close
    // the list.
    AddRounded(list, "Back", Filling(), fieldRadius, wellColor).blocksPointer = true;

    RectTransform& content = *AddScrollView(list, "Options", Filling(Vec2(padding))).content;
    // The full height, not the capped one, since the content is what scrolls inside the view.
    content.size.y = height;
    for (int index = 0; index < int(dropdown.options.size()); ++index) {
        const Place place = Row(rowHeight * float(index), rowHeight - barInset);
        auto& option = AddWidget<Button>(content.Object(), "Option", place, fieldRadius, raisedColor);
        AddText(option.Object(), "Name", Filling({padding, 0.0f}), type::body).text = dropdown.options[index];
        // The index is captured by value, so each row keeps its own number after the loop has
        // moved on.
        option.clicked.Add(dropdown, [&dropdown, index] { dropdown.Choose(index); });
    }
}

} // namespace

// The phrase names the object and is also the label. The returned Button sits on "Face", a child
// of the root, so hiding its object would leave the lip in view.
Button& AddButton(SceneObject& parent, std::string phrase, const Place& place, Emphasis emphasis)
{
    const bool isAccent = emphasis == Emphasis::Accent;
    const Color color = isAccent ? palette::accent : raisedColor;
    SceneObject& root = AddBox(parent, phrase, place);
    // A darker copy, 6 units lower and beneath the face, makes the button look raised.
    AddRounded(root, "Lip", Filling({}, {0.0f, -6.0f}), panelRadius, color.Shaded(0.68f));
    auto& button = AddWidget<Button>(root, "Face", Filling(), panelRadius, color);
    const float size = std::max(type::small, place.size.y * 0.46f);
    AddLabel(button.Object(), std::move(phrase), Filling({16.0f, 4.0f}), size).color =
        isAccent ? palette::panel : palette::white;
    return button;
}

Button& AddIconButton(SceneObject& parent, std::string name, const Place& place, TexturePtr icon)
{
    auto& button = AddWidget<Button>(parent, std::move(name), place, pillRadius, raisedColor);
    // Insets the icon by a fifth of the place's size on each side. A place stretched by its
    // anchors with a size of zero would get no inset.
    AddImage(button.Object(), "Icon", Filling(place.size * 0.2f), std::move(icon));
    return button;
}

Toggle& AddToggle(SceneObject& parent, std::string name, const Place& place)
{
    auto& toggle = AddWidget<Toggle>(parent, std::move(name), place, fieldRadius, wellColor);
    // The mark is set before SetOn puts the toggle in its starting state.
    toggle.mark = AddImage(toggle.Object(), "Mark", Filling(Vec2(barInset)), icons::Tick(), palette::accent).Object();
    toggle.SetOn(false);
    return toggle;
}

Slider& AddSlider(SceneObject& parent, std::string name, const Place& place)
{
    auto& slider = AddBox(parent, std::move(name), place).Add<Slider>();
    const Place track{anchor::left, anchor::right, anchor::centre, {}, {0.0f, 14.0f}};
    AddRounded(slider.Object(), "Track", track, fieldRadius, wellColor);
    // The fill starts out in the same place as the track and covers it; the handle is added last
    // to lie above both.
    slider.fill = RectOf(AddRounded(slider.Object(), "Fill", track, fieldRadius, palette::accent));
    const Place handle = CentredAt(anchor::left, {}, Vec2(sliderHandleSize));
    slider.handle = RectOf(AddRounded(slider.Object(), "Handle", handle, pillRadius, palette::white));
    return slider;
}

// A Slider without a handle, disabled so that it shows a value without taking input.
Slider& AddProgressBar(SceneObject& parent, std::string name, const Place& place)
{
    auto& bar = AddWidget<Slider>(parent, std::move(name), place, pillRadius, wellColor);
    SceneObject& trough = AddBox(bar.Object(), "Trough", Filling(Vec2(barInset)));
    bar.fill = RectOf(AddRounded(trough, "Fill", Filling(), fieldRadius, palette::accent));
    bar.SetEnabled(false);
    return bar;
}

NumberField& AddNumberField(SceneObject& parent, std::string name, const Place& place)
{
    auto& field = AddWidget<NumberField>(parent, std::move(name), place, fieldRadius, wellColor);
    // An accent picture with a smaller well on top, which leaves a ring 3 units wide. The inner
    // radius shrinks by the same 3, so the ring keeps its width around the corners.
    SceneObject& mark = AddRounded(field.Object(), "Focus", Filling(), fieldRadius, palette::accent).Object();
    AddRounded(mark, "Well", Filling(Vec2(3.0f)), fieldRadius - 3.0f, wellColor);
    mark.SetActive(false);
    field.focusMark = mark;
    field.label = AddText(field.Object(), "Number", Filling({8.0f, 0.0f}), type::body);
    return field;
}

Dropdown& AddDropdown(SceneObject& parent, std::string name, const Place& place, std::vector<std::string> options)
{
    auto& dropdown = AddWidget<Dropdown>(parent, std::move(name), place, fieldRadius, raisedColor);
    dropdown.options = std::move(options);
    // Inset by 32 and moved left by 16, which leaves 16 free on the left and 48 on the right. The
    // arrow takes up 12 + 28 = 40 of those.
    dropdown.caption = AddText(dropdown.Object(), "Caption", Filling({32.0f, 0.0f}, {-16.0f, 0.0f}), type::body);
    AddImage(dropdown.Object(), "Arrow", At(anchor::right, {-12.0f, 0.0f}, Vec2(28.0f)), icons::ChevronDown());
    AddOptionList(dropdown);
    // Comes after the options, caption and list are in place, and the list is closed last because
    // it is built open.
    dropdown.SetValue(0);
    dropdown.Close();
    return dropdown;
}

ScrollView& AddScrollView(SceneObject& parent, std::string name, const Place& place)
{
    constexpr float thumbWidth = 8.0f;
    auto& view = AddBox(parent, std::move(name), place).Add<ScrollView>();
    view.Object().Add<RectMask>();
    // Leaves 16 units free on the right: 8 for the thumb and 8 of gap. The height is zero until
    // the caller sets it.
    const Place content{anchor::topLeft, anchor::topRight, anchor::topLeft, {}, {-2.0f * thumbWidth, 0.0f}};
    view.content = AddBox(view.Object(), "Content", content).Get<RectTransform>();
    const Place thumb{anchor::bottomRight, anchor::topRight, anchor::right, {}, {thumbWidth, 0.0f}};
    view.thumb = RectOf(AddRounded(view.Object(), "Thumb", thumb, fieldRadius, quietTextColor));
    return view;
}

SceneObject& AddDialog(SceneObject& parent, std::string headingPhrase, const Place& place)
{
    // Oversized, so that it covers the screen while the dialog slides.
    RectOf(AddCover(parent, "Dimmer", wellColor.WithAlpha(0.45f))).size = Canvas::referenceSize;
    // A sibling of the dimmer, not its parent. To hide the whole dialog, hide `parent`; hiding the
    // panel alone leaves the screen dimmed.
    SceneObject& panel = AddRounded(parent, "Panel", place, panelRadius, palette::panel).Object();
    AddLabel(panel, std::move(headingPhrase), Row(22.0f, 64.0f, 96.0f), 46.0f);
    return panel;
}

} // namespace vorrel::ui
