/*
 * Builds the title screen as a tree of UI objects around a single TitleManager. BuildTitleScene
 * creates the canvas and that manager first, because the helpers after it store their panels and
 * notices in its fields and bind button events to its methods. The two dialogs and the notice are
 * made up front and start inactive; the dialogs' buttons then ask the manager to show or hide
 * them. Language changes take a separate path, through a LocalizeEnglish on the title panel.
 */
#include "content/scenes/title_scene.h"

#include "content/scenes/scene_managers.h"
#include "content/scenes/title_backdrop.h"
#include "content/screens/lettering.h"
#include "content/screens/menus/menu_buttons.h"
#include "content/screens/menus/settings_panel.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/catalog.h"
#include "engine/scene/scene.h"
#include "game/core/language_utility.h"
#include "game/core/scene_changer.h"
#include "game/core/scene_name.h"
#include "game/framework/quenby_rec.h"
#include "game/ui/menus/menu_cancel.h"
#include "game/ui/title/erase_data.h"
#include "game/ui/title/localize_english.h"
#include "game/ui/title/pv_time_checker.h"
#include "game/ui/title/quit_button.h"
#include "game/ui/title/title_manager.h"
#include "game/ui/title/version_text.h"

namespace vorrel {
namespace {

using namespace ui;

constexpr Vec2 buttonSize{380, 66};
// Distance from one row to the next: 78 less the 66 of a button's height leaves a gap of 12.
constexpr float buttonStep = 78.0f;
constexpr Vec2 menuTop{-70, -150};

// Rows count from 0 and go down the screen as y falls: index 2 gives -150 - 2 * 78 = -306.
Place MenuPlace(int index)
{
    return At(anchor::topRight, menuTop - Vec2(0, buttonStep * float(index)), buttonSize);
}

/// For Chinese, the name in the reader's script below the drawn one.
SceneObject& AddLogoWithSubtitle(SceneObject& panel, const char* name)
{
    SceneObject& logo = AddBox(panel, name, At(anchor::topLeft, {40, -16}, {540, 250}));
    AddImage(logo, "Logo", At(anchor::top, {}, {480, 160}), Logo());
    Outlined(AddText(logo, "Name", At(anchor::bottom, {0, 0}, {480, 90}), type::heading)).text = name;
    // Of the three logos only the plain one starts visible; this one is hidden and handed to
    // LocalizeEnglish by the caller.
    logo.SetActive(false);
    return logo;
}

// The handler keeps the pointer, not a copy of the text, so the string must outlive the button.
// The callers here pass SceneName constants.
void LoadOnChoice(SelectableButton& button, const char* scene)
{
    button.ChoosedEvent.Add([scene] { SceneChanger::Load(scene); });
}

/// The language choice also takes its turn among the menu buttons: a confirm steps to the next language.
void AddLanguageChoice(SceneObject& panel, LocalizeEnglish& localize)
{
    // The names keep the order of LanguageList, so a position in the dropdown is also the index
    // that SetLanguage takes.
    std::vector<std::string> names(LanguageUtility::LanguageList.begin(), LanguageUtility::LanguageList.end());
    SceneObject& row = AddBox(panel, "Language", At(anchor::topRight, {-70, -50}, {300, 58}));
    // The negative margin lets the ring reach 5 units past the row's edges, so that a rim shows
    // round the list.
    Image& ring = AddRounded(row, "Chosen", Filling(Vec2(-5.0f)), 17.0f, palette::white); // Behind the list.
    ring.Object().SetActive(false);
    Dropdown& dropdown = AddDropdown(row, "List", Filling(), names);
    localize.dropdown = dropdown;
    AddLabel(panel, "title.language", At(anchor::topRight, {-384, -50}, {220, 58}), type::body, anchor::right);
    auto& selectable = dropdown.Object().Add<SelectableButton>();
    selectable.selectedMark = ring.Object();
    selectable.ChoosedEvent.Add(localize, [&localize, &dropdown] {
        // The value is read at the moment of the confirm, so the step starts from whatever the
        // list holds then. The remainder wraps the last entry to the first: with four languages, 3
        // gives (3 + 1) % 4 = 0. LanguageList must not be empty, or this would divide by zero.
        localize.SetLanguage((dropdown.Value() + 1) % int(LanguageUtility::LanguageList.size()));
    });
}

void AddConsent(SceneObject& panel, TitleManager& title)
{
    // Stored before the label is made, because the next statement reaches the toggle through this
    // field to hang the label on it.
    title.zlektoggle = AddToggle(panel, "Consent", At(anchor::bottomRight, {-450, 40}, Vec2(44)));
    AddLabel(title.zlektoggle->Object(), "title.consent", At(anchor::right, {420, 0}, {400, 44}), type::small,
             anchor::left);
    // The lambda drops the toggle's new state, since onToggleChange takes no argument.
    title.zlektoggle->changed.Add(title, [&title](bool) { title.onToggleChange(); });

    Button& age = AddButton(panel, "title.age", At(anchor::bottomLeft, {40, 90}, {160, 52}));
    title.Cadpa = age.Object().Parent();
    age.clicked.Add(title, [&title] { title.OnClickCadpa(true); });
}

SelectableButtonParent& AddTitleMenu(SceneObject& canvas, TitleManager& title)
{
    SceneObject& panel = AddBox(canvas, "Title Panel");
    title.panel_Title = panel;
    auto& menu = panel.Add<SelectableButtonParent>();
    menu.acitvateWhenStart = true;
    auto& localize = panel.Add<LocalizeEnglish>();
    localize.logo_Normal = AddImage(panel, "Logo", At(anchor::topLeft, {40, -26}, {540, 180}), Logo()).Object();
    localize.logo_C_Sim = AddLogoWithSubtitle(panel, "伸颈鹿");
    localize.logo_C_Tra = AddLogoWithSubtitle(panel, "伸頸鹿");

    int row = 0;
    SelectableButton& start = AddMenuButton(panel, "title.start", MenuPlace(row++), Emphasis::Accent);
    start.ChoosedEvent.Add(title, &TitleManager::StartScene);
    // The editor's button exists only when its scene is found. The row counter advances inside the
    // branch, so a missing editor leaves no hole: credits then takes row 1 at y = -228 instead of
    // row 2 at -306.
    if (Resources().FindScene(SceneName::CharacterEdit))
        LoadOnChoice(AddMenuButton(panel, "title.character_edit", MenuPlace(row++)), SceneName::CharacterEdit);
    LoadOnChoice(AddMenuButton(panel, "title.credits", MenuPlace(row++)), SceneName::Credits);
    SelectableButton& settings = AddMenuButton(panel, "title.settings", MenuPlace(row++));
    auto& call = settings.Object().Add<SettingCall>();
    settings.ChoosedEvent.Add(call, [&call] { call.DoSettings(true); });
    AddMenuButton(panel, "title.erase", MenuPlace(row++)).ChoosedEvent.Add(title, [&title] {
        title.ShowDeleteDataPanel(true);
    });
    auto& quit = AddMenuButton(panel, "title.quit", MenuPlace(row++));
    quit.ChoosedEvent.Add(quit.Object().Add<quitButton>(), &quitButton::quit);
    AddLanguageChoice(panel, localize);
    auto& shortcuts = panel.Add<LocalizeCommand>(); // Keys 1 and 2, for developers checking a layout.
    // These indices are positions in LanguageList, as in the dropdown, so reordering that list
    // changes what the two shortcuts select.
    shortcuts.Localize_English.Add(localize, [&localize] { localize.SetLanguage(0); });
    shortcuts.Localize_Japanese.Add(localize, [&localize] { localize.SetLanguage(1); });

    AddConsent(panel, title);
    Text& version = AddText(panel, "Version", At(anchor::bottomLeft, {40, 22}, {400, 36}), type::small, anchor::left);
    version.color = palette::white.WithAlpha(0.8f);
    version.Object().Add<VersionText>();
    return menu;
}

// The question gets a canvas of its own at dialog depth and its own SelectableButtonParent, so its
// two answers form a menu apart from the title's.
void AddDeleteDataPanel(SceneObject& canvas, TitleManager& title)
{
    SceneObject& root = MakeCanvas(AddBox(canvas, "Delete Data"), Depth::Dialog);
    auto& menu = root.Add<SelectableButtonParent>();
    menu.acitvateWhenStart = true;
    title.panel_DeleteData = root;

    SceneObject& panel = AddDialog(root, "title.erase_question", At(anchor::centre, {}, {720, 330}));
    AddLabel(panel, "title.erase_warning", Row(96, 80, 48), type::body).color = quietTextColor;
    constexpr Vec2 size{290, 68};
    SelectableButton& keep =
        AddMenuButton(panel, "title.erase_no", At(anchor::bottom, {-160, 34}, size), Emphasis::Accent);
    keep.ChoosedEvent.Add(title, [&title] { title.ShowDeleteDataPanel(false); });
    // Of the two answers only this one, which keeps the data, carries MenuCancel; moving it to the
    // other button would tie cancelling to the erasure.
    keep.Object().Add<MenuCancel>().panel = menu;
    // The answers sit 320 apart and are 290 wide, which leaves 30 between them.
    SelectableButton& erase = AddMenuButton(panel, "title.erase_yes", At(anchor::bottom, {160, 34}, size));
    erase.ChoosedEvent.Add(erase.Object().Add<EraseData>(), &EraseData::EraseDataAll);
    root.SetActive(false);
}

// One manager method both opens and closes this notice: the age button in AddConsent passes true,
// the close button here passes false.
void AddAgeNotice(SceneObject& canvas, TitleManager& title)
{
    SceneObject& root = MakeCanvas(AddBox(canvas, "Age Notice"), Depth::Dialog);
    title.panel_Cadpa = root;
    SceneObject& panel = AddDialog(root, "title.age", At(anchor::centre, {}, {720, 360}));
    AddLabel(panel, "title.age_notice", Row(96, 150, 48), type::body);
    AddButton(panel, "title.close", At(anchor::bottom, {0, 30}, {260, 64}), Emphasis::Accent)
        .clicked.Add(title, [&title] { title.OnClickCadpa(false); });
    root.SetActive(false);
}

// Unlike the dialogs, this is a plain panel on the title's own canvas, with no button to dismiss
// it. It is reached through the manager's field.
void AddNotKeptNotice(SceneObject& canvas, TitleManager& title)
{
    SceneObject& notice = AddPanel(canvas, "Not Kept", At(anchor::bottomLeft, {40, 70}, {740, 84}));
    AddLabel(notice, "title.not_kept", Filling(Vec2(24, 12)), type::body);
    title.notKeptNotice = notice;
    notice.SetActive(false);
}

void BuildTitleScene(Scene& scene)
{
    AddSceneManagers(scene);
    scene.Add("QuenbyRec").Add<QuenbyRec>();
    scene.Add("Listener").Add<AudioListener>();
    AddTitleBackdrop(scene);

    SceneObject& canvas = MakeCanvas(scene.Add("Title"), Depth::Hud);
    auto& title = canvas.Add<TitleManager>();
    canvas.Add<PVTimeChecker>();
    AddTitleMenu(canvas, title);
    AddNotKeptNotice(canvas, title);
    AddDeleteDataPanel(canvas, title);
    AddAgeNotice(canvas, title);
    AddSettingsPanel(canvas);
}

} // namespace

SceneDefinition TitleScene()
{
    // Only the builder's address is handed over; no object is made until build is called with a
    // scene.
    return {.build = BuildTitleScene};
}

} // namespace vorrel
