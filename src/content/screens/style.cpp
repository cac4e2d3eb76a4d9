/*
 * Builds the basic interface elements that the screens are put together from. Each helper rests on
 * a simpler one: AddPanel calls AddRounded, which calls AddImage, which calls AddBox, where the
 * child object and its RectTransform are made. The helpers return a reference to what they added,
 * so that a caller can go on adjusting it.
 */
#include "content/screens/style.h"

#include "engine/ui/painter.h"

namespace vorrel::ui {
namespace {

/// The smallest disc that stays sharp as a corner of that radius, since a much larger one would shimmer.
TexturePtr Disc(float radius)
{
    // The canvas is 2 units wide and the disc has a radius of 1, so `pixels` is the disc's radius
    // in pixels: 16 gives a picture 32 pixels across.
    const auto paint = [](float pixels) {
        return Painter(Vec2(2.0f), pixels).Fill(Path::Circle(Vec2(1.0f), 1.0f), Color::White()).Finish();
    };
    static const TexturePtr small = paint(16.0f);
    static const TexturePtr large = paint(48.0f);
    // Both discs are painted once and shared. A radius of 10 takes the small one, while panels at
    // 24 and pills at 100 take the large one.
    return radius <= 14.0f ? small : large;
}

} // namespace

SceneObject& MakeCanvas(SceneObject& object, Depth depth)
{
    // The enumerator's position is the sort order, so reordering Depth restacks the canvases.
    object.Add<Canvas>().sortOrder = int(depth);
    return object;
}

SceneObject& AddBox(SceneObject& parent, std::string name, const Place& place)
{
    // The offset goes in as the child's position, and the rest of the place goes into its
    // RectTransform.
    SceneObject& box = parent.AddChild(std::move(name), {place.offset, 0.0f});
    auto& rect = box.Add<RectTransform>();
    rect.anchorMin = place.anchorMin;
    rect.anchorMax = place.anchorMax;
    rect.pivot = place.pivot;
    rect.size = place.size;
    return box;
}

Image& AddImage(SceneObject& parent, std::string name, const Place& place, TexturePtr sprite, const Color& color)
{
    auto& image = AddBox(parent, std::move(name), place).Add<Image>();
    image.sprite = std::move(sprite);
    image.color = color;
    return image;
}

Image& AddRounded(SceneObject& parent, std::string name, const Place& place, float radius, const Color& color)
{
    Image& image = AddImage(parent, std::move(name), place, Disc(radius), color);
    image.cornerSize = radius;
    return image;
}

SceneObject& AddPanel(SceneObject& parent, std::string name, const Place& place)
{
    return AddRounded(parent, std::move(name), place, panelRadius, panelColor).Object();
}

Image& AddCover(SceneObject& parent, std::string name, const Color& color)
{
    Image& cover = AddImage(parent, std::move(name), Filling(), nullptr, color);
    cover.blocksPointer = true;
    return cover;
}

Text& AddText(SceneObject& parent, std::string name, const Place& place, float size, const Vec2& alignment)
{
    auto& text = AddBox(parent, std::move(name), place).Add<Text>();
    text.fontSize = size;
    text.alignment = alignment;
    text.color = palette::white;
    return text;
}

Text& AddLabel(SceneObject& parent, std::string phrase, const Place& place, float size, const Vec2& alignment)
{
    // The key also names the object, so it is copied here and may be moved from only on the next
    // line.
    Text& label = AddText(parent, phrase, place, size, alignment);
    label.phrase = std::move(phrase);
    label.wraps = true;
    return label;
}

Text& Outlined(Text& text)
{
    text.outlineWidth = 0.11f;
    text.outlineColor = palette::panel;
    return text;
}

RectTransform& RectOf(const Component& element)
{
    // The element's object must have a RectTransform, since the pointer is followed unchecked;
    // AddBox gives one to everything built here.
    return *element.Object().Get<RectTransform>();
}

} // namespace vorrel::ui
