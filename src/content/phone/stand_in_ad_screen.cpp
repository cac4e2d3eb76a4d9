/*
 * Builds one canvas holding a banner, a full-screen cover and an alert, all hidden at first, and
 * switches them on and off as asked. `Make` creates every part and stores references to them, so
 * it has to run before the other methods have anything to show. The cover is closed by a routine
 * that counts down, the alert by its own button.
 */
#include "content/phone/stand_in_ad_screen.h"

#include "content/screens/controls.h"
#include "engine/ui/phrases.h"
#include "game/ui/button_shortcut.h"

#include <cmath>

namespace vorrel {
namespace {

using namespace ui;

constexpr Color placeholderColor = palette::steel;

} // namespace

StandInAdScreen& StandInAdScreen::Make()
{
    SceneObject& root = NewObject("Stand-in host");
    root.KeepAcrossScenes();
    // The phone draws advertisements over everything the game shows, its loading screen too.
    MakeCanvas(root, Depth::LoadScreen).Get<Canvas>()->sortOrder += 1;
    auto& screen = root.Add<StandInAdScreen>();

    Image& strip = AddRounded(root, "Banner", At(anchor::bottom, {0, 0}, {640, 100}), 12.0f, placeholderColor);
    AddLabel(strip.Object(), "phone.banner", Filling({16, 8}), type::body);
    screen.banner = strip.Object();
    strip.Object().SetActive(false);

    Image& cover = AddCover(root, "Full screen", placeholderColor.Shaded(0.5f));
    screen.fullScreenTitle =
        AddText(cover.Object(), "Title", CentredAt(anchor::centre, {0, 60}, {900, 90}), type::heading);
    screen.countdown =
        AddText(cover.Object(), "Countdown", CentredAt(anchor::centre, {0, -60}, {300, 90}), type::heading);
    screen.fullScreen = cover.Object();
    cover.Object().SetActive(false);

    SceneObject& alert = AddBox(root, "Alert");
    SceneObject& panel = AddDialog(alert, "phone.advertisement", CentredAt(anchor::centre, {0, 0}, {760, 340}));
    // The title is looked up before the body text and the button are added, so the search can only
    // find what `AddDialog` made.
    screen.dialogTitle = panel.GetInChildren<Text>();
    screen.dialogText = &AddText(panel, "Text", Row(100, 120, 48), type::body);
    Button& ok = AddButton(panel, "phone.ok", At(anchor::bottom, {0, 32}, {220, 72}), Emphasis::Accent);
    ok.Object().Add<ButtonShortcut>().buttonNames = {"Jump"};
    // The click comes long after `Make` has returned, so the handler keeps a `Ref` of its own and
    // checks it before use.
    Ref<SceneObject> hide = alert;
    ok.clicked.Add([hide] {
        if (hide)
            hide->SetActive(false);
    });
    screen.dialog = alert;
    alert.SetActive(false);
    return screen;
}

void StandInAdScreen::SetBanner(bool isShown, bool isAtTop)
{
    if (!banner)
        return;
    if (auto* rect = banner->Get<RectTransform>())
        rect->anchorMin = rect->anchorMax = rect->pivot = isAtTop ? anchor::top : anchor::bottom;
    banner->SetActive(isShown);
}

void StandInAdScreen::ShowFullScreen(const std::string& title, float seconds, std::function<void()> done)
{
    fullScreenTitle->text = title;
    fullScreen->SetActive(true);
    StartRoutine(CountDown(seconds, std::move(done)));
}

Routine StandInAdScreen::CountDown(float seconds, std::function<void()> done)
{
    for (float left = seconds; left > 0.0f; left -= 1.0f) {
        countdown->text = std::to_string(int(std::ceil(left)));
        co_await RealSeconds{std::min(left, 1.0f)};
    }
    // The cover is hidden first, so that `done` may show another one without having it hidden
    // again.
    fullScreen->SetActive(false);
    done();
}

void StandInAdScreen::ShowDialog(const std::string& title, const std::string& text)
{
    // The title was made from a phrase key, which must not compete with the text given here.
    dialogTitle->phrase.clear();
    dialogTitle->text = title;
    dialogText->text = text;
    dialog->SetActive(true);
}

} // namespace vorrel
