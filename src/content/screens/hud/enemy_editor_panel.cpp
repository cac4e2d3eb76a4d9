/*
 * Builds the panel in which the player sets how many of each enemy kind come in each wave of the
 * current era. A wave becomes a band with its letter, and each of its entries a cell with a number
 * field and two step buttons. The bands are stacked in a scroll list whose height serves both as
 * the total so far and as the place of the next band. The waves are read once, while the panel is
 * built, so the era has to be known by then.
 */
#include "content/data/data_assets.h"
#include "content/screens/controls.h"
#include "content/screens/hud/hud_parts.h"
#include "content/screens/icons.h"
#include "engine/base/enum_names.h"
#include "game/ui/button_shortcut.h"
#include "game/world/enemies/enemy_data.h"
#include "game/world/enemy_count_changer.h"
#include "game/world/enemy_editor_manager.h"

namespace vorrel::ui {
namespace {

constexpr int columns = 2;
constexpr Vec2 cellSize{470, 62};
constexpr float letterColumn = 84.0f;
constexpr float waveGap = 8.0f;

// Across the 470 of a cell, the label ends at 240, the minus button covers 250 to 298, the field
// 306 to 390 and the plus button 398 to 446. Widening one of them means moving its neighbours.
void AddCountRow(SceneObject& parent, const Vec2& offset, DisasterLevel level, EnemyType kind)
{
    SceneObject& cell = AddBox(parent, std::string(EnumName(kind)), At(anchor::topLeft, offset, cellSize));
    AddLabel(cell, fmt::format("enemy.{}", EnumName(kind)), At(anchor::left, {12, 0}, {228, 54}), 26.0f, anchor::left);

    NumberField& field = AddNumberField(cell, "Count", At(anchor::right, {-80, 0}, {84, 48}));
    // The changer sits on the field's own object and both buttons capture it by reference, so
    // typing and stepping act on the same row.
    auto& row = field.Object().Add<EnemyCountChanger>();
    row.disasterLevel = level;
    row.enemyType = kind;
    field.entered.Add(row, &EnemyCountChanger::ValueChanged);
    AddIconButton(cell, "Fewer", At(anchor::right, {-172, 0}, Vec2(48)), icons::Minus()).clicked.Add(row, [&row] {
        row.Step(-1);
    });
    AddIconButton(cell, "More", At(anchor::right, {-24, 0}, Vec2(48)), icons::Plus()).clicked.Add(row, [&row] {
        row.Step(1);
    });
}

/// Adds to the bottom of the list, which grows.
void AddWave(RectTransform& list, const EnemySpawn& wave, TexturePtr letter)
{
    const int count = int(wave.EnemySpawnCountList.size());
    // Without this, a wave with no entries would still add an empty strip, as the gap is part of
    // the height.
    if (count == 0)
        return;
    // Rounds the rows up: five kinds in two columns give (5 + 2 - 1) / 2 = 3 rows, so the band is
    // 3 * 62 + 8 = 194 high.
    const float height = cellSize.y * float((count + columns - 1) / columns) + waveGap;
    const std::string name(EnumName(wave.disasterLevel));
    // The band's top is the list's height before it grows, so the height may be raised only after
    // this.
    SceneObject& band =
        AddRounded(list.Object(), name, Row(list.size.y, height), 18, palette::panel.Shaded(1.3f)).Object();
    list.size.y += height + waveGap;

    AddImage(band, "Letter", At(anchor::left, {16, 0}, Vec2(54)), std::move(letter), palette::accent);
    for (int i = 0; i < count; ++i) {
        // Fills each row from left to right, then goes down. Entry 3 is in column 1 of row 1, at
        // (84 + 470, -4 - 62) = (554, -66). Half of the gap lies above the cells and half below.
        const Vec2 offset = Vec2(letterColumn, -waveGap / 2) + Vec2(i % columns, -(i / columns)) * cellSize;
        AddCountRow(band, offset, wave.disasterLevel, wave.EnemySpawnCountList[i].enemyType);
    }
}

} // namespace

void AddEnemyEditor(SceneObject& canvas, Hud& hud)
{
    auto& editor = canvas.AddChild("Enemy Editor Manager").Add<EnemyEditorManager>();
    SceneObject& root = MakeCanvas(AddBox(canvas, "Enemy Editor"), Depth::Dialog);
    hud.manager->EnemyEditorParent = root;

    SceneObject& panel = AddDialog(root, "editor.title", At(anchor::centre, {}, {1096, 672}));
    AddLabel(panel, "editor.hint", Row(82, 30, screenMargin), type::small).color = quietTextColor;
    RectTransform& list = *AddScrollView(panel, "Waves", Row(124, 442, 28)).content;
    // The level is the index of its letter, so the Hud's sprites must be filled before this and
    // reach the highest level in the list.
    for (const EnemySpawn& wave : data::Enemies()->SpawnListOf(EraManager::CurrentEra()))
        AddWave(list, wave, hud.letterSprites[int(wave.disasterLevel)]);

    constexpr Vec2 buttonSize{260, 62};
    AddButton(panel, "editor.reset", At(anchor::bottom, {-142, 28}, buttonSize))
        .clicked.Add(editor, &EnemyEditorManager::Reset);
    Button& close = AddButton(panel, "editor.close", At(anchor::bottom, {142, 28}, buttonSize), Emphasis::Accent);
    close.clicked.Add(editor, &EnemyEditorManager::PanelClose);
    close.Object().Add<ButtonShortcut>().buttonNames = {"Menu", "Fire3"};
}

} // namespace vorrel::ui
