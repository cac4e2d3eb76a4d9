/*
 * Puts the HUD together: makes the canvas and its UIManager, then passes both through the builders
 * of the parts, which fill in the Hud that is returned. The order of the calls matters, because
 * parts added later are drawn over earlier ones and some read what earlier ones left in the Hud.
 * The panels at the top are registered with the floating bars at the end, once both exist.
 */
#include "content/screens/hud/hud.h"

#include "content/screens/hud/hud_parts.h"
#include "content/screens/style.h"
#include "game/ui/health_bar_manager.h"
#include "game/world/thrill_manager.h"

namespace vorrel {
namespace {

using namespace ui;

/// On a canvas of its own, so that it also works while a cut-scene hides the HUD.
FadeIn& AddFade(Scene& scene)
{
    SceneObject& canvas = MakeCanvas(scene.Add("Fade"), Depth::Fade);
    auto& fade = AddImage(canvas, "Cover", Filling(), nullptr, Color::Black()).Object().Add<FadeIn>();
    fade.duration = 0.6f;
    return fade;
}

/// The read-outs along the top of the screen, where a bar over a creature up ahead is most often drawn.
void KeepBarsClearOfReadOuts(SceneObject& canvas)
{
    // These must match the names that the builders give their panels, as "Health" and "Map" do. A
    // name that isn't found is skipped without a word, so a renamed panel would simply stop
    // pushing the bars aside.
    for (const char* name : {"Disaster Level", "Health", "Money", "Enemies", "Map"}) {
        if (SceneObject* panel = canvas.FindChild(name))
            KeepFloatingBarsClearOf(*panel);
    }
    // This panel lies one level deeper, inside a box of its own, and so takes two look-ups.
    if (SceneObject* popularity = canvas.FindChild("Popularity")) {
        if (SceneObject* panel = popularity->FindChild("Popularity Panel"))
            KeepFloatingBarsClearOf(*panel);
    }
}

} // namespace

void KeepFloatingBarsClearOf(SceneObject& panel)
{
    // Without a bar manager the call is lost, not kept for later, so AddFloatingBars has to come
    // first. A panel passed twice is listed twice.
    if (HealthBarManager* bars = HealthBarManager::Instance())
        bars->keepClearOf.emplace_back(panel);
}

void Hud::Show(ThrillManager& thrill) const
{
    thrill.AlphabetSprites = letterSprites;
    thrill.DisasterLVImage_Back = letterBack;
    thrill.DisasterLVImage_Front = letterFront;
    thrill.DisasterLVImage_Front2 = letterFront2;
}

Hud AddHud(Scene& scene)
{
    SceneObject& canvas = MakeCanvas(scene.Add("HUD"), Depth::Hud);
    // The manager is the sole member set here; the other references stay empty until their builder
    // has run.
    Hud hud{canvas.Add<UIManager>()};
    hud.manager->FadeIn = AddFade(scene);

    AddFloatingBars(canvas);
    AddAimMarks(canvas, hud);
    AddRideButtons(canvas, hud);
    AddPlayerHealth(canvas, hud);
    AddDisasterLetter(canvas, hud);
    AddMoneyCounter(canvas);
    AddEnemyCount(canvas);
    AddPopularity(canvas);
    AddMapAndClock(canvas, hud);
    AddDeveloperReadOuts(canvas);
    AddBossBar(canvas);
    AddNotices(canvas, hud);
    AddZonePrompts(canvas, hud);
    AddGetUpPrompt(canvas);
    AddCarryPrompts(canvas);
    AddFirstTimeHints(canvas);
    AddExtinctionDisplay(canvas, hud);
    AddEnemyEditor(canvas, hud);
    AddDeathPanel(canvas, hud);
    AddTutorialPanel(canvas, hud);
    AddTouchControls(canvas, hud);
    AddPauseMenu(canvas, hud);
    KeepBarsClearOfReadOuts(canvas);
    return hud;
}

} // namespace vorrel
