/*
 * Paints a map of the city from the city's own blocks and places, and shows it in a corner panel
 * with the deer's marker, pins for fires and a clock. Two systems meet here: the painter works in
 * metres from the top left with y down, the panel in canvas units from the middle with y up.
 * OnPicture converts for the painter, while the corner points in DeerMapPosition, set by
 * ShowOnMap, serve the markers. AddMapPin and ShowOnMap use the picture and the marker, so
 * AddMapAndClock must run before them.
 */
#include "content/city/city_places.h"
#include "content/screens/hud/hud_parts.h"
#include "content/screens/icons.h"
#include "content/screens/style.h"
#include "engine/ui/painter.h"
#include "game/ui/deer_map_position.h"
#include "game/ui/fire_map_pins.h"

namespace vorrel::ui {
namespace {

using city::District;
namespace place = city::place;

// The extra 22 leaves a strip of sea around the island.
constexpr float mapReach = city::islandHalfWidth + 22.0f; ///< Metres from the middle to the map's edge.
constexpr float mapSize = 176.0f;
constexpr float mapRim = 6.0f;
constexpr float pinSize = 18.0f;
constexpr float pinRim = 3.0f;
constexpr float flameSize = 40.0f; ///< A fire at its full size; it starts at a little over half of that.
constexpr int flamePins = 4;       ///< More than the fires that one house and its neighbours make.

/// The picture's units are metres, with north at the top.
Vec2 OnPicture(const Vec2& onMap)
{
    // Moves the origin to the corner and turns y over. The city's middle goes to (mapReach,
    // mapReach), and a point 10 metres north of it to (mapReach, mapReach - 10).
    return {mapReach + onMap.x, mapReach - onMap.y};
}

Path Outline(const city::Area& area, float cornerRadius)
{
    // As y is turned over, the box's top left corner is made from the area's smallest x and
    // largest y.
    return Path::Box(OnPicture({area.min.x, area.max.y}), OnPicture({area.max.x, area.min.y}), cornerRadius);
}

Path Around(const city::Place& middle, float radius)
{
    return Path::Circle(OnPicture(city::OnMap(middle.position)), radius);
}

Color ColorOf(const city::Block& block)
{
    // Green blocks are settled first, so their district matters only for telling park and farm
    // from other lawns; the switch below sees built-up blocks alone.
    if (block.isGreen)
        return block.district == District::ParkAndFarm ? palette::leaf : palette::grass;
    switch (block.district) {
    case District::Towers:
        return palette::teal;
    case District::HighStreet:
        return palette::sand;
    case District::WorksAndHarbour:
        return palette::steel;
    default:
        return palette::cream;
    }
}

void PaintLandmarks(Painter& painter)
{
    painter.Fill(Around(place::pond, place::pondRadius), palette::glass);
    painter.FillEdged(Around(place::arenaDog, place::arenaRadius), palette::sand, 7, palette::brick);
    const city::Area pitch = city::Area::Around(city::OnMap(place::ballPitch.position), place::ballPitchSize);
    painter.FillEdged(Outline(pitch, 2), palette::leaf, 2, palette::white);
    const Vec2 threshold = city::OnMap(place::airstrip.position);
    // The strip runs level from its threshold to 10 metres short of the island's edge on the side
    // of positive x.
    painter.Stroke({OnPicture(threshold), OnPicture({city::islandHalfWidth - 10, threshold.y})}, 12, palette::asphalt);

    for (const city::Place& zone : {place::enemyEditor, place::bread, place::boardGameDoor, place::cubePuzzleDoor,
                                    place::timePortal, place::showingRoomPanel})
        painter.FillEdged(Around(zone, 4.5f), palette::white, 2.5f, palette::panel);
}

TexturePtr PaintMap()
{
    const city::Area island = city::Area::Around({}, Vec2(2.0f * city::islandHalfWidth));
    Painter painter(Vec2(2.0f * mapReach), 0.9f);
    painter.Fill(Path::Box({}, Vec2(2.0f * mapReach), 36), palette::sea);
    // Later fills cover earlier ones. The negative inset grows the island by 8 metres into a pale
    // shore, the asphalt then covers all but its rim, and the blocks go on top, so the streets are
    // simply the asphalt left bare between them.
    painter.Fill(Outline(island.Inset(-8), 18), palette::cream);
    painter.Fill(Outline(island.Inset(1), 3), palette::asphalt);
    for (const city::Block& block : city::blocks)
        painter.Fill(Outline(block.area, 3), ColorOf(block));
    PaintLandmarks(painter);
    return painter.Finish();
}

} // namespace

void AddMapAndClock(SceneObject& canvas, Hud& hud)
{
    // Painted on the first call and kept, so a HUD made later in the same run reuses the picture.
    static const TexturePtr picture = PaintMap();
    // Comes to 188 by 228: the picture with its rim on both sides, and 40 more below for the
    // clock.
    const Vec2 size = Vec2(mapSize + 2.0f * mapRim) + Vec2(0, 40);
    SceneObject& panel = AddPanel(canvas, "Map", At(anchor::topRight, Vec2(-screenMargin), size));
    hud.map = AddImage(panel, "Picture", At(anchor::top, {0, -mapRim}, Vec2(mapSize)), picture);

    // Before the deer's marker, so that it is drawn over them.
    auto& fires = panel.AddChild("Fire Pins").Add<FireMapPins>();
    for (int i = 0; i < flamePins; ++i) {
        // The pins are children of the picture, so that their offsets count from its middle. The
        // number made here is the most fires that can be shown at once.
        SceneObject& pin =
            AddImage(hud.map->Object(), "Fire", At(anchor::centre, {}, Vec2(flameSize)), icons::Flame()).Object();
        pin.SetActive(false);
        fires.pins.emplace_back(pin);
    }
    auto& marker = AddImage(hud.map->Object(), "Deer", At(anchor::centre, {}, Vec2(26)), icons::MapMarker())
                       .Object()
                       .Add<DeerMapPosition>();
    hud.mapMarker = marker;
    // The fires are placed through the deer's marker, so they follow the same corner points and
    // stay right when ShowOnMap changes the reach.
    fires.map = marker;
    // Has to follow the setting of hud.mapMarker, since it writes the corner points there.
    ShowOnMap(hud, picture, mapReach);

    AddImage(panel, "Clock Icon", At(anchor::bottom, {-46, 8}, Vec2(32)), icons::Clock());
    hud.clock = AddText(panel, "Clock", At(anchor::bottom, {22, 6}, {92, 36}), type::body);
}

} // namespace vorrel::ui

namespace vorrel {

using namespace ui;

SceneObject& AddMapPin(const Hud& hud, const Vec3& point, const Color& color)
{
    SceneObject& map = hud.map->Object();
    // The place is worked out once, here. A pin made before ShowOnMap sets a different reach keeps
    // its old place, so set the map first and add the pins after.
    Image& pin = AddRounded(map, "Pin", At(anchor::centre, hud.mapMarker->OnCanvas(point), Vec2(pinSize)), pinSize / 2,
                            palette::white);
    // A disc of 18 - 2 * 3 = 12 across, which leaves the white below it as a rim of 3.
    AddRounded(pin.Object(), "Colour", At(anchor::centre, {}, Vec2(pinSize - 2 * pinRim)), pinSize / 2 - pinRim, color);
    pin.Object().SetActive(false);
    return pin.Object();
}

void ShowOnMap(const Hud& hud, TexturePtr picture, float reach)
{
    hud.map->sprite = std::move(picture);
    DeerMapPosition& marker = *hud.mapMarker;
    // The corners go in pairs, the world's -reach with -88 on the canvas and reach with 88. At a
    // reach of 200, a point 100 metres east of the middle lies 44 to the right of the picture's
    // middle.
    marker.world00 = Vec2(-reach);
    marker.world11 = Vec2(reach);
    marker.canvas00 = Vec2(-mapSize / 2);
    marker.canvas11 = Vec2(mapSize / 2);
}

} // namespace vorrel
