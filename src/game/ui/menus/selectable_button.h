#pragma once

#include "engine/base/event.h"
#include "engine/ui/widgets/button.h"

namespace vorrel {

/// A menu button that the stick, the arrows, the mouse and a finger can all choose, and Jump or a click confirms.
/// Its object carries a Button; the manager keeps track of which one is chosen.
class SelectableButton : public Component {
public:
    Ref<SceneObject> selectedMark; ///< Shown while it is the chosen one.
    Event<> ChoosedEvent;
    bool IsPointerIn = false;

    void Select();
    void Deselect();

    virtual void OnPointerEnter();
    virtual void OnPointerExit();

    /// Each frame while it is the chosen one.
    virtual void UpdateInput();

    /// What a confirm does: the sound, then the event.
    void Confirm();

    /// The Button of its object, if any.
    Button* button() const;

protected:
    void OnCreated() override;
};

} // namespace vorrel
