#pragma once

#include "engine/ui/canvas.h"
#include "game/ui/menus/selectable_button.h"

namespace vorrel {

/// A menu panel: open, it is seen and its buttons take their turn in the manager's list; closed, it is neither.
class SelectableButtonParent : public Component {
public:
    std::vector<Ref<SelectableButton>> SelectableButtonList; ///< Filled from its children on the first open if empty.
    bool acitvateWhenStart = false;

    void Open();
    void Close();
    void SetActive(bool isOpen) { isOpen ? Open() : Close(); }
    bool IsOpen() const;

    /// Takes its buttons out of the manager's list and leaves it as it looks.
    void ClearButtons();

    CanvasGroup& canvasGroup();

protected:
    void OnEnabled() override { SetActive(acitvateWhenStart); }
    void OnDisabled() override { ClearButtons(); }

private:
    void Setup();
};

} // namespace vorrel
