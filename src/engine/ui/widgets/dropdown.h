#pragma once

#include "engine/base/event.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/widget.h"

namespace vorrel {

/// One choice out of a list that a click unfolds.
class Dropdown : public Widget {
public:
    std::vector<std::string> options;
    Ref<Text> caption;
    Ref<SceneObject> list; ///< Active while unfolded. Its buttons call Choose or Close.
    Event<int> changed;

    int Value() const { return value; }

    /// An index outside the options is ignored.
    void SetValue(int index);

    /// The player's choice: it folds the list and raises `changed`.
    void Choose(int index);
    void Close() { list->SetActive(false); }

protected:
    void OnClick() override { list->SetActive(!list->IsActiveSelf()); }

private:
    int value = 0;
};

} // namespace vorrel
