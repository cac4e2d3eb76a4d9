/*
 * Edits the label while the focus mark is active. The old text stays until the first accepted key,
 * when Entry clears it and marks the edit; EndEntry raises the event only after such an edit.
 */
#include "engine/ui/widgets/number_field.h"

#include "engine/input/input_state.h"
#include "engine/scene/scene_manager.h"

namespace vorrel {

void NumberField::SetContents(std::string text)
{
    label->text = std::move(text);
    isEdited = false;
}

void NumberField::OnFrame()
{
    constexpr std::size_t longestEntry = 6;
    if (!focusMark->IsActiveSelf())
        return;

    for (const char typed : Input().TypedText()) {
        if (((typed >= '0' && typed <= '9') || typed == '-') && Entry().size() < longestEntry)
            Entry() += typed;
    }
    // As the first key, Backspace clears the whole old text through Entry and counts as an edit.
    if (Input().KeyState(Key::Backspace).wentDown && !Entry().empty())
        Entry().pop_back();
    if ((Input().KeyState(Key::Return) | Input().KeyState(Key::KeypadEnter)).wentDown)
        EndEntry();
}

void NumberField::OnDisabled()
{
    Widget::OnDisabled();
    if (!Scenes().IsUnloading())
        EndEntry();
}

std::string& NumberField::Entry()
{
    if (!std::exchange(isEdited, true))
        label->text.clear();
    return label->text;
}

void NumberField::EndEntry()
{
    focusMark->SetActive(false);
    // The handler gets a copy, so it may call SetContents while reading it.
    if (std::exchange(isEdited, false))
        entered(std::string(label->text));
}

} // namespace vorrel
