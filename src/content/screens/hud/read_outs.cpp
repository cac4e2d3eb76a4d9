/*
 * Builds the read-outs along the top of the HUD and, for developers, two lines of text at the
 * bottom left. Each function adds its panels under the given canvas, attaches the component that
 * drives them and hands it the objects it needs. Money and enemies share one pill layout. The
 * disaster letter also records its images in the Hud and its panel in hud.manager, so the manager
 * must be set before that call.
 */
#include "content/data/data_assets.h"
#include "content/equipment/treasure.h"
#include "content/screens/hud/hud_parts.h"
#include "content/screens/icons.h"
#include "content/screens/lettering.h"
#include "content/screens/style.h"
#include "content/sounds/player_sounds.h"
#include "game/ui/bgm_volume_time_ui.h"
#include "game/ui/enemy_counter.h"
#include "game/ui/fps_ui.h"
#include "game/ui/money_manager.h"
#include "game/ui/popularity_display.h"

namespace vorrel::ui {
namespace {

constexpr float pillHeight = 52.0f;

Image& AddLetterFill(SceneObject& letter, std::string name, const Color& color)
{
    // The picture starts as an E, like the white letter behind it, and shows nothing until
    // fillAmount rises above 0; it then fills from the bottom up.
    Image& fill = AddImage(letter, std::move(name), Filling(), LevelLetter('E'), color);
    fill.fillMethod = FillMethod::Upwards;
    fill.fillAmount = 0.0f;
    return fill;
}

/// A small panel with an icon, which is its first child, and a text.
Text& AddPill(SceneObject& canvas, std::string name, const Place& place, TexturePtr icon)
{
    SceneObject& pill = AddPanel(canvas, std::move(name), place);
    // Centred 30 from the left edge and 36 wide, the icon covers 12 to 48. It must be added before
    // the text, because AddMoneyCounter takes the first child to be the icon.
    AddImage(pill, "Icon", CentredAt(anchor::left, {30, 0}, Vec2(36)), std::move(icon));
    return AddText(pill, "Value", Filling({35, 6}, {19, 0}), type::body);
}

ParticleSystem& AddCoinSparkle()
{
    auto& sparkle = NewObject("Coin Sparkle").Add<ParticleSystem>();
    // Enabling the object must not set off the burst; AddMoneyCounter hands the sparkle to the
    // money manager as its effect.
    sparkle.playsWhenEnabled = false;
    sparkle.settings = {.burst = 9,
                        .lifetime = {0.35f, 0.55f},
                        .speed = {2.0f, 4.0f},
                        .drag = 4.0f,
                        .size = {0.25f, 0.45f},
                        .sizeOverLife = {0.4f, 1.0f, 0.0f},
                        .colors = {palette::yellow, palette::white},
                        .sprite = Sprite::Twinkle};
    return sparkle;
}

} // namespace

void AddDisasterLetter(SceneObject& canvas, Hud& hud)
{
    SceneObject& panel =
        AddPanel(canvas, "Disaster Level", At(anchor::topLeft, {screenMargin, -screenMargin}, {118, 140}));
    AddLabel(panel, "hud.disaster", At(anchor::bottom, {0, 8}, {100, 26}), 20.0f);
    hud.letterBack =
        AddImage(panel, "Letter", CentredAt(anchor::top, {0, -58}, Vec2(98)), LevelLetter('E'), palette::white);
    // Both fills are children of the white letter. The yellow one is added first, so the accent
    // one is drawn over it wherever both are filled.
    hud.letterFront2 = AddLetterFill(hud.letterBack->Object(), "Crest", palette::yellow);
    hud.letterFront = AddLetterFill(hud.letterBack->Object(), "Fill", palette::accent);
    // The index is the level: 0 is E and 5 is S. The sprites are appended, so a second call on the
    // same Hud would leave twelve.
    for (const char letter : std::string_view("EDCBAS"))
        hud.letterSprites.push_back(LevelLetter(letter));

    hud.manager->ThirilLevel = panel.Add<UIAnimation>();
    // 200 to the left is more than the panel's own width of 118.
    hud.manager->ThirilLevel->move = {-200, 0, 0};
}

void AddMoneyCounter(SceneObject& canvas)
{
    Text& amount = AddPill(canvas, "Money", At(anchor::topLeft, {152, -86}, {150, pillHeight}), icons::Coin());
    // AddPill returns the text, so the pill itself is one step up. The manager sits on the pill,
    // while the enemy counter below sits on its text.
    SceneObject& pill = *amount.Object().Parent();
    auto& manager = pill.Add<MoneyManager>();
    manager.moneyDisplay = amount;
    manager.sound = sounds::Coin();
    manager.moneyEffect = AddCoinSparkle();
    manager.moneyIcon = pill.Children().front();
    manager.moneyPregab = CoinTemplate();
}

void AddEnemyCount(SceneObject& canvas)
{
    AddPill(canvas, "Enemies", At(anchor::topRight, {-222, -screenMargin}, {216, pillHeight}), icons::PoliceCap())
        .Object()
        .Add<EnemyCounter>();
}

void AddPopularity(SceneObject& canvas)
{
    // The display sits on a holder of its own because the panel is switched off at the end; on the
    // panel it would be switched off too.
    SceneObject& holder = canvas.AddChild("Popularity");
    auto& display = holder.Add<PopularityDisplay>();
    // Under the enemy count, beside the map.
    SceneObject& panel = AddPanel(holder, "Popularity Panel", At(anchor::topRight, {-222, -86}, {216, 76}));
    AddLabel(panel, "hud.popularity", At(anchor::top, {0, -4}, {200, 28}), type::small);
    display.value = AddText(panel, "Standing", At(anchor::bottom, {0, 6}, {208, 36}), type::small);
    display.panel = panel;
    panel.SetActive(false);
}

void AddDeveloperReadOuts(SceneObject& canvas)
{
    // The switch is read once, while the HUD is built; changing it later adds or removes nothing
    // here.
    if (!data::DeveloperSwitches()->IsDebug)
        return;
    const Place place = At(anchor::bottomLeft, Vec2(screenMargin), {200, 30});
    Outlined(AddText(canvas, "Frame Rate", place, type::small, anchor::left)).Object().Add<FPSUI>();
    // 34 is the first line's height of 30 and a gap of 4.
    const Place above = At(anchor::bottomLeft, Vec2(screenMargin) + Vec2(0, 34), {200, 30});
    Outlined(AddText(canvas, "Music Timer", above, type::small, anchor::left)).Object().Add<BGMVolumeTimeUI>();
}

} // namespace vorrel::ui
