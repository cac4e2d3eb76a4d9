#pragma once

#include "game/core/singleton_behaviour.h"
#include "game/ui/menus/selectable_button.h"

namespace vorrel {

/// One flat list of the buttons of every open menu panel, stepped through with the stick or the arrows, wrapping at
/// both ends. Only the chosen button reads the confirm.
class SelectableButtonManager : public SingletonBehaviour<SelectableButtonManager> {
public:
    std::vector<Ref<SelectableButton>> SelectableButtonList; ///< In the order in which their panels opened.

    static int CurrentButtonIndex();

    static bool ExistButtons();

    /// Adds the buttons that are not listed yet, and chooses the first of them.
    static void SetupButton(const std::vector<Ref<SelectableButton>>& list);
    static void RemoveButtons(const std::vector<Ref<SelectableButton>>& list);

    static void Change(int index);
    /// With the menu sound; past either end it wraps.
    static void Change(bool next);
    void Change(SelectableButton& button);

    /// Null, after a log line, when the index lies beyond the list.
    SelectableButton* CurrentSelectedButton() const;

protected:
    void OnFrame() override;

private:
    void FollowPointer();

    int currentButtonIndex = 0;
};

} // namespace vorrel
