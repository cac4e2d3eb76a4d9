/*
 * Runs the credits in two halves: a coroutine handles the title, the waits and the end buttons,
 * while UpdateMe moves the roll once the coroutine raises isStarted. Both go by real time, so
 * slowing or pausing game time does not hold them up. The position falls from 1 to 0 and sets the
 * scroll offset; reaching the bottom raises isFin and silences the music. A separate component
 * sorts the entries and stacks them again on its first frame.
 */
#include "game/ui/credits/credit_scroller2.h"

#include "engine/platform/screen.h"
#include "engine/scene/scene_manager.h"
#include "game/audio/bgm_manager.h"
#include "game/core/scene_name.h"

#include <cctype>

namespace vorrel {
namespace {

constexpr float fastFactor = 5.0f;
constexpr float endTolerance = 1e-6f;

bool IsScene(const char* name)
{
    return Scenes().Active().Name() == name;
}

void Show(CanvasGroup& group, bool isShown)
{
    group.alpha = isShown ? 1.0f : 0.0f;
}

} // namespace

void CreditScroller2::StartCredit()
{
    StartRoutine(Roll());
}

void CreditScroller2::ChangeSpeed()
{
    // Dividing by the same factor undoes the speed-up: 0.02 becomes 0.1, cutting a full roll from
    // 50 seconds to 10, and the next call restores it.
    speed = isFast ? speed / fastFactor : speed * fastFactor;
    isFast = !isFast;
}

void CreditScroller2::PlayBGM()
{
    // Once the roll has ended, the music is not started again.
    if (!isFin)
        BGMManager::PlayBGM_Credits();
}

void CreditScroller2::OnFirstFrame()
{
    if (canvasGroup)
        Show(*canvasGroup, false);
    currentValue = 1.0f;
    ShowPosition();
    if (ButtonParent)
        ButtonParent->SetActive(false);
    if (IsScene(SceneName::Hospital) && hospitalImage)
        hospitalImage->SetActive(true);
    if (IsScene(SceneName::Credits)) {
        if (thankYou)
            Show(*thankYou, false);
        StartCredit();
    }
}

Routine CreditScroller2::Roll()
{
    if (canvasGroup)
        Show(*canvasGroup, true);
    // Rewinds to the top, and holds UpdateMe still until the title's wait is over.
    currentValue = 1.0f;
    isStarted = false;
    if (title)
        title->SetActive(false);
    co_await EndOfFrame{};
    if (IsScene(SceneName::Credits)) {
        PlayBGM();
    } else {
        if (title)
            title->SetActive(true);
        co_await RealSeconds{wait};
    }
    // The roll moves from here on, still under the title. With the default waits the title goes
    // after 1 second and the buttons come after 1 + 2 = 3.
    isStarted = true;
    co_await RealSeconds{waitTitle};
    if (title)
        title->SetActive(false);
    co_await RealSeconds{waitButton};
    // Frees the pointer so that the end buttons can be clicked.
    Screen().isCursorLocked = false;
    Screen().isCursorVisible = true;
    if (ButtonParent)
        ButtonParent->SetActive(true);
}

void CreditScroller2::UpdateMe()
{
    if (!isStarted)
        return;
    // At speed 0.02 a step of half a second takes off 0.01; the clamp keeps a long frame from
    // passing the end.
    currentValue = std::clamp(currentValue - Time().RealDelta() * speed, 0.0f, 1.0f);
    ShowPosition();
    // UpdateMe keeps running at the bottom, so isFin makes sure the volume is cut only once.
    if (!isFin && currentValue <= endTolerance) {
        isFin = true;
        BGMManager::ChangeBGMVolume_Zero();
    }
}

void CreditScroller2::ShowPosition()
{
    if (!scrollbar)
        return;
    const float contentHeight = scrollbar->content->size.y;
    const float viewHeight = ScreenRectOf(scrollbar->Object()).size.y;
    // Only the part that does not fit can scroll: content of 3000 in a view of 1000 at position
    // 0.25 gives 0.75 * 2000 = 1500. Content shorter than the view stays at 0.
    scrollbar->SetOffset((1.0f - currentValue) * std::max(contentHeight - viewHeight, 0.0f));
}

void CreditsSort::OnFirstFrame()
{
    BGMManager::PlayBGM_BossDeer();
    if (!targetParent || targetParent->Children().empty())
        return;
    SceneObject* last = targetParent->Children().back();
    // Taken out before the sort and given back after the others, so it ends up last whatever its
    // name.
    last->SetParent(nullptr);
    // Works on a copy, because SetParent changes the list of children.
    std::vector<SceneObject*> entries(targetParent->Children().begin(), targetParent->Children().end());
    // Guards the iterator arithmetic below: with 4 entries left, a startIndex of 4 or more leaves
    // nothing to sort.
    if (startIndex < int(entries.size())) {
        // As a reader would order them: capitals among the small letters.
        const auto folded = [](const std::string& name) {
            std::string lower = name;
            // The unsigned parameter matters, since tolower is undefined for negative char values,
            // which bytes outside ASCII can be.
            std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
            return lower;
        };
        // Being stable, the sort keeps names that differ only in case in their present order.
        std::stable_sort(entries.begin() + startIndex, entries.end(),
                         [&folded](SceneObject* a, SceneObject* b) { return folded(a->name) < folded(b->name); });
        // Through a holder, since a child given back to its own parent stays in its place.
        for (auto entry = entries.begin() + startIndex; entry != entries.end(); ++entry)
            (*entry)->SetParent(nullptr);
        for (auto entry = entries.begin() + startIndex; entry != entries.end(); ++entry)
            (*entry)->SetParent(targetParent.Get());
    }
    last->SetParent(targetParent.Get());

    // The list is laid out from the top in the order of its children.
    float drop = 0.0f;
    for (SceneObject* entry : targetParent->Children()) {
        if (auto* rect = entry->Get<RectTransform>()) {
            // Heights of 40, 60 and 50 put the entries at 0, -40 and -100. A child without a
            // RectTransform is passed over and takes up no room.
            rect->SetAnchoredPosition({rect->AnchoredPosition().x, -drop});
            drop += rect->size.y;
        }
    }
}

} // namespace vorrel
