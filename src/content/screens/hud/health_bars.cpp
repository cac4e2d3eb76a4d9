/*
 * Builds the player's health bar, the boss's bar and the small bars and damage numbers that float
 * over the world. AddBar makes each bar from the same nested pieces, and the callers choose its
 * place and colour. The first two are built at once and given to their managers, whereas the
 * floating pieces are handed over as templates, since their number changes during play.
 */
#include "content/screens/hud/hud_parts.h"
#include "content/screens/icons.h"
#include "content/screens/style.h"
#include "engine/base/enum_names.h"
#include "game/ui/boss_hp_manager.h"
#include "game/ui/health_bar_manager.h"
#include "kits/health_bar/screen_follower.h"

namespace vorrel::ui {
namespace {

constexpr float barRadius = 14.0f;

HealthBar& AddBar(SceneObject& parent, const Place& place, const Color& healthyColor)
{
    // The trough is inset by the rim, and its strips take a corner radius of 14 - 3 = 11, which
    // keeps their curve parallel to the outer one.
    constexpr float rim = 3.0f;
    auto& bar = AddRounded(parent, "Bar", place, barRadius, wellColor).Object().Add<HealthBar>();
    SceneObject& trough = AddBox(bar.Object(), "Trough", Filling(Vec2(rim)));
    // Both strips fill the same trough. The trail is added first so that the fill is drawn over
    // it, and its white shows only where the fill is the shorter of the two.
    bar.trail = RectOf(AddRounded(trough, "Trail", Filling(), barRadius - rim, palette::white));
    bar.fill = RectOf(AddRounded(trough, "Fill", Filling(), barRadius - rim, healthyColor));
    // The colour is painted on the fill above and also kept here, so that the bar can return to it
    // from the critical colour.
    bar.healthyColor = healthyColor;
    bar.criticalColor = palette::red;
    return bar;
}

void MakeFollower(SceneObject& root, const Vec2& size)
{
    root.Add<RectTransform>().size = size;
    root.Add<CanvasGroup>();
    root.Add<ScreenFollower>().worldOffset = axis::up * 0.6f;
}

void BuildFloatingBar(SceneObject& root)
{
    MakeFollower(root, {104, 16});
    AddBar(root, Filling(), palette::yellow);
}

void BuildDamageText(SceneObject& root)
{
    // The root has no size of its own. The text is placed from the root's middle and brings its
    // own size.
    MakeFollower(root, {});
    Outlined(AddText(root, "Number", At(anchor::centre, {0, 30}, {220, 44}), 36.0f));
}

} // namespace

void AddPlayerHealth(SceneObject& canvas, Hud& hud)
{
    SceneObject& panel = AddPanel(canvas, "Health", At(anchor::topLeft, {152, -screenMargin}, {310, 52}));
    AddImage(panel, "Heart", At(anchor::left, {12, 0}, Vec2(36)), icons::Heart());
    HealthBar& bar = AddBar(panel, At(anchor::left, {54, 0}, {188, 26}), palette::grass);
    // AddBar sets no number; the player's bar is the only one here that gets one. It takes 244 to
    // 298 of the panel's 310, just right of the bar, which ends at 242.
    bar.number = AddText(panel, "Number", At(anchor::right, {-12, 0}, {54, 40}), type::body);
    hud.manager->HPBar = bar;
}

void AddBossBar(SceneObject& canvas)
{
    using enum EnemyType;
    auto& manager = AddBox(canvas, "Boss").Add<BossHPManager>();
    SceneObject& panel = AddPanel(manager.Object(), "Panel", At(anchor::top, {0, -92}, {580, 82}));
    manager.BossHPObject = panel;
    manager.bossBar = AddBar(panel, Row(44, 26, 18), palette::red);
    // A name plate is made in advance for each boss, all in the same row and hidden, so no more
    // than one should be active at a time. A new boss needs an entry here, or BossNameList will
    // hold no plate for it.
    for (const EnemyType boss : {Koala_Big, TVMAN, Cow_Big, Elephant, Dunkleosteus, BossDog, SheepMuscle, Eel,
                                 Koala_Big_Future, Cow_Big_Future, BigSaru, Deer_Future, You_Deer_Future, Horse_Big}) {
        SceneObject& plate =
            AddLabel(panel, fmt::format("enemy.{}", EnumName(boss)), Row(6, 36, 18), type::body).Object();
        plate.SetActive(false);
        manager.BossNameList[boss] = plate;
    }
}

void AddFloatingBars(SceneObject& canvas)
{
    SceneObject& marks = MakeCanvas(AddBox(canvas, "World Marks"), Depth::WorldMarks);
    auto& manager = AddBox(marks, "Health Bars").Add<HealthBarManager>();
    manager.healthBarTemplate = Template("HealthBar", BuildFloatingBar);
    manager.displayTime = 0.9f;
    manager.objectPoolLength = 12;
    manager.damageTextManager = AddBox(marks, "Damage Texts").Add<DamageTextManager>();
    manager.damageTextManager->styles["default"] = Template("Damage", BuildDamageText);
}

} // namespace vorrel::ui
