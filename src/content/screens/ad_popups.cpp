/*
 * Sets up the two pop-ups around rewarded videos: a question with three answers about a chest, and
 * a notice that a video failed. Both hang under one canvas that carries the AdManager, start
 * hidden, and are stored in its fields. The question's answers call the manager, while the notice
 * closes itself. The manager's fields must be filled before the question is built, because its
 * shortcuts copy the reference to the notice.
 */
#include "content/screens/ad_popups.h"

#include "content/screens/button_glyphs.h"
#include "content/screens/controls.h"
#include "game/core/save_key_utility.h"
#include "game/services/ad_manager.h"
#include "game/services/popup_shortcut.h"
#include "game/ui/button_shortcut.h"

namespace vorrel {
namespace {

using namespace ui;

constexpr Vec2 buttonSize{250, 72};

// Returns the animation rather than the object, since that is what AdManager's fields hold; the
// builders get back to the object through it.
UIAnimation& AddPopup(SceneObject& canvas, std::string name, Depth depth)
{
    SceneObject& root = MakeCanvas(AddBox(canvas, std::move(name)), depth);
    auto& animation = root.Add<UIAnimation>();
    animation.scaleChange = true;
    animation.scale = Vec3(0.6f);
    animation.ease = Ease::OutBack;
    root.SetActive(false);
    return animation;
}

Button& AddChoice(SceneObject& panel, std::string phrase, float x, Emphasis emphasis, std::string padButton,
                  const Ref<UIAnimation>& coveredBy)
{
    Button& button = AddButton(panel, std::move(phrase), At(anchor::bottom, {x, 36}, buttonSize), emphasis);
    // On a phone the finger answers on the button itself; elsewhere a key or a pad's button does, shown on its top edge.
    if (SaveKeyUtility::IsNotPhone())
        AddButtonGlyph(button.Object(), padButton, CentredAt(anchor::top, {0, 2}, {96, 38}));
    // The name is moved only here, after the glyph has been given its copy; moving it earlier
    // would leave the glyph without a valid name.
    auto& shortcut = button.Object().Add<PopupShortcut>();
    shortcut.buttonNames = {std::move(padButton)};
    shortcut.coveredBy = coveredBy;
    return button;
}

void BuildChestQuestion(AdManager& ads, UIAnimation& popup)
{
    SceneObject& panel = AddDialog(popup.Object(), "ad.chest.title", CentredAt(anchor::centre, {0, 0}, {860, 330}));
    AddLabel(panel, "ad.chest.question", Row(104, 80, 56), type::body);
    // Buttons 250 wide at a spacing of 270 leave gaps of 20, and the three together take 790 of
    // the panel's 860.
    constexpr float spacing = 270.0f;
    AddChoice(panel, "ad.chest.watch", -spacing, Emphasis::Accent, "Jump", ads.popup_Failed)
        .clicked.Add(ads, &AdManager::ShowReward_Treasure);
    AddChoice(panel, "ad.chest.take", 0, Emphasis::Plain, "Mount", ads.popup_Failed)
        .clicked.Add(ads, &AdManager::Get_Treasure);
    AddChoice(panel, "ad.chest.leave", spacing, Emphasis::Plain, "Menu", ads.popup_Failed)
        .clicked.Add(ads, &AdManager::CancelPopupCheck);
}

void BuildFailedNotice(UIAnimation& popup)
{
    SceneObject& panel = AddDialog(popup.Object(), "ad.failed.title", CentredAt(anchor::centre, {0, 0}, {640, 300}));
    AddLabel(panel, "ad.failed.text", Row(100, 80, 56), type::body);
    Button& ok = AddButton(panel, "ad.failed.ok", At(anchor::bottom, {0, 36}, buttonSize), Emphasis::Accent);
    // Jump and Menu also answer the question below, which is why its choices name this notice in
    // coveredBy.
    ok.Object().Add<ButtonShortcut>().buttonNames = {"Jump", "Menu"};
    // Nothing else hides this notice: only its own button does.
    Ref<UIAnimation> notice = popup;
    // The handler holds its own copy of the reference and tests it, so a press after the notice is
    // gone does nothing.
    ok.clicked.Add([notice] {
        if (notice)
            notice->SetActive(false);
    });
}

} // namespace

void AddAdPopups(Scene& scene)
{
    SceneObject& canvas = MakeCanvas(scene.Add("Ad pop-ups"), Depth::Popup);
    auto& ads = canvas.Add<AdManager>();
    UIAnimation& question = AddPopup(canvas, "Chest question", Depth::Popup);
    UIAnimation& failed = AddPopup(canvas, "Video failed", Depth::Popup);
    ads.popup_Check = question;
    // Has to come before BuildChestQuestion: AddChoice copies this reference into each shortcut,
    // and a later assignment would not reach those copies.
    ads.popup_Failed = failed;
    BuildChestQuestion(ads, question);
    BuildFailedNotice(failed);
}

} // namespace vorrel
