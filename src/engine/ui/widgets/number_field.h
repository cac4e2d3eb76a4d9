#pragma once

#include "engine/base/event.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/widget.h"

namespace vorrel {

/// A box to type a whole number into. After a click, what is typed replaces the old text; Return, a press elsewhere or
/// being hidden ends the entry.
class NumberField : public Widget {
public:
    Ref<Text> label;
    Ref<SceneObject> focusMark; ///< Active during an entry.

    /// With what was typed: digits and minus signs, which may not make a number, or nothing at all.
    Event<const std::string&> entered;

    const std::string& Contents() const { return label->text; }

    /// It drops an entry in progress.
    void SetContents(std::string text);

protected:
    void OnClick() override { focusMark->SetActive(true); }
    void OnFocusLost() override { EndEntry(); }
    void OnFrame() override;
    void OnDisabled() override;

private:
    std::string& Entry();
    void EndEntry();

    bool isEdited = false;
};

} // namespace vorrel
