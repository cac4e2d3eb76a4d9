/*
 * Builds the messages that come and go over the game: notices that slide in from an edge, zone
 * prompts beside the deer and button prompts low in the middle. The code here makes the pieces and
 * decides none of their timing beyond one delay. Notices and zone prompts are handed to the
 * UIManager, and button prompts to watcher components added here. A phrase key serves both as the
 * panel's name and as the key of its label.
 */
#include "content/screens/button_glyphs.h"
#include "content/screens/hud/hud_parts.h"
#include "content/screens/icons.h"
#include "content/screens/style.h"
#include "game/core/save_key_utility.h"
#include "game/ui/carry_prompt.h"
#include "game/ui/first_time_hint.h"
#include "game/ui/get_up_prompt.h"

namespace vorrel::ui {
namespace {

/// It comes in over the top or bottom edge that it is anchored to.
UIAnimation& AddNotice(SceneObject& canvas, std::string phrase, const Place& place, TexturePtr icon)
{
    SceneObject& panel = AddPanel(canvas, phrase, place);
    AddImage(panel, "Icon", At(anchor::left, {18, 0}, Vec2(44)), std::move(icon));
    // The phrase may be moved from here, its last use; the panel's name above had to take a copy.
    AddLabel(panel, std::move(phrase), Filling({48, 8}, {28, 0}), 26.0f, anchor::left);

    auto& animation = panel.Add<UIAnimation>();
    // The sign of the offset tells the edge. At the top, -184 with a height of 84 gives 184 + 84 =
    // 268 upwards; at the bottom, 36 with 68 gives -104, downwards. Either way the panel ends just
    // past its edge. An offset of zero counts as the bottom, so a notice at the top needs a
    // negative one.
    animation.move = {0, -place.offset.y - std::copysign(place.size.y, place.offset.y), 0};
    return animation;
}

/// The key and the pad's button for Mount, and what it does here. It stands beside the deer.
SceneObject& AddPrompt(SceneObject& canvas, std::string phrase)
{
    SceneObject& panel = AddPanel(canvas, phrase, At(anchor::bottom, {300, 150}, {440, 68}));
    SceneObject& key = AddRounded(panel, "Key", At(anchor::left, {16, 0}, Vec2(44)), 10, palette::accent).Object();
    AddLabel(key, "key.mount", Filling(), type::body).color = palette::panel;
    AddImage(panel, "Pad", At(anchor::left, {68, 0}, Vec2(44)), icons::PadTopButton());
    // A margin of 70 on both sides, shifted right by 52, leaves 122 on the left, clear of the
    // pad's icon that ends at 112, and 18 on the right.
    AddLabel(panel, std::move(phrase), Filling({70, 6}, {52, 0}), type::body);
    return panel;
}

/// A button and what it does now, low in the middle, where the eye rests on the player.
SceneObject& AddButtonPrompt(SceneObject& parent, std::string_view button, std::string phrase, float width)
{
    constexpr float glyphWidth = 92.0f;
    // The glyph ends at 14 + 92 = 106, so the text starts 16 after it. With a width of 300 the
    // label gets 300 - 122 - 12 = 166, which a longer phrase may outgrow; hence the width is the
    // caller's choice.
    constexpr float labelLeft = 122.0f;
    SceneObject& panel = AddPanel(parent, phrase, At(anchor::bottom, {0, 36}, {width, 64}));
    AddButtonGlyph(panel, button, At(anchor::left, {14, 0}, {glyphWidth, 48}));
    AddLabel(panel, std::move(phrase), At(anchor::left, {labelLeft, 0}, {width - labelLeft - 12, 52}), type::body,
             anchor::left);
    return panel;
}

} // namespace

void AddNotices(SceneObject& canvas, Hud& hud)
{
    // Four notices share this place, so two shown together would cover each other.
    const Place place = At(anchor::top, {0, -184}, {640, 84});
    UIManager& manager = *hud.manager;
    manager.CautionZone_Reset = AddNotice(canvas, "notice.leaves_city", place, icons::Warning());
    manager.CautionZone_Dog = AddNotice(canvas, "notice.dog", place, icons::Warning());
    manager.EnemyEditorVoice = AddNotice(canvas, "notice.editor_locked", place, icons::PoliceCap());
    manager.WaitProduct = AddNotice(canvas, "notice.time_portal", place, icons::Clock());
    manager.CamDistanceButton = AddNotice(canvas, "hud.camera_distance",
                                          At(anchor::bottomRight, {-screenMargin, 36}, {320, 68}), icons::Magnifier());
}

void AddGetUpPrompt(SceneObject& canvas)
{
    // The watcher sits on the prompt's parent, not on the prompt, so hiding the prompt leaves the
    // watcher's own object active.
    auto& watcher = canvas.AddChild("Get Up Prompt").Add<GetUpPrompt>();
    watcher.prompt = AddButtonPrompt(watcher.Object(), "Jump", "hud.get_up", 300);
}

void AddCarryPrompts(SceneObject& canvas)
{
    auto& watcher = canvas.AddChild("Carry Prompts").Add<CarryPrompt>();
    // The three prompts name the same button and overlap in the same spot; they differ in phrase
    // and in the width that it needs.
    watcher.pickUp = AddButtonPrompt(watcher.Object(), "Human", "hud.pick_up_food", 440);
    watcher.putDown = AddButtonPrompt(watcher.Object(), "Human", "hud.put_down_food", 560);
    watcher.carryOut = AddButtonPrompt(watcher.Object(), "Human", "hud.carry_out", 520);
}

void AddFirstTimeHints(SceneObject& canvas)
{
    auto& bread = canvas.AddChild("Leave Bread Hint").Add<LeaveBreadHint>();
    // Each hint has a save key of its own; with a shared key, seeing one would mark the other as
    // seen. The bread hint alone sets a delay, and the other two keep the default of their class.
    bread.saveKey = SaveKeyUtility::HintLeaveBreadSeen;
    bread.delay = 1.5f; // The loaf has landed and the newcomer has looked at it.
    bread.prompt = AddButtonPrompt(bread.Object(), "Neck Bread", "hud.leave_bread", 380);

    auto& climb = canvas.AddChild("Climb Up Hint").Add<ClimbUpHint>();
    climb.saveKey = SaveKeyUtility::HintClimbUpSeen;
    climb.prompt = AddButtonPrompt(climb.Object(), "Forward", "hud.climb_up", 340);

    auto& carry = canvas.AddChild("Carry Dog Hint").Add<CarryDogHint>();
    carry.saveKey = SaveKeyUtility::HintCarryDogSeen;
    carry.prompt = AddButtonPrompt(carry.Object(), "Human", "hud.carry_dog", 520);
}

void AddZonePrompts(SceneObject& canvas, Hud& hud)
{
    using enum ZoneType;
    // The four zones with "zone.unlock" still get a panel each, all of the same name, so reach
    // them through zonePrompts and not by name. A zone left out of this table has no prompt.
    const std::pair<ZoneType, const char*> prompts[] = {
        {Othello, "zone.board_game"},  {AnimalPuzzle, "zone.cube_puzzle"}, {EnemyEditor, "zone.enemy_editor"},
        {Bread, "zone.bread"},         {BossDeer, "zone.boss_deer"},       {ShowingFlight, "zone.unlock"},
        {ShowingBoots, "zone.unlock"}, {ShowingLA, "zone.unlock"},         {ShowingFish, "zone.unlock"},
    };
    for (const auto& [zone, phrase] : prompts)
        hud.manager->zonePrompts[zone] = AddPrompt(canvas, phrase);
}

} // namespace vorrel::ui
